/*
 * Wraps repository calls so that a status the caller did not expect ends in a FatalError with a
 * code and the name of a routine. On top of that it erases the members of a set, makes and
 * increments reference numbers, and reads and writes the default values kept as SYSPARAM records.
 * Several steps work on the record that the preceding find made current, so no other database call
 * may come between them.
 */
#include "services/repository_access.h"

#include "base/error_stop.h"
#include "base/text.h"
#include "schema/system.h"

namespace talmerion {
namespace {

constexpr int UNEXPECTED_STATUS = 5;
constexpr int NEXTREF_FAILED = 9;
constexpr int REFERENCE_OVERFLOW = 10;
constexpr int GETDEFAULT_FAILED = 17;
constexpr int SETDEFAULT_FAILED = 18;

constexpr std::string_view DEFAULTS = "V0300";

[[noreturn]] void refuse(DbStatus status, int code, const std::string& routine) {
  throw FatalError(code, status,
                   routine + " - " +
                       (status == DB_STATUS_FULL ? "Database full" : unexpectedStatusText(status)));
}

}  // namespace

DbStatus DBCHECK(DbStatus status, const BYTE_SET& accepted) {
  if (!accepted.contains(status)) refuse(status, UNEXPECTED_STATUS, "DBCHECK");
  return status;
}

// The site serves as the error code, so the stop tells which call failed, where DBCHECK gives the
// same code for all.
DbStatus DBCHECKX(DbStatus status, const BYTE_SET& accepted, CALL_SITE_NUMBER site) {
  if (!accepted.contains(status)) refuse(status, site, "DBCHECKX");
  return status;
}

// Uses two site numbers, firstSite for the find and the next one for the deletions, so callers
// must keep both free. The status of each deletion decides whether the loop goes on.
void eraseMembers(Database& db, std::string_view set, std::string_view owners,
                  CALL_SITE_NUMBER firstSite) {
  bool more = found(db.DML_FIND_FIRST_OF_MEMBER(pairOf(set, owners)), firstSite);
  while (more) more = found(db.DML_DELETE_MEMBER(set), firstSite + 1);
}

std::optional<Reference> CO_CHECK_REFERENCE(std::string_view text, const BYTE_SET& digits) {
  if (text.empty() || text.size() > Reference::capacity() || !digits.containsAll(text)) {
    return std::nullopt;
  }
  return rightAligned(text, Reference::capacity());
}

Reference CO_INCREMENT_REF(std::string_view reference) {
  const std::optional<Reference> next = referenceAfter(reference);
  if (!next) throw FatalError(REFERENCE_OVERFLOW, 0, "Reference number overflow");
  return *next;
}

// Counts on from the last member, so the set must be ordered by this item; otherwise the new
// reference may already be taken.
Reference CO_NEXTREF(Database& db, std::string_view set, std::string_view item) {
  // Only an empty set starts again at 1: one that could not be read may hold that reference.
  DbResult<std::string> last{db.DML_FIND_LAST(set)};
  if (last.status == DB_STATUS_NOT_FOUND) return referenceOf(1);
  if (last.status == DB_STATUS_OK) last = db.DML_GET_MEMBER_ITEM(pairOf(item, set));
  // Catches a failure of the find as well as of the read, since the read is skipped after a failed
  // find and the status stays.
  if (last.status != DB_STATUS_OK) {
    throw FatalError(NEXTREF_FAILED, last.status, "CO_NEXTREF database error");
  }
  return CO_INCREMENT_REF(last.value);
}

std::string CO_GETDEFAULT(Database& db, std::string_view key) {
  DbResult<std::string> found{db.DML_FIND_BY_KEY(DEFAULTS, key)};
  if (found.status == DB_STATUS_OK) found = db.DML_GET_ITEM("SYSVAL");
  if (!OK_OR_END.contains(found.status)) {
    throw FatalError(GETDEFAULT_FAILED, found.status, "CO_GETDEFAULT database error");
  }
  return found.value;
}

// An empty value means no default: an existing record is deleted, and without one nothing is done.
void CO_SETDEFAULT(Database& db, std::string_view value, std::string_view key) {
  const SYSPARAM record{key, value};
  // Searches with the key as the record holds it, so that the search and a newly created record
  // agree.
  DbStatus status = db.DML_FIND_BY_KEY(DEFAULTS, record.SYSKEY);
  if (status == DB_STATUS_OK) {
    status = value.empty() ? db.DML_DELETE_RUN_UNIT() : db.DML_PUT_ITEM("SYSVAL", record.SYSVAL);
  } else if (status == DB_STATUS_NOT_FOUND && !value.empty()) {
    status = db.DML_CREATE_RECORD("SYSPARAM", record);
  }
  if (!OK_OR_END.contains(status)) {
    throw FatalError(SETDEFAULT_FAILED, status, "CO_SETDEFAULT database error");
  }
}

}  // namespace talmerion
