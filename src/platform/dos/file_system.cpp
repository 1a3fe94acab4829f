/*
 * Carries out each file operation with a host call on a path and turns a failure into a DOS error
 * by way of errno. The object keeps no state between calls, so append and sync each open the file
 * anew. Writing goes through one helper that refuses symbolic links, and only create may bring a
 * new file into being.
 */
#include "platform/dos/file_system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/dos/descriptor.h"

namespace talmerion {
namespace {

DosError dosErrorOf(int hostError) {
  switch (hostError) {
    case ENOENT: return DOS_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG: return DOS_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EINVAL:
    case ELOOP:
    case ENOTEMPTY: return DOS_ACCESS_DENIED;
    case EEXIST: return DOS_FILE_EXISTS;
    case EXDEV: return DOS_NOT_SAME_DEVICE;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DOS_DISK_FULL;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV: return DOS_NOT_READY;
    default: return DOS_GENERAL_FAILURE;
  }
}

// Reads errno, so no other host call may come between the failure and this. Any result from 0 up
// is a success, which lets a descriptor's number pass as well.
DosError outcomeOf(int hostResult) { return hostResult < 0 ? dosErrorOf(errno) : DOS_OK; }

// A symbolic link as the last name fails with ELOOP, which becomes DOS_ACCESS_DENIED. Without
// O_CREAT in the flags, a missing file gives DOS_FILE_NOT_FOUND.
Descriptor openToWrite(const HostPath& file, int flags) {
  return Descriptor(::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | flags, 0666));
}

}  // namespace

// With the signal ignored, write fails with EFBIG instead, which maps to DOS_DISK_FULL. The
// setting holds for the whole process.
HostFileSystem::HostFileSystem() { ::signal(SIGXFSZ, SIG_IGN); }

std::optional<FileStatus> HostFileSystem::status(const HostPath& path) {
  struct stat host {};
  if (::lstat(path.c_str(), &host) != 0) return std::nullopt;
  // readOnly reflects the owner's write bit alone, not whether this process may write.
  FileStatus entry{.size = static_cast<std::uint64_t>(host.st_size),
                   .readOnly = (host.st_mode & S_IWUSR) == 0,
                   .identity = {host.st_dev, host.st_ino}};
  if (S_ISREG(host.st_mode)) entry.kind = FileStatus::Kind::File;
  if (S_ISDIR(host.st_mode)) entry.kind = FileStatus::Kind::Directory;
  return entry;
}

DosResult<std::vector<std::string>> HostFileSystem::list(const HostPath& directory) {
  std::vector<std::string> names;
  try {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      names.push_back(entry.path().filename());
    }
  } catch (const std::filesystem::filesystem_error& error) {
    return {dosErrorOf(error.code().value())};
  }
  // The directory iterator promises no order.
  std::ranges::sort(names);
  return {DOS_OK, std::move(names)};
}

DosResult<DiskSpace> HostFileSystem::space(const HostPath& directory) {
  struct statvfs disk {};
  const DosError error = outcomeOf(::statvfs(directory.c_str(), &disk));
  // f_frsize is the unit in which both block counts are given, and f_bavail leaves out the blocks
  // reserved for privileged users.
  return {error, {disk.f_bavail, disk.f_blocks, disk.f_frsize}};
}

DosResult<std::string> HostFileSystem::read(const HostPath& file) {
  const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input.isOpen()) return {dosErrorOf(errno)};
  std::string bytes;
  std::array<char, 65536> buffer;
  // A count of 0 ends the file. A negative one also enters the loop, where it is reported.
  while (const ssize_t count = ::read(input.number(), buffer.data(), buffer.size())) {
    if (count < 0) return {dosErrorOf(errno)};
    bytes.append(buffer.data(), count);
  }
  return {DOS_OK, std::move(bytes)};
}

DosError HostFileSystem::create(const HostPath& file) {
  // O_EXCL makes the check and the creation one step, so of two programs that want the same name
  // only one gets it.
  return outcomeOf(openToWrite(file, O_CREAT | O_EXCL).number());
}

DosError HostFileSystem::append(const HostPath& file, std::string_view bytes) {
  const Descriptor output = openToWrite(file, O_APPEND);
  if (!output.isOpen()) return dosErrorOf(errno);
  // Kept so that a write that fails midway can be cut back to it.
  const off_t oldSize = ::lseek(output.number(), 0, SEEK_END);
  // One write may take only part: if 4000 of 10000 bytes go out, the next turn offers the other
  // 6000.
  while (!bytes.empty()) {
    const ssize_t count = ::write(output.number(), bytes.data(), bytes.size());
    if (count < 0) {
      // Must be saved before ftruncate, which may change errno. If the cut fails as well, part of
      // the bytes may remain, and the general failure tells of that.
      const DosError error = dosErrorOf(errno);
      return ::ftruncate(output.number(), oldSize) == 0 ? error : DOS_GENERAL_FAILURE;
    }
    bytes.remove_prefix(count);
  }
  return DOS_OK;
}

DosError HostFileSystem::sync(const HostPath& file) {
  const Descriptor output = openToWrite(file, 0);
  // A failed open passes on as -1 with its own errno. fsync covers the file, not the descriptor,
  // so it includes what append wrote earlier through another one.
  return outcomeOf(output.isOpen() ? ::fsync(output.number()) : -1);
}

DosError HostFileSystem::rename(const HostPath& from, const HostPath& to) {
  return outcomeOf(::rename(from.c_str(), to.c_str()));
}

DosError HostFileSystem::remove(const HostPath& file) { return outcomeOf(::unlink(file.c_str())); }

DosError HostFileSystem::makeDirectory(const HostPath& directory) {
  return outcomeOf(::mkdir(directory.c_str(), 0777));
}

DosError HostFileSystem::removeDirectory(const HostPath& directory) {
  // A directory that still has entries gives ENOTEMPTY, and so DOS_ACCESS_DENIED.
  return outcomeOf(::rmdir(directory.c_str()));
}

}  // namespace talmerion
