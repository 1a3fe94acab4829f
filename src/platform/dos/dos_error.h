#pragma once

namespace talmerion {

// 0 for done, else why not.
using DosError = int;

inline constexpr DosError DOS_OK = 0;
inline constexpr DosError DOS_FILE_NOT_FOUND = 2;
inline constexpr DosError DOS_PATH_NOT_FOUND = 3;
inline constexpr DosError DOS_ACCESS_DENIED = 5;
inline constexpr DosError DOS_INVALID_DRIVE = 15;
inline constexpr DosError DOS_CURRENT_DIRECTORY = 16;
inline constexpr DosError DOS_NOT_SAME_DEVICE = 17;
inline constexpr DosError DOS_NO_MORE_FILES = 18;
inline constexpr DosError DOS_WRITE_PROTECTED = 19;
inline constexpr DosError DOS_NOT_READY = 21;  // no medium, or a device that does not answer
inline constexpr DosError DOS_GENERAL_FAILURE = 31;
inline constexpr DosError DOS_FILE_EXISTS = 80;
inline constexpr DosError DOS_DISK_FULL = -1;  // DOS has no code for it: it writes too few bytes

// Failures of the disk or the printer rather than of the request, which DOS raises as critical
// errors: unless a program hooks them, DOS asks the user whether to abort, retry or fail.
constexpr bool isCriticalError(DosError error) {
  return error >= DOS_WRITE_PROTECTED && error <= DOS_GENERAL_FAILURE;
}

// A value that means something only when there is no error.
template <class T>
struct DosResult {
  DosError error = DOS_OK;
  T value{};

  bool ok() const { return error == DOS_OK; }
};

}  // namespace talmerion
