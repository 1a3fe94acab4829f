#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace talmerion {

// A new, empty directory that goes away with all it holds. Names are relative to it.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& path() const { return path_; }

  // Makes the directories that lead to the file too.
  void write(const std::filesystem::path& name, std::string_view bytes) const;
  // Empty when there is no such file.
  std::string read(const std::filesystem::path& name) const;
  // Everything below the directory, in order; a directory's name ends with "/".
  std::vector<std::string> entries() const;

 private:
  std::filesystem::path path_;
};

}  // namespace talmerion
