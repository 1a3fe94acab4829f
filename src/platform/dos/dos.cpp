/*
 * Answers DOS requests for files, drives, printing and program execution on top of the host's file
 * system. A request on a path has drives_ turn it into a Location, with the host path and the
 * status of what is there, refuses what the rules forbid, and only then acts through files_. Whole
 * files are written to a scratch file that is renamed at the end. Between calls the object keeps
 * the rest of the last search, the state of the critical-error hook, and the tail ending and
 * environment for programs.
 */
#include "platform/dos/dos.h"

#include <unistd.h>

#include <algorithm>
#include <set>
#include <utility>

#include "base/text.h"
#include "platform/dos/file_name.h"

namespace talmerion {
namespace {

constexpr char END_OF_FILE_MARK = '\032';
constexpr int LONGEST_ENVIRONMENT = 254;

// The project directory wins when there is one. Without it the printouts go below the root of
// drive C, and without that too the result is the relative path "printouts".
HostPath printoutDirectory(const MachineSettings& settings) {
  const bool onDriveC = settings.projectDirectory.empty() && settings.drives.contains('C');
  return (onDriveC ? settings.drives.at('C') : settings.projectDirectory) / "printouts";
}

// A name beside the file that no program can see or use, since it is not 8.3.
HostPath scratchFileBeside(const HostPath& file) {
  // Only the directory and the process number make the name, so two writes into one directory
  // share it and must follow one another.
  return file.parent_path() / (".talmerion-" + std::to_string(::getpid()) + ".tmp");
}

// A free name passes too, so this alone does not tell that a file exists.
bool mayBeReplaced(const Location& place) {
  return !place.status || (place.isFile() && !place.status->readOnly);
}

// The entry must exist, since its status is read unchecked. A size beyond 32 bits is given as
// 4294967295, and a directory has size 0.
FoundFile foundFileAt(const Location& place) {
  if (place.isDirectory()) return {place.names.back(), FileAttribute::Directory};
  return {place.names.back(),
          place.status->readOnly ? FileAttribute::ReadOnly : FileAttribute::Normal,
          static_cast<std::uint32_t>(std::min<std::uint64_t>(place.status->size, UINT32_MAX))};
}

}  // namespace

Dos::Dos(Bios& bios, FileSystem& files, const MachineSettings& settings)
    : bios_(bios),
      files_(files),
      drives_(files, settings.drives),
      printer_(files, printoutDirectory(settings), settings.programName, settings.printerOn) {}

// A directory gives DOS_ACCESS_DENIED, while a free name, or a thing that is neither file nor
// directory, gives DOS_FILE_NOT_FOUND.
DosResult<Location> Dos::locateFile(std::string_view path) const {
  DosResult<Location> place = drives_.locate(path);
  if (!place.ok() || place.value.isFile()) return place;
  return {place.value.isDirectory() ? DOS_ACCESS_DENIED : DOS_FILE_NOT_FOUND};
}

// No separator is put after the colon, so a bare name lies in that drive's current directory: with
// D current, a blank and "@.TMP" make "D:@.TMP".
DosResult<Location> Dos::locateOnDrive(char letter, std::string_view name) const {
  return drives_.locate(std::string{letter == ' ' ? drives_.current() : letter, ':'}.append(name));
}

// Clears the note, so that an error from an earlier hook is not reported again. Hooks do not nest:
// one unhook ends them.
void Dos::DOS_HOOK_CRITICAL() {
  criticalHooked_ = true;
  criticalErrorMet_ = false;
}

int Dos::DOS_UNHOOK_CRITICAL() {
  criticalHooked_ = false;
  return std::exchange(criticalErrorMet_, false) ? CRITICAL_ERROR : DOS_OK;
}

// Hands the error back unchanged, so a step can be wrapped where it is tested. DOS_NOT_READY (21)
// is noted under the hook, DOS_ACCESS_DENIED (5) is not.
DosError Dos::met(DosError error) {
  if (criticalHooked_ && isCriticalError(error)) criticalErrorMet_ = true;
  return error;
}

DosResult<DiskSpace> Dos::DOS_FREE_SPACE(char letter) {
  DOS_HOOK_CRITICAL();
  const auto [error, root] = locateOnDrive(letter, "\\");
  DosResult<DiskSpace> space{error};
  if (error == DOS_OK) space = files_.space(root.host);
  // A drive whose directory is not there, or cannot be read, is one that is not ready. The disk
  // may answer for its space and still refuse the listing.
  if (space.ok()) space.error = files_.list(root.host).error;
  // The failure is noted as DOS_NOT_READY whatever its own code: a missing root gives
  // DOS_PATH_NOT_FOUND (3), which lies outside the critical range and would otherwise leave the
  // result at DOS_OK.
  if (error != DOS_INVALID_DRIVE && !space.ok()) met(DOS_NOT_READY);
  const int critical = DOS_UNHOOK_CRITICAL();
  return {error == DOS_INVALID_DRIVE ? DRIVE_INVALID : critical, space.value};
}

HostPath Dos::freshScratchFileBeside(const HostPath& file) {
  const HostPath scratch = scratchFileBeside(file);
  if (files_.status(scratch)) files_.remove(scratch);
  return scratch;
}

// Each step's failure, critical or not, gives that step's result.
int Dos::DOS_TEST_WRITE(char letter) {
  DOS_HOOK_CRITICAL();
  const int result = [&] {
    const auto [error, place] = locateOnDrive(letter, "@.TMP");
    if (met(error) != DOS_OK) return TEST_CREATE_FAILED;
    // When @.TMP is already there, the test uses the scratch name instead and leaves that file
    // alone.
    const HostPath file = place.status ? freshScratchFileBeside(place.host) : place.host;
    if (met(files_.create(file)) != DOS_OK) return TEST_CREATE_FAILED;
    const bool closed = met(files_.sync(file)) == DOS_OK;
    // The file is removed even when the sync failed, so that it does not stay behind; the failed
    // sync is still the result that counts.
    const bool deleted = met(files_.remove(file)) == DOS_OK;
    if (!closed) return TEST_CLOSE_FAILED;
    return deleted ? DOS_OK : TEST_DELETE_FAILED;
  }();
  // The note is dropped because the failed step has already chosen the result; the call only ends
  // the hook.
  DOS_UNHOOK_CRITICAL();
  return result;
}

// Only the last name can be made: "A\B" gives DOS_PATH_NOT_FOUND unless A is there.
DosError Dos::DOS_MAKE_DIR(std::string_view path) {
  const auto [error, place] = drives_.locate(path);
  if (error != DOS_OK) return error;
  return isNameTaken(path) ? DOS_ACCESS_DENIED : files_.makeDirectory(place.host);
}

DosError Dos::DOS_REMOVE_DIR(std::string_view path) {
  const auto [error, place] = drives_.locate(path);
  if (error != DOS_OK) return error;
  if (!place.isDirectory()) return DOS_PATH_NOT_FOUND;
  // This comes before the test for the root, so a root that is also the current directory gives
  // DOS_CURRENT_DIRECTORY.
  if (drives_.isCurrentDirectory(place)) return DOS_CURRENT_DIRECTORY;
  return place.names.empty() ? DOS_ACCESS_DENIED : files_.removeDirectory(place.host);
}

DosResult<std::vector<FoundFile>> Dos::findFiles(std::string_view pattern, int attributes) {
  const auto [directoryPath, wanted] = splitLastName(pattern);
  const auto [error, directory] = drives_.locate(directoryPath);
  if (error != DOS_OK) return {error};
  if (!directory.isDirectory()) return {DOS_PATH_NOT_FOUND};

  // The set gives the name order, and host names that lead to the same DOS name count once.
  std::set<std::string> names;
  // Without a wildcard the name is looked up directly, which spares listing the directory.
  if (wanted.find_first_of("*?") == std::string_view::npos) {
    names.emplace(wanted);
  } else {
    const auto [listError, hostNames] = files_.list(directory.host);
    if (listError != DOS_OK) return {listError};
    for (const std::string& hostName : hostNames) {
      const std::optional<std::string> name = dosNameOf(hostName);
      if (name && matchesPattern(*name, wanted)) names.insert(*name);
    }
  }

  std::vector<FoundFile> found;
  const bool withDirectories = (attributes & FileAttribute::Directory) != 0;
  for (const std::string& name : names) {
    // entryOf also answers for a name that does not exist, so the entry's kind has to be tested
    // before it counts as found.
    const std::optional<Location> entry = drives_.entryOf(directory, name);
    if (entry && (entry->isFile() || (withDirectories && entry->isDirectory()))) {
      found.push_back(foundFileAt(*entry));
    }
  }
  return {found.empty() ? DOS_NO_MORE_FILES : DOS_OK, std::move(found)};
}

// The first call gathers the whole result and later ones hand it out, so files made or deleted
// meanwhile do not alter the search. There is one queue: a new search discards the rest of the one
// before.
DosResult<FoundFile> Dos::DOS_FIND_FILE(std::string_view pattern, int attributes, bool first) {
  if (first) {
    const auto [error, found] = findFiles(pattern, attributes);
    // Assigned before the error is tested, so a failed search also empties the queue.
    stillToFind_.assign(found.begin(), found.end());
    if (error != DOS_OK) return {error};
  }
  if (stillToFind_.empty()) return {DOS_NO_MORE_FILES};
  FoundFile next = std::move(stillToFind_.front());
  stillToFind_.pop_front();
  return {DOS_OK, std::move(next)};
}

bool Dos::isNameTaken(std::string_view path) const {
  const auto [error, place] = drives_.locate(path);
  return error == DOS_OK && place.status.has_value();
}

// A path that cannot be located has no status, so it is the same as nothing, not even as itself.
bool Dos::isSameFile(std::string_view left, std::string_view right) {
  const std::optional<FileStatus> one = drives_.locate(left).value.status;
  const std::optional<FileStatus> other = drives_.locate(right).value.status;
  return one && other && one->identity == other->identity;
}

DosError Dos::DOS_DELETE_FILE(std::string_view path) {
  const auto [error, place] = locateFile(path);
  if (error != DOS_OK) return error;
  return mayBeReplaced(place) ? files_.remove(place.host) : DOS_ACCESS_DENIED;
}

DosError Dos::DOS_RENAME_FILE(std::string_view oldPath, std::string_view newPath) {
  return rename(oldPath, newPath, false);
}

DosError Dos::replaceFile(std::string_view oldPath, std::string_view newPath) {
  return rename(oldPath, newPath, true);
}

// With replacing, the old path must be a file; without it a directory will do. Drives are compared
// by letter, so two letters with one root still count as different devices.
DosError Dos::rename(std::string_view oldPath, std::string_view newPath, bool replacing) {
  const auto [oldError, from] = replacing ? locateFile(oldPath) : drives_.locate(oldPath);
  if (oldError != DOS_OK) return oldError;
  if (!from.isFile() && !from.isDirectory()) return DOS_FILE_NOT_FOUND;
  const auto [newError, to] = drives_.locate(newPath);
  if (newError != DOS_OK) return newError;
  if (from.drive != to.drive) return DOS_NOT_SAME_DEVICE;
  // The root has no names and cannot be renamed. A taken new name is refused too, unless this is a
  // replacement and the name belongs to a file that is not read-only.
  if (from.names.empty() || (to.status && !(replacing && mayBeReplaced(to)))) {
    return DOS_ACCESS_DENIED;
  }
  return files_.rename(from.host, to.host);
}

DosError Dos::DOS_COPY_FILE(std::string_view source, std::string_view destination) {
  // Reading comes first, so an error of the source is reported before the destination is looked
  // at.
  const auto [error, bytes] = readFile(source);
  if (error != DOS_OK) return error;
  return isSameFile(source, destination) ? DOS_ACCESS_DENIED : writeFile(destination, bytes);
}

DosResult<std::string> Dos::readFile(std::string_view path) {
  const auto [error, place] = locateFile(path);
  if (error != DOS_OK) return {error};
  return files_.read(place.host);
}

// Blank lines are kept, but a line feed at the very end adds none: "A", CR LF, LF, "B" gives "A",
// "" and "B", with or without a last LF.
DosResult<std::vector<std::string>> Dos::readLines(std::string_view path) {
  const auto [error, bytes] = readFile(path);
  std::string_view rest = bytes;
  while (rest.ends_with(END_OF_FILE_MARK)) rest.remove_suffix(1);
  std::vector<std::string> lines;
  while (!rest.empty()) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    // The minimum covers a last line without a line feed, where one more than its length would go
    // past the end.
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return {error, std::move(lines)};
}

DosError Dos::writeFile(std::string_view path, std::string_view bytes) {
  const auto [pathError, place] = drives_.locate(path);
  if (pathError != DOS_OK) return pathError;
  if (!mayBeReplaced(place)) return DOS_ACCESS_DENIED;

  const HostPath scratch = freshScratchFileBeside(place.host);
  DosError error = files_.create(scratch);
  if (error != DOS_OK) return error;
  error = files_.append(scratch, bytes);
  // The sync precedes the rename, so the name does not lead to the new bytes before they have been
  // sent to the disk. A failure up to here leaves the old file in place.
  if (error == DOS_OK) error = files_.sync(scratch);
  if (error == DOS_OK) error = files_.rename(scratch, place.host);
  if (error != DOS_OK) files_.remove(scratch);
  return error;
}

DosError Dos::writeLines(std::string_view path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  return writeFile(path, bytes);
}

bool Dos::endPrintout() {
  const auto [name, complete] = printer_.end();
  if (name.empty()) return true;
  const std::string notice =
      complete ? "Printed to " + name : name + " is incomplete: it could not be written";
  bios_.showNotice(notice);
  // With no terminal, writeConsole also puts the text on standard error, so the failure shows
  // there.
  if (!complete && !bios_.hasTerminal()) bios_.writeConsole(notice + "\n");
  return complete;
}

int Dos::DOS_PRINT_CHAR(char character) {
  DOS_HOOK_CRITICAL();
  // The printer's own answer decides the result, so what the unhooking returns is not needed.
  const bool printed = printer_.print(character);
  DOS_UNHOOK_CRITICAL();
  return printed ? DOS_OK : PRINTER_NOT_READY;
}

int Dos::flushPrintout() {
  DOS_HOOK_CRITICAL();
  const bool printed = printer_.flush();
  DOS_UNHOOK_CRITICAL();
  return printed ? DOS_OK : PRINTER_NOT_READY;
}

void Dos::installProgram(std::string_view fileName, Program routine) {
  programs_[upperCase(fileName)] = std::move(routine);
}

// Only the last name counts, in either case: "C:\BIN\tool.exe" finds the routine installed as
// "TOOL.EXE". It runs within this call, and DOS_OK says that it was found, not how it fared.
DosError Dos::DOS_EXEC(std::string_view program, std::string_view tail) {
  const auto installed = programs_.find(upperCase(splitLastName(program).second));
  if (installed == programs_.end()) return DOS_FILE_NOT_FOUND;
  // The joined tail is a temporary that lasts until the routine returns, so the routine must copy
  // what it wants to keep.
  installed->second(std::string(tail) + tailEnd_);
  return DOS_OK;
}

// An empty text still sets an environment, which differs from none having been set.
void Dos::DOS_SET_ENVIRONMENT(std::string_view text) {
  programEnvironment_ = cutTo(text, LONGEST_ENVIRONMENT);
}

}  // namespace talmerion
