#pragma once

// Short forms of the status checks and of the moves that every walk through the repository makes.

#include <string>
#include <string_view>
#include <utility>

#include "platform/database/database.h"
#include "services_a/library/conventions.h"
#include "services_a/objects/movement.h"

namespace talmerion::earlier {

// For a command that must succeed; returns what it read, if it reads.
template <class Result>
auto required(Result result) {
  return CO_CHECK_STATUS(std::move(result), OK);
}

// For a command that may find nothing.
inline bool found(DbStatus status) { return CO_CHECK_STATUS(status, OK_OR_END) == DB_STATUS_OK; }

constexpr DbStatus statusOf(bool isFound) { return isFound ? DB_STATUS_OK : DB_STATUS_NOT_FOUND; }

[[nodiscard]] inline DbStatus findMember(Database& db, std::string_view set, Move move) {
  if (move == Move::First) return db.DML_FIND_FIRST(set);
  if (move == Move::Last) return db.DML_FIND_LAST(set);
  return move == Move::Next ? db.DML_FIND_NEXT(set) : db.DML_FIND_PRIOR(set);
}

// An item of the set's current member, or of its current owner.
template <class T = std::string>
T memberItem(Database& db, std::string_view item, std::string_view set) {
  return required(db.DML_GET_MEMBER_ITEM<T>(CO_NAME_PAIR(item, set)));
}
template <class T = std::string>
T ownerItem(Database& db, std::string_view item, std::string_view set) {
  return required(db.DML_GET_OWNER_ITEM<T>(CO_NAME_PAIR(item, set)));
}

// The name of the set's current member.
inline std::string memberName(Database& db, std::string_view set) {
  return memberItem(db, CO_NAME_ITEM_OF(set), set);
}

// Makes the current member of `ownerIn` the owner of `set`, and goes to its first member there.
inline bool findFirstOwned(Database& db, std::string_view set, std::string_view ownerIn) {
  return found(db.DML_FIND_FIRST_OF_MEMBER(CO_NAME_PAIR(set, ownerIn)));
}

// Makes a diagram the owner of RELNAMES and ENTITIES, and goes to its first entity.
[[nodiscard]] inline DbStatus enterDiagram(Database& db, std::string_view name) {
  required(db.DML_FIND_BY_KEY("LDSDIAGS", name));
  findFirstOwned(db, "RELNAMES", "LDSDIAGS");
  return db.DML_FIND_FIRST_OF_MEMBER("ENTITIES,LDSDIAGS");
}

// Makes the current member of `source` the current member of `set` too.
inline void alignMember(Database& db, std::string_view set, std::string_view source) {
  required(db.DML_MEMBER_FROM_MEMBER(CO_NAME_PAIR(set, source)));
}

}  // namespace talmerion::earlier
