#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/dos_error.h"

namespace talmerion {

using HostPath = std::filesystem::path;

struct FileStatus {
  enum class Kind { File, Directory, Other };  // Other: a symbolic link, a FIFO, a device

  Kind kind = Kind::Other;
  std::uint64_t size = 0;
  bool readOnly = false;
  std::pair<std::uint64_t, std::uint64_t> identity;  // the same under every name of the file
};

struct DiskSpace {
  std::uint64_t freeClusters = 0;
  std::uint64_t totalClusters = 0;
  std::uint64_t bytesPerCluster = 0;
};

// The host's files, by their host names: the seam at which tests make a disk fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Of the entry itself: a symbolic link is not followed.
  virtual std::optional<FileStatus> status(const HostPath& path) = 0;
  // The names in a directory, in order.
  virtual DosResult<std::vector<std::string>> list(const HostPath& directory) = 0;
  virtual DosResult<DiskSpace> space(const HostPath& directory) = 0;
  virtual DosResult<std::string> read(const HostPath& file) = 0;

  // Makes an empty file; DOS_FILE_EXISTS when the name is taken.
  virtual DosError create(const HostPath& file) = 0;
  // Adds all of the bytes, or none.
  virtual DosError append(const HostPath& file, std::string_view bytes) = 0;
  // Returns once the file is on the disk.
  virtual DosError sync(const HostPath& file) = 0;
  // Replaces a file that has the new name, in one step.
  virtual DosError rename(const HostPath& from, const HostPath& to) = 0;
  virtual DosError remove(const HostPath& file) = 0;
  virtual DosError makeDirectory(const HostPath& directory) = 0;
  virtual DosError removeDirectory(const HostPath& directory) = 0;
};

class HostFileSystem : public FileSystem {
 public:
  // A file that would outgrow the process's size limit is then refused as on a full disk, where
  // the signal would end the program and leave the file half written.
  HostFileSystem();

  std::optional<FileStatus> status(const HostPath& path) override;
  DosResult<std::vector<std::string>> list(const HostPath& directory) override;
  DosResult<DiskSpace> space(const HostPath& directory) override;
  DosResult<std::string> read(const HostPath& file) override;
  DosError create(const HostPath& file) override;
  DosError append(const HostPath& file, std::string_view bytes) override;
  DosError sync(const HostPath& file) override;
  DosError rename(const HostPath& from, const HostPath& to) override;
  DosError remove(const HostPath& file) override;
  DosError makeDirectory(const HostPath& directory) override;
  DosError removeDirectory(const HostPath& directory) override;
};

}  // namespace talmerion
