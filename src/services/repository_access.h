#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/byte_set.h"
#include "platform/database/database.h"
#include "schema/reference.h"

namespace talmerion {

// The statuses that most calls accept.
inline constexpr BYTE_SET OK{DB_STATUS_OK};
inline constexpr BYTE_SET OK_OR_END{DB_STATUS_OK, DB_STATUS_NOT_FOUND};

// Names a status check on the fatal-error screen.
using CALL_SITE_NUMBER = int;

// Returns a status that is accepted. Any other is a fatal error: DBCHECKX gives it the call site's
// number, DBCHECK the number 5.
DbStatus DBCHECK(DbStatus status, const BYTE_SET& accepted);
DbStatus DBCHECKX(DbStatus status, const BYTE_SET& accepted, CALL_SITE_NUMBER site);

// The same for a command that reads: they return what it read.
template <class T>
T DBCHECK(DbResult<T> result, const BYTE_SET& accepted) {
  DBCHECK(result.status, accepted);
  return std::move(result.value);
}
template <class T>
T DBCHECKX(DbResult<T> result, const BYTE_SET& accepted, CALL_SITE_NUMBER site) {
  DBCHECKX(result.status, accepted, site);
  return std::move(result.value);
}

// Checks a command that may find nothing, and says whether it found something.
inline bool found(DbStatus status, CALL_SITE_NUMBER site) {
  return DBCHECKX(status, OK_OR_END, site) == DB_STATUS_OK;
}

// "A,B", as the commands take an item or a set together with another set.
inline std::string pairOf(std::string_view name, std::string_view set) {
  return std::string(name).append(",").append(set);
}

// Erases all that the current member of `owners` owns in `set`. Takes two call sites.
void eraseMembers(Database& db, std::string_view set, std::string_view owners,
                  CALL_SITE_NUMBER firstSite);

// The reference that a text of one to five digits stands for; none for any other text.
std::optional<Reference> CO_CHECK_REFERENCE(std::string_view text, const BYTE_SET& digits = DIGITS);

// The reference after this one. There being none is a fatal error.
Reference CO_INCREMENT_REF(std::string_view reference);

// The next free reference of a set sorted by that item. Nothing is stored or reserved.
Reference CO_NEXTREF(Database& db, std::string_view set, std::string_view item);

// The keys of the remembered defaults: the name of what was last worked on.
inline constexpr std::string_view LAST_DIAGRAM = "ADLDS";
inline constexpr std::string_view LAST_ENTITY = "ADENT";
inline constexpr std::string_view LAST_RELATIONSHIP = "ADREL";
inline constexpr std::string_view LAST_ITEM_NAME = "ADINV";
inline constexpr std::string_view LAST_DFD_SET = "ADDFD";

// A remembered default; empty when there is none.
std::string CO_GETDEFAULT(Database& db, std::string_view key);
// Remembers up to 65 characters. An empty value forgets the default.
void CO_SETDEFAULT(Database& db, std::string_view value, std::string_view key);

}  // namespace talmerion
