#pragma once

#include <cstddef>
#include <limits>

#include "platform/dos/file_system.h"

namespace talmerion {

// The host's files on a disk that fails when it is told to.
class FailingFileSystem : public HostFileSystem {
 public:
  // Fails one change, the n-th from now (1 is the next), which then changes nothing.
  void failChange(int n) {
    changesToFailure_ = n;
    hasFailed_ = false;
  }
  // The disk is full once this many more bytes are written.
  void leaveRoomFor(std::size_t bytes) {
    room_ = bytes;
    hasFailed_ = false;
  }
  // The disk says that this much is free, whatever it then takes.
  void reportFreeClusters(std::uint64_t count) { freeClusters_ = count; }
  // Asking how much is free fails with the error.
  void failSpace(DosError error) { spaceError_ = error; }
  // Listing a directory fails with the error.
  void failListing(DosError error) { listError_ = error; }
  void mend() {
    freeClusters_.reset();
    spaceError_ = DOS_OK;
    listError_ = DOS_OK;
    changesToFailure_ = 0;
    room_ = std::numeric_limits<std::size_t>::max();
  }
  // True when the failure that was last asked for has happened.
  bool hasFailed() const { return hasFailed_; }

  DosResult<DiskSpace> space(const HostPath& directory) override {
    DosResult<DiskSpace> disk = HostFileSystem::space(directory);
    disk.value.freeClusters = freeClusters_.value_or(disk.value.freeClusters);
    if (spaceError_ != DOS_OK) disk.error = spaceError_;
    return disk;
  }
  DosResult<std::vector<std::string>> list(const HostPath& directory) override {
    if (listError_ != DOS_OK) return {listError_};
    return HostFileSystem::list(directory);
  }
  DosError create(const HostPath& file) override {
    return fails() ? DOS_GENERAL_FAILURE : HostFileSystem::create(file);
  }
  DosError append(const HostPath& file, std::string_view bytes) override {
    if (fails()) return DOS_GENERAL_FAILURE;
    if (bytes.size() > room_) {
      hasFailed_ = true;
      return DOS_DISK_FULL;
    }
    room_ -= bytes.size();
    return HostFileSystem::append(file, bytes);
  }
  DosError sync(const HostPath& file) override {
    return fails() ? DOS_GENERAL_FAILURE : HostFileSystem::sync(file);
  }
  DosError rename(const HostPath& from, const HostPath& to) override {
    return fails() ? DOS_GENERAL_FAILURE : HostFileSystem::rename(from, to);
  }
  DosError remove(const HostPath& file) override {
    return fails() ? DOS_GENERAL_FAILURE : HostFileSystem::remove(file);
  }
  DosError makeDirectory(const HostPath& directory) override {
    return fails() ? DOS_GENERAL_FAILURE : HostFileSystem::makeDirectory(directory);
  }
  DosError removeDirectory(const HostPath& directory) override {
    return fails() ? DOS_GENERAL_FAILURE : HostFileSystem::removeDirectory(directory);
  }

 private:
  bool fails() {
    if (changesToFailure_ == 0 || --changesToFailure_ > 0) return false;
    hasFailed_ = true;
    return true;
  }

  int changesToFailure_ = 0;
  std::size_t room_ = std::numeric_limits<std::size_t>::max();
  std::optional<std::uint64_t> freeClusters_;
  DosError spaceError_ = DOS_OK;
  DosError listError_ = DOS_OK;
  bool hasFailed_ = false;
};

}  // namespace talmerion
