#pragma once

// The door for what other tools put into the repository or take out of it.
// docs/exchange-format.md describes the file. Both directions move the currency.

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/database/database.h"

namespace talmerion::exchange {

// A refused file, or a repository that fails. The text is one line, ready to be shown.
class ExchangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure that came after the import was stored, or may have: what the repository holds stays.
class FailureAfterImport : public ExchangeError {
 public:
  using ExchangeError::ExchangeError;
};

// How many objects of one kind an import added, and how many it left because they were there.
struct Tally {
  int added = 0;
  int kept = 0;
};

struct ImportSummary {
  Tally items;  // includes those added as UNDEFINED
  Tally composites;
  Tally diagrams;
  Tally entities;
  Tally relationships;
  Tally relations;
  // The file's other names of items that were there, which joined them.
  int joinedNames = 0;
  int itemsJoined = 0;
  bool skippedLists = false;  // the file held what only an export has, which is never imported

  // The summary line, and a second one when lists were skipped. Each ends with a line feed.
  std::string text() const;
};

struct Model;

// An exchange file, read and checked to its end before any repository is touched.
class ModelFile {
 public:
  // Reads `in`. Throws ExchangeError, naming `fileName`, the place and the rule; also when the
  // memory runs out.
  ModelFile(std::istream& in, std::string_view fileName);
  ModelFile(ModelFile&&) noexcept;
  ~ModelFile();

  const std::string& name() const { return name_; }
  const Model& model() const { return *model_; }

 private:
  std::string name_;
  std::unique_ptr<Model> model_;
};

// Adds the model of the file to the open repository and commits it. What it adds is dated `today`.
// Throws ExchangeError, naming the file, the place and the rule; then nothing has changed, unless
// it is a FailureAfterImport.
ImportSummary importModel(Database& database, const ModelFile& file, std::string_view today);

// The same for a file that is in memory.
ImportSummary importModel(Database& database, std::string_view json, std::string_view fileName,
                          std::string_view today);

// Writes the whole of the open repository, as it reads it. The caller checks the stream afterwards.
// Throws ExchangeError when the memory runs out, by when some of the text may be written.
void exportRepository(Database& database, std::ostream& out);

}  // namespace talmerion::exchange
