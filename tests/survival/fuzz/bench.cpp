/*
 * A fuzzer's input reaches tryInput as text, and a Bench lets it play a program with keys from a
 * queue and files from a map. The projects and the open database are static, since inputs share
 * them, and a UnitOfWork in each Bench covers what one input stores.
 */
#include "survival/fuzz/bench.h"

#include <cstdint>
#include <stdexcept>

#include "repository_checks/repository_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  talmerion::fuzz::tryInput({reinterpret_cast<const char*>(data), size});
  return 0;
}

namespace talmerion::fuzz {
namespace {

// Opening takes longer than most inputs do, so it is done again only after a fatal error.
Database& repositoryOf(TestProject& project) {
  // The first call decides whose repository this is, so one process must keep to one project.
  static const std::unique_ptr<Database> database = project.openRepository();
  require(database->DML_INIT(0) == DB_STATUS_OK, database->openFailure());
  return *database;
}

std::string wordOf(std::size_t value) {
  // Low byte first: 258 becomes 2, 1.
  return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

}  // namespace

void require(bool holds, const std::string& complaint) {
  if (!holds) throw std::logic_error(complaint);
}

std::vector<std::string> piecesOf(std::string_view text, char separator) {
  // Starting with one piece makes n separators give n + 1 pieces; an empty text gives one empty
  // piece.
  std::vector<std::string> pieces(1);
  for (const char byte : text) {
    if (byte == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += byte;
    }
  }
  return pieces;
}

std::vector<std::string> filesIn(std::string_view input, int count) {
  std::vector<std::string> files = piecesOf(input, '\f');
  // Surplus pieces are dropped here.
  files.resize(count);
  return files;
}

std::string messageFileOf(std::string_view input, RecordFormat format) {
  using namespace MessageLayout;
  // Only whole records count: 2.5 records of input end the range at INDEX_RECORDS + 2.
  std::string file = std::string(ENTRIES_AT, '\0') + wordOf(INDEX_RECORDS + 1) +
                     wordOf(INDEX_RECORDS + input.size() / format.recordSize);
  file += input.substr(0, format.recordSize);
  // This cuts or pads the index to its exact length, so that the input begins on a record
  // boundary.
  file.resize(static_cast<std::size_t>(INDEX_RECORDS) * format.recordSize);
  return file.append(input);
}

DosResult<std::string> StandInFiles::read(const HostPath& file) {
  const auto standIn = contents.find(file.filename());
  if (standIn == contents.end()) return HostFileSystem::read(file);
  return {DOS_OK, standIn->second};
}

KeyEvent BlindUser::awaitEvent() {
  if (keys.empty()) throw EndOfInput{};
  const KEY_CODE key = keys.front();
  keys.pop_front();
  return {key};
}

Bench::Bench(TestProject& project)
    : machine(user, files, project.settings), db(repositoryOf(project)), undo_(db) {}

std::string Bench::run(const Transaction& program, std::string_view commandTail,
                       std::string_view keys) {
  user.keys.assign(keys.begin(), keys.end());
  user.keys.push_back(Key::Enter);  // for a fatal-error screen
  try {
    return runTransaction(program, {machine, db, std::string(commandTail)});
  } catch (const EndOfInput&) {
    // A hang-up in the middle is no error stop.
    return {};
  }
}

void Bench::requireInvariants() {
  for (const std::string& rule : brokenInvariants(db)) require(false, rule);
}

TestProject& emptyProject() {
  static TestProject project;
  return project;
}

TestProject& sampleProject() {
  static TestProject project;
  // The static runs useSample on the first call only.
  [[maybe_unused]] static const bool filled = (project.useSample(), true);
  return project;
}

}  // namespace talmerion::fuzz
