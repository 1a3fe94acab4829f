#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/file_system.h"

namespace talmerion {

// Where a DOS path leads on the host.
struct Location {
  char drive = 0;
  std::vector<std::string> names;  // the DOS names from the drive's root down
  HostPath host;
  std::optional<FileStatus> status;  // nothing when the name is still free

  bool isFile() const { return status && status->kind == FileStatus::Kind::File; }
  bool isDirectory() const { return status && status->kind == FileStatus::Kind::Directory; }
};

// The drives, each with its current directory. This is the only way from a DOS path to a host
// path, and it walks only real directories with 8.3 names, so no path can leave its drive.
class Drives {
 public:
  Drives(FileSystem& files, const std::map<char, HostPath>& roots);

  char current() const { return current_; }
  bool isMapped(char letter) const;

  // Changes nothing when there is no such drive.
  void select(char letter);

  // From the root of the current drive, without a leading "\".
  std::string currentDirectory() const;
  DosError changeDirectory(std::string_view path);
  bool isCurrentDirectory(const Location& directory) const;

  // All but the last name of the path must exist.
  DosResult<Location> locate(std::string_view path) const;

  // The entry with this name in a directory; nothing when the name is not 8.3.
  std::optional<Location> entryOf(const Location& directory, std::string_view name) const;

 private:
  struct Drive {
    HostPath root;
    std::vector<std::string> directory;
  };

  DosResult<Location> walk(char letter, const std::vector<std::string>& names) const;

  FileSystem& files_;
  std::map<char, Drive> drives_;
  char current_ = 'C';
};

// The path cut before its last name: "S:\" and "*.DFD".
std::pair<std::string_view, std::string_view> splitLastName(std::string_view path);

}  // namespace talmerion
