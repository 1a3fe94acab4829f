#pragma once

namespace talmerion {

// What a database command answers. A command that answers an error has changed nothing.
using DbStatus = int;

inline constexpr DbStatus DB_STATUS_OK = 0;
inline constexpr DbStatus DB_STATUS_NOT_FOUND = 255;  // also the "no" of a test

inline constexpr DbStatus DB_STATUS_UNKNOWN_NAME = 2;  // no such record type, item or set
inline constexpr DbStatus DB_STATUS_WRONG_TYPE = 3;    // the record does not suit the set or struct
inline constexpr DbStatus DB_STATUS_BAD_SLOT = 4;
inline constexpr DbStatus DB_STATUS_BAD_VALUE = 5;  // too long for the item, or of another kind
inline constexpr DbStatus DB_STATUS_DUPLICATE_KEY = 6;
inline constexpr DbStatus DB_STATUS_OTHER_OWNER = 7;  // the record has its one owner already
inline constexpr DbStatus DB_STATUS_NOT_SORTED = 8;   // a search by key in a set without one
inline constexpr DbStatus DB_STATUS_READ_ONLY = 9;
inline constexpr DbStatus DB_STATUS_NOT_OPEN = 15;
inline constexpr DbStatus DB_STATUS_IO_ERROR = 16;
inline constexpr DbStatus DB_STATUS_FULL = 17;
inline constexpr DbStatus DB_STATUS_NO_MEMORY = 19;
inline constexpr DbStatus DB_STATUS_NO_OWNER = 21;
inline constexpr DbStatus DB_STATUS_NO_CURRENT = 22;  // no member, run unit or record in the slot
inline constexpr DbStatus DB_STATUS_BAD_INTERRUPT = 30;
inline constexpr DbStatus DB_STATUS_UNAVAILABLE = 60;  // the repository could not be opened

// What the fatal-error screen says of a status that a check did not expect. A repository that
// cannot be opened is no surprise of the data: the line of DML_INIT's failure says why.
constexpr const char* unexpectedStatusText(DbStatus status) {
  return status == DB_STATUS_UNAVAILABLE ? "Repository cannot be opened"
                                         : "Unexpected database status code";
}

// What a reading command answers. The value means something only with DB_STATUS_OK.
template <class T>
struct [[nodiscard]] DbResult {
  DbStatus status = DB_STATUS_OK;
  T value{};
};

}  // namespace talmerion
