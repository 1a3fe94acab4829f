/*
 * Makes a uniquely named directory under the system's temporary path, resolves the names it is
 * given against that path, and removes the whole tree in the destructor.
 */
#include "support/temporary_directory.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace talmerion {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() {
  // mkdtemp fills in the six X's in place, so the name needs a writable buffer first.
  std::string name = fs::temp_directory_path() / "talmerion-XXXXXX";
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
  // With an error code, a file that cannot be removed does not make the destructor throw.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TemporaryDirectory::write(const fs::path& name, std::string_view bytes) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TemporaryDirectory::read(const fs::path& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return bytes.str();
}

std::vector<std::string> TemporaryDirectory::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    names.push_back(entry.path().lexically_relative(path_).string() +
                    (entry.is_directory() ? "/" : ""));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace talmerion
