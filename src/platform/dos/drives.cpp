/*
 * Turns DOS paths into host paths, with the status of what is there. locate takes the drive off,
 * follow resolves the rest against that drive's current directory into a list of names, and walk
 * steps down from the drive's root, with entryOf matching each name in any letter case. Each drive
 * keeps its own current directory, which changeDirectory sets only once locate has found it.
 */
#include "platform/dos/drives.h"

#include <algorithm>

#include "base/text.h"
#include "platform/dos/file_name.h"

namespace talmerion {
namespace {

constexpr std::string_view SEPARATORS = "\\/";
constexpr int LONGEST_DIRECTORY = 63;

bool hasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// The names that a path without a drive leads to from a directory; nothing when it climbs above
// the root.
std::optional<std::vector<std::string>> follow(std::vector<std::string> names,
                                               std::string_view path) {
  // A leading separator starts at the root. From A\B, "\C" gives C, while "..\C" gives A and C.
  if (path.find_first_of(SEPARATORS) == 0) names.clear();
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find_first_of(SEPARATORS));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    // Resolved on the names alone, before the disk is looked at, so "X\..\Y" does not need X to
    // exist.
    if (name == "..") {
      if (names.empty()) return std::nullopt;
      names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.emplace_back(name);
    }
  }
  return names;
}

std::string joined(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& name : names) path += (path.empty() ? "" : "\\") + name;
  return path;
}

std::string lowerCase(std::string name) {
  for (char& character : name) {
    if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
  }
  return name;
}

}  // namespace

// The keys are upper-case letters, and lookups with at() rely on their callers having raised the
// letter.
Drives::Drives(FileSystem& files, const std::map<char, HostPath>& roots) : files_(files) {
  for (const auto& [letter, root] : roots) drives_[upperCase(letter)] = {root};
}

bool Drives::isMapped(char letter) const { return drives_.contains(upperCase(letter)); }

// An unmapped letter, or one whose root is not there, silently leaves the current drive as it was.
void Drives::select(char letter) {
  if (isMapped(letter) && walk(upperCase(letter), {}).ok()) current_ = upperCase(letter);
}

std::string Drives::currentDirectory() const {
  return isMapped(current_) ? joined(drives_.at(current_).directory) : "";
}

DosError Drives::changeDirectory(std::string_view path) {
  const auto [error, place] = locate(path);
  if (error != DOS_OK) return error;
  // The length leaves out the drive and the leading separator: 63 characters pass, 64 do not.
  if (!place.isDirectory() || lengthOf(joined(place.names)) > LONGEST_DIRECTORY) {
    return DOS_PATH_NOT_FOUND;
  }
  drives_.at(place.drive).directory = place.names;
  return DOS_OK;
}

bool Drives::isCurrentDirectory(const Location& directory) const {
  return drives_.at(directory.drive).directory == directory.names;
}

// A drive without a separator is relative: with D in \A, "D:X" leads to \A\X.
DosResult<Location> Drives::locate(std::string_view path) const {
  const char letter = hasDrive(path) ? upperCase(path[0]) : current_;
  if (hasDrive(path)) path.remove_prefix(2);
  if (!isMapped(letter)) return {DOS_INVALID_DRIVE};
  const auto names = follow(drives_.at(letter).directory, path);
  if (!names) return {DOS_PATH_NOT_FOUND};
  return walk(letter, *names);
}

// The last name may be free and then comes back without a status, but nothing can lie below it:
// "NEW" succeeds where "NEW\X" gives DOS_PATH_NOT_FOUND.
DosResult<Location> Drives::walk(char letter, const std::vector<std::string>& names) const {
  Location place{.drive = letter, .host = drives_.at(letter).root};
  place.status = files_.status(place.host / ".");  // the root itself may be a symbolic link
  if (!place.isDirectory()) return {DOS_PATH_NOT_FOUND};
  for (const std::string& name : names) {
    std::optional<Location> entry = place.isDirectory() ? entryOf(place, name) : std::nullopt;
    if (!entry) return {DOS_PATH_NOT_FOUND};
    place = std::move(*entry);
  }
  return {DOS_OK, std::move(place)};
}

// Nothing is returned only for a name that DOS cannot have; a missing entry is still a Location.
std::optional<Location> Drives::entryOf(const Location& directory, std::string_view name) const {
  const std::optional<std::string> dosName = dosNameOf(name);
  if (!dosName) return std::nullopt;
  Location entry{directory.drive, directory.names};
  entry.names.push_back(*dosName);
  // Each try writes its host path and status into the entry, so the first success is already the
  // result.
  const auto existsAs = [&](std::string_view hostName) {
    entry.host = directory.host / hostName;
    entry.status = files_.status(entry.host);
    return entry.status.has_value();
  };

  // The likely spellings first: reading the directory takes long when it is large.
  if (existsAs(*dosName) || existsAs(name.substr(0, dosName->size())) ||
      existsAs(lowerCase(*dosName))) {
    return entry;
  }
  // Reached by mixed spellings, such as "ReadMe.txt" for README.TXT, and by free names.
  for (const std::string& hostName : files_.list(directory.host).value) {
    if (upperCase(hostName) == *dosName && existsAs(hostName)) return entry;
  }
  // The failed tries left another spelling here; a new file is to get the DOS name.
  entry.host = directory.host / *dosName;
  return entry;
}

// The separator stays with the first part, so "\B" is looked up in the root: "C:A\B" gives "C:A\"
// and "B", and "C:B" gives "C:" and "B".
std::pair<std::string_view, std::string_view> splitLastName(std::string_view path) {
  const std::size_t separator = path.find_last_of(SEPARATORS);
  std::size_t start = hasDrive(path) ? 2 : 0;
  if (separator != std::string_view::npos) start = separator + 1;
  return {path.substr(0, start), path.substr(start)};
}

}  // namespace talmerion
