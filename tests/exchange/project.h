/*
 * Gives a test an empty repository in a temporary directory and lets it put JSON in and read JSON
 * back. Imports run on the open connection db and are followed by a check of the repository's
 * invariants; exports open the same file again read-only, so they show what an import has
 * committed.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "companions/exchange/exchange.h"
#include "repository_checks/repository_checks.h"
#include "schema/schema.h"
#include "support/temporary_directory.h"

namespace talmerion::exchange {

using Json = nlohmann::json;

// An open repository that starts out empty.
class Project {
 public:
  Project() {
    Database::createIfMissing(repositorySchema(), file_);
    EXPECT_EQ(db.DML_INIT(0), DB_STATUS_OK) << db.openFailure();
  }

  std::string import(std::string_view json, std::string_view today = "12/26/2026") {
    const ImportSummary summary = importModel(db, json, "m.json", today);
    EXPECT_THAT(brokenInvariants(db), testing::IsEmpty());
    return summary.text();
  }

  std::string refusalOf(std::string_view json) {
    try {
      return "accepted: " + import(json);
    } catch (const ExchangeError& error) {
      return error.what();
    }
  }

  // Exports through a second connection, which sees only what has been committed.
  std::string exportedText() {
    Database reader(repositorySchema(), file_, Database::Access::ReadOnly);
    EXPECT_EQ(reader.DML_INIT(0), DB_STATUS_OK) << reader.openFailure();
    std::ostringstream out;
    exportRepository(reader, out);
    return out.str();
  }

  Json exported() { return Json::parse(exportedText()); }

 private:
  TemporaryDirectory directory_;
  std::filesystem::path file_ = directory_.path() / "repository.db";

 public:
  // Comes after directory_ and file_, as members are built in this order and destroyed in reverse:
  // the path must exist before the connection takes it.
  Database db{repositorySchema(), file_};
};

}  // namespace talmerion::exchange
