/*
 * Turns database statuses into exceptions and moves through sets, so that callers need not test a
 * status themselves.
 */
#include "companions/exchange/navigator.h"

namespace talmerion::exchange {

StorageError storageError(DbStatus status, const std::string& cause) {
  // A cause replaces the wording for these two statuses only; with another it is ignored.
  const bool isNamed = status == DB_STATUS_FULL || status == DB_STATUS_NO_MEMORY;
  const std::string what = isNamed && !cause.empty()  ? cause
                           : status == DB_STATUS_FULL ? "the disk is full"
                           : status == DB_STATUS_NO_MEMORY
                               ? "the memory ran out"
                               : "the repository cannot be read or written";
  return StorageError(what + " (database status " + std::to_string(status) + ")", status);
}

void done(DbStatus status) {
  if (status != DB_STATUS_OK) throw storageError(status);
}

bool found(DbStatus status) {
  // The normal end of a walk, so it is an answer and not an error.
  if (status == DB_STATUS_NOT_FOUND) return false;
  done(status);
  return true;
}

std::string Navigator::ownerItem(std::string_view item, std::string_view sets) {
  done(db_.DML_MEMBER_FROM_MEMBER(sets));
  return valueOf(db_.DML_GET_ITEM(item));
}

bool Navigator::findFirst(std::string_view sets) {
  // Without a comma firstOf returns `sets` whole, which marks a system set.
  return found(firstOf(sets) == sets ? db_.DML_FIND_FIRST(sets)
                                     : db_.DML_FIND_FIRST_OF_MEMBER(sets));
}

}  // namespace talmerion::exchange
