/*
 * Gives database tests a schema and a fixture built round one database file. The schema binds
 * three record types to the same struct and links them by sets that differ in order, owners and
 * joining. The fixture creates the file in a new directory and removes that directory afterwards.
 * Its own handle is left unopened, so a test opens it before using the helpers that take a
 * Database, just as storedBoxes() calls DML_INIT on its second handle before reading.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/database.h"

namespace talmerion {

// A small schema with one set of every kind. Its three record types share one struct.
struct Thing {
  CountedString<4> name;
  char group = 'a';
  std::uint16_t tag = 0;

  bool operator==(const Thing&) const = default;
};

inline SchemaDefinition warehouseSchema() {
  using enum SetOrder;
  using enum Joining;
  const std::vector items{item("NAME", &Thing::name), item("GROUP", &Thing::group),
                          item("TAG", &Thing::tag)};
  return {.records = {record<Thing>("BOX", items), record<Thing>("BAG", items),
                      record<Thing>("PART", items)},
          .sets = {
              {"BOXES", {}, "BOX", Sorted, {"NAME"}, Automatic},
              {"BAGS", {}, "BAG", Last, {}, Automatic},
              {"PARTS", {}, "PART", Sorted, {"GROUP", "NAME"}, Automatic},
              {"SHELF", {}, "BOX", First, {}, Manual},
              {"PACKED", {"BOX"}, "PART", AfterCurrent, {}, Automatic},
              {"NEWEST", {"BOX"}, "BAG", First, {}, Automatic},
              {"LISTED", {"BOX"}, "PART", Sorted, {"NAME"}, Manual},
              {"LOOSE", {"BOX", "BAG"}, "PART", Last, {}, Manual},
              {"STACKED", {"BAG"}, "PART", AfterCurrent, {}, Manual},
              {"USES", {"PART", "BAG"}, "PART", Last, {}, ManyOwners},
          }};
}

// An empty warehouse in a directory of its own, not yet opened.
class WarehouseTest : public testing::Test {
 protected:
  WarehouseTest() { Database::createIfMissing(schema, file); }
  ~WarehouseTest() override { std::filesystem::remove_all(directory); }

  static std::filesystem::path makeDirectory() {
    // mkdtemp replaces the six X characters in place, so the template has to be a writable string.
    // The returned pointer leads into that string, and the path is built from it before the string
    // goes out of scope.
    std::string name = testing::TempDir() + "database ?#%41-XXXXXX";
    return mkdtemp(name.data());
  }

  static void addBox(Database& database, std::string_view name) {
    ASSERT_EQ(database.DML_CREATE_RECORD("BOX", Thing{name}), DB_STATUS_OK);
  }

  static std::vector<std::string> names(Database& database, const std::string& set) {
    std::vector<std::string> found;
    // Any status but DB_STATUS_OK ends the walk, so an error looks the same as the end of the set.
    // A set with no records gives an empty vector.
    for (DbStatus status = database.DML_FIND_FIRST(set); status == DB_STATUS_OK;
         status = database.DML_FIND_NEXT(set)) {
      found.push_back(database.DML_GET_ITEM("NAME").value);
    }
    return found;
  }

  // The boxes that another program would see now.
  std::vector<std::string> storedBoxes() {
    Database reader(schema, file, Database::Access::ReadOnly);
    EXPECT_EQ(reader.DML_INIT(0), DB_STATUS_OK) << reader.openFailure();
    return names(reader, "BOXES");
  }

  // Members are initialised in the order of declaration: file needs directory, and db needs schema
  // and file. The constructor body, which creates the database file, runs only after db has been
  // constructed.
  const SchemaDefinition schema = warehouseSchema();
  const std::filesystem::path directory = makeDirectory();
  const std::filesystem::path file = directory / "repository.db";
  Database db{schema, file};
};

}  // namespace talmerion
