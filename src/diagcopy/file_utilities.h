#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "services/file_spec.h"
#include "services/forms.h"

namespace talmerion::diagcopy {

// Results beside the DOS errors.
inline constexpr DosError NO_SPACE = 8;
inline constexpr DosError NOT_READ_BACK = 1103;

// "PLAN" for "A:PLAN".
std::string_view withoutDrive(std::string_view name);

// A search that first checks the pattern and its drive, and gives the code of the step that failed.
DosResult<std::vector<FoundFile>> checkedSearch(Dos& dos, std::string_view pattern, int attributes);

// Carries out an operation while the message row asks the user to wait.
DosError whileWorking(Forms& forms, const std::function<DosError()>& operation);

// File operations that answer DOS_OK, or the code of the step that failed.
class FileUtilities {
 public:
  FileUtilities(Dos& dos, Forms& forms) : dos_(dos), forms_(forms) {}

  // These ask the user to wait. A copy that fails leaves its destination as it was.
  DosError FX_COPY_FILE(std::string_view source, std::string_view destination);
  DosError FX_DELETE_FILE(std::string_view path);
  DosError FX_MAKE_DIR(std::string_view path);
  DosError FX_REMOVE_DIR(std::string_view path);

  // Looks for a normal file; the path may be a pattern.
  DosError FX_FILE_EXISTS(std::string_view path);
  bool exists(std::string_view path) { return FX_FILE_EXISTS(path) == DOS_OK; }
  // Writes a file under a name that must be free, reads it back and deletes it.
  DosError FX_TEST_WRITE(std::string_view path);

 private:
  Dos& dos_;
  Forms& forms_;
};

}  // namespace talmerion::diagcopy
