/*
 * Gathers a report's characters in a buffer and appends them to a numbered file that the first
 * character creates. The order is begin, print for each character, then end, which flushes and
 * syncs. After a complete report file_ stays set, so that closing codes can still join it.
 */
#include "platform/dos/printer.h"

#include <map>
#include <utility>

#include "base/text.h"

namespace talmerion {
namespace {

constexpr std::size_t BUFFER_SIZE = 4096;
constexpr int NUMBER_WIDTH = 4;
constexpr std::size_t LONGEST_NUMBER = 9;

// Sorts by value, since by text "10000-" would come before "9999-". A multimap keeps files of
// different programs that share a number.
std::multimap<std::int64_t, std::string> byNumber(const std::vector<std::string>& fileNames) {
  std::multimap<std::int64_t, std::string> numbered;
  for (const std::string& name : fileNames) {
    const std::size_t dash = name.find('-');
    // A name without a dash gives npos, which is also above the limit, so it is skipped here.
    if (dash > LONGEST_NUMBER) continue;
    if (const auto number = parseInteger(name.substr(0, dash))) numbered.emplace(*number, name);
  }
  return numbered;
}

}  // namespace

Printer::Printer(FileSystem& files, HostPath directory, std::string programName, bool on)
    : files_(files),
      directory_(std::move(directory)),
      programName_(std::move(programName)),
      on_(on) {}

void Printer::begin() {
  flush();
  // Characters that the flush could not write must not slip into the next report.
  unwritten_.clear();
  file_.clear();
  inReport_ = true;
  lastRefused_ = false;
}

Printer::Printout Printer::end() {
  // The exchange also closes the report, so a second end returns an empty printout.
  if (!std::exchange(inReport_, false) || file_.empty()) return {};
  const bool written = flush() && files_.sync(file_) == DOS_OK;
  // A refused character spoils the printout only if no later one was accepted.
  const Printout printout{nameOf(file_), written && !lastRefused_};
  if (!printout.complete) {  // closing codes would only ask the user about the printer again
    file_.clear();
    unwritten_.clear();
  }
  return printout;
}

bool Printer::print(char character) {
  // With no printout to join, the code is dropped and counts as sent.
  if (!inReport_) return file_.empty() || files_.append(file_, {&character, 1}) == DOS_OK;

  // The first character is written at once, so that a full disk shows before any text is taken.
  const bool first = file_.empty();
  lastRefused_ = !on_ || (first && !createFile());
  if (lastRefused_) return false;
  unwritten_ += character;
  lastRefused_ = (first || unwritten_.size() >= BUFFER_SIZE) && !flush();
  if (!lastRefused_) return true;

  // The caller may offer the character again, so it must not stay in the buffer and print twice.
  // append adds all or nothing, so the others are still held.
  unwritten_.pop_back();
  // Removes the still empty file and clears file_, so that the next try starts afresh.
  if (first) files_.remove(std::exchange(file_, {}));
  return false;
}

std::vector<std::string> Printer::printouts() const {
  std::vector<std::string> names;
  for (const auto& [number, name] : byNumber(files_.list(directory_).value)) {
    names.push_back(nameOf(name));
  }
  return names;
}

bool Printer::createFile() {
  if (!files_.status(directory_)) files_.makeDirectory(directory_);
  // Counts on from the highest number and leaves gaps alone: after 1 and 3 comes 4.
  const auto taken = byNumber(files_.list(directory_).value);
  // Another program may take a number between the look and the creation.
  for (std::int64_t number = taken.empty() ? 1 : taken.rbegin()->first + 1;; ++number) {
    const HostPath file =
        directory_ / (rightAligned(number, NUMBER_WIDTH, '0') + "-" + programName_ + ".txt");
    const DosError error = files_.create(file);
    if (error == DOS_OK) file_ = file;
    if (error != DOS_FILE_EXISTS) return error == DOS_OK;
  }
}

bool Printer::flush() {
  // On failure the buffer is kept for another try.
  if (!unwritten_.empty() && files_.append(file_, unwritten_) != DOS_OK) return false;
  unwritten_.clear();
  return true;
}

std::string Printer::nameOf(const HostPath& file) const {
  return directory_.filename() / file.filename();
}

}  // namespace talmerion
