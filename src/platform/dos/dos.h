#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/bios.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/drives.h"
#include "platform/dos/machine_settings.h"
#include "platform/dos/printer.h"

namespace talmerion {

namespace FileAttribute {
inline constexpr int Normal = 0x00;
inline constexpr int ReadOnly = 0x01;
inline constexpr int Directory = 0x10;
}  // namespace FileAttribute

struct FoundFile {
  std::string name;
  int attribute = FileAttribute::Normal;
  std::uint32_t size = 0;
};

// What a routine that runs under the critical-error hook answers for a critical error.
inline constexpr int CRITICAL_ERROR = 2;

// The results of DOS_FREE_SPACE beside DOS_OK.
inline constexpr int DRIVE_INVALID = 1;                 // no directory is given for the letter
inline constexpr int DRIVE_NOT_READY = CRITICAL_ERROR;  // its directory is not there or fails

// The results of DOS_TEST_WRITE beside DOS_OK.
inline constexpr int TEST_CREATE_FAILED = 1;
inline constexpr int TEST_CLOSE_FAILED = 2;
inline constexpr int TEST_DELETE_FAILED = 3;

inline constexpr int PRINTER_NOT_READY = 1;

// Files, drives, the printer and program execution. Every failure is a result; nothing throws.
// A path has an optional drive and 8.3 names in either case, separated by "\" or "/".
class Dos {
 public:
  using Program = std::function<void(std::string_view tail)>;

  Dos(Bios& bios, FileSystem& files, const MachineSettings& settings);

  // Drives and directories. A blank for a letter is the current drive.
  char DOS_GET_DRIVE() const { return drives_.current(); }
  void selectDrive(char letter) { drives_.select(letter); }
  DosResult<DiskSpace> DOS_FREE_SPACE(char letter);
  // Makes and deletes a file in the drive's current directory, and touches none that is there.
  int DOS_TEST_WRITE(char letter);
  // Without the drive and the leading "\": empty at the root.
  std::string DOS_GET_DIRECTORY() const { return drives_.currentDirectory(); }
  DosError DOS_CHANGE_DIR(std::string_view path) { return drives_.changeDirectory(path); }
  DosError DOS_MAKE_DIR(std::string_view path);
  DosError DOS_REMOVE_DIR(std::string_view path);

  // The files that fit a pattern, in name order, and with FileAttribute::Directory the directories
  // too ("." and ".." are not among them). DOS_NO_MORE_FILES when there are none.
  DosResult<std::vector<FoundFile>> findFiles(std::string_view pattern, int attributes);
  // The same one at a time: `first` starts a search, and later calls ignore the other arguments.
  DosResult<FoundFile> DOS_FIND_FILE(std::string_view pattern, int attributes, bool first);
  // True when anything on the disk has that name: a file, a directory, a link, a FIFO or a device.
  // A name in a directory that is not there is free.
  bool isNameTaken(std::string_view path) const;
  // True when both paths lead to one existing file or directory, however they are spelt.
  bool isSameFile(std::string_view left, std::string_view right);

  DosError DOS_DELETE_FILE(std::string_view path);
  // Renames a file or a directory within its drive. The new name must be free.
  DosError DOS_RENAME_FILE(std::string_view oldPath, std::string_view newPath);
  // Renames a file, and in the same step replaces one that has the new name.
  DosError replaceFile(std::string_view oldPath, std::string_view newPath);
  // Writes as writeFile does. A copy of a file onto itself is refused.
  DosError DOS_COPY_FILE(std::string_view source, std::string_view destination);

  DosResult<std::string> readFile(std::string_view path);
  // Lines end with CR LF or LF. An end-of-file mark (Ctrl-Z) after the last line is dropped.
  DosResult<std::vector<std::string>> readLines(std::string_view path);
  // A file of that name is replaced only once the new one is wholly on the disk.
  DosError writeFile(std::string_view path, std::string_view bytes);
  DosError writeLines(std::string_view path, const std::vector<std::string>& lines);

  // A report's characters make one printout. At its end a notice names the file; false, and a
  // notice or a line on standard error that says so, when the file lacks some of them.
  void beginPrintout() { printer_.begin(); }
  bool endPrintout();
  // DOS_OK or PRINTER_NOT_READY.
  int DOS_PRINT_CHAR(char character);
  // The characters that the printer still holds of a report reach its printout, as they must
  // before its end: DOS_OK or PRINTER_NOT_READY.
  int flushPrintout();
  // All the project's printouts, oldest first, as "printouts/0001-itemprint.txt".
  std::vector<std::string> printouts() const { return printer_.printouts(); }

  // Programs run in this process: DOS_EXEC calls the routine installed under the path's last name.
  void installProgram(std::string_view fileName, Program routine);
  DosError DOS_EXEC(std::string_view program, std::string_view tail);
  // From now on a started program finds a CR at the end of its tail.
  void endProgramTailsWithReturn() { tailEnd_ = "\r"; }
  // Gives the programs started from now on an environment that holds only this text.
  void DOS_SET_ENVIRONMENT(std::string_view text);
  const std::optional<std::string>& programEnvironment() const { return programEnvironment_; }

  // While the hook is in place, a critical error fails the step that meets it at once and is
  // noted, instead of DOS's question; DOS_FREE_SPACE, DOS_TEST_WRITE and DOS_PRINT_CHAR run so.
  // Unhooking puts DOS's own handling back and gives CRITICAL_ERROR when one came, else DOS_OK.
  void DOS_HOOK_CRITICAL();
  int DOS_UNHOOK_CRITICAL();

  // From now on Ctrl-Break is a key like any other.
  void DOS_DISABLE_BREAK() { bios_.disableBreak(); }

 private:
  // The step's result, noted when it is a critical error while the hook is in place.
  DosError met(DosError error);
  DosResult<Location> locateFile(std::string_view path) const;
  DosResult<Location> locateOnDrive(char letter, std::string_view name) const;
  DosError rename(std::string_view oldPath, std::string_view newPath, bool replacing);
  // This process's scratch name beside the file, cleared of what a killed run of the same
  // process number left there.
  HostPath freshScratchFileBeside(const HostPath& file);

  Bios& bios_;
  FileSystem& files_;
  Drives drives_;
  Printer printer_;
  std::deque<FoundFile> stillToFind_;
  std::map<std::string, Program> programs_;
  std::string tailEnd_;
  bool criticalHooked_ = false;
  bool criticalErrorMet_ = false;
  std::optional<std::string> programEnvironment_;
};

}  // namespace talmerion
