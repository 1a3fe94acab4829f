/*
 * Applies this generation's rules for statuses, references and names, in part by narrowing what
 * the shared routines of talmerion do. A status outside the accepted set ends the transaction
 * through ER_FATAL_SCREEN, so a caller goes on only with a status that it allowed for. The
 * functions on names keep no state.
 */
#include "services_a/library/conventions.h"

#include <algorithm>

#include "schema/names.h"
#include "services/words.h"
#include "services_a/library/errors.h"

namespace talmerion::earlier {
namespace {

constexpr int UNEXPECTED_STATUS = 5;
constexpr int NAME_LENGTH = 8;
constexpr int PREFIX_LENGTH = 2;

std::string itemOf(std::string_view prefix, std::string_view suffix) {
  return leftAligned(std::string(cutTo(prefix, PREFIX_LENGTH)).append(suffix), NAME_LENGTH);
}

}  // namespace

DbStatus CO_CHECK_STATUS(DbStatus status, const BYTE_SET& accepted) {
  if (!accepted.contains(status)) {
    ER_FATAL_SCREEN(UNEXPECTED_STATUS, status, unexpectedStatusText(status));
  }
  return status;
}

// The limit is 2 * 8 + 1 = 17 characters, which "ENTITIES,LDSDIAGS" fills exactly.
std::string CO_NAME_PAIR(std::string_view first, std::string_view second) {
  return pairOf(first, second).substr(0, 2 * NAME_LENGTH + 1);
}

Reference CO_NEXTREF(Database& db, std::string_view set, std::string_view item) {
  constexpr CURRENCY_SLOT PLACE = 29;
  // The save is tried only when the set has a current member, and it replaces whatever slot 29
  // held.
  const bool kept =
      db.DML_FIND_CURRENT(set) == DB_STATUS_OK && db.DML_SAVE_MEMBER(set, PLACE) == DB_STATUS_OK;
  // Without the qualification this function would call itself.
  const Reference next = talmerion::CO_NEXTREF(db, set, item);
  if (kept) CO_CHECK_STATUS(db.DML_MEMBER_FROM_SLOT(set, PLACE), OK);
  return next;
}

std::optional<Reference> CO_CHECK_REFERENCE(std::string_view text) {
  return talmerion::CO_CHECK_REFERENCE(text, DIGITS | BYTE_SET{' '});
}

std::string CO_NAME_ITEM_OF(std::string_view prefix) { return itemOf(prefix, "NAME"); }

std::string CO_REF_ITEM_OF(std::string_view prefix) { return itemOf(prefix, "REF"); }

OBJECT_KIND CO_KIND_OF_PREFIX(std::string_view prefix) {
  // In the order of the kinds.
  constexpr std::array<std::string_view, 7> PREFIXES{"RL", "RF", "EN", "ED", "RE", "DI", "DS"};
  // "RELNAMES" is cut to "RE", found at index 4, and 4 + 1 is Relationship. "LDSDIAGS" starts with
  // "LD", which is not listed, and gives None.
  const auto found = std::ranges::find(PREFIXES, cutTo(prefix, PREFIX_LENGTH));
  if (found == PREFIXES.end()) return OBJECT_KIND::None;
  return static_cast<OBJECT_KIND>(found - PREFIXES.begin() + 1);
}

BaseAndRole CO_SPLIT_ROLE(std::string_view name) {
  const std::size_t brace = name.find('{');
  if (brace == std::string_view::npos) return {std::string(name), {}};
  std::string_view role = name.substr(brace + 1);
  // The last character is dropped unread as the closing brace: "PERSON_{MANAGER}" gives PERSON and
  // MANAGER.
  if (!role.empty()) role.remove_suffix(1);
  return {ST_TRIM(name.substr(0, brace), Trim::Trailing, "_"), ST_TRIM(role, Trim::Both, "_")};
}

std::string CO_JOIN_ROLE(std::string_view base, std::string_view role) {
  return nameWithRole(base, role);
}

}  // namespace talmerion::earlier
