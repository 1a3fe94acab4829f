/*
 * Moves the end of an entity's key by setting or clearing the EDKEY flag link by link in EDIORDER.
 * Both commands end by clearing the flags that follow the new end, so the flagged links stay one
 * leading run, then go to the link named in the command and stamp the entity.
 */
#include "structedit/entity_key.h"

#include <optional>

#include "services/repository_access.h"

namespace talmerion::structedit {
namespace {

// Takes the key flag from the current link and from the key links after it.
void dropRestOfKey(Database& db, CALL_SITE_NUMBER firstSite) {
  // Uses three site numbers from firstSite on: a call with 171 takes 171 to 173, so the next free
  // one is 174.
  while (currentKeyFlag(db, firstSite) == YES) {
    DBCHECKX(db.DML_PUT_MEMBER_ITEM("EDKEY,EDIORDER", NO), OK, firstSite + 1);
    if (!found(db.DML_FIND_NEXT("EDIORDER"), firstSite + 2)) return;
  }
}

void setKeyThrough(Database& db, const Reference& last) {
  std::optional<char> lastGroup;  // known once the last link has been passed
  bool onLink = found(db.DML_FIND_FIRST("EDIORDER"), 163);
  for (; onLink; onLink = found(db.DML_FIND_NEXT("EDIORDER"), 169)) {
    // Take links 1, 2, 3 and 4 with 2 and 3 in group A. With 2 as the last, link 3 is still
    // flagged because it shares the group, and the loop stops on 4. An ungrouped last link stops
    // it on the very next one.
    if (lastGroup && (lastGroup == NO_GROUP || currentGroup(db, 170) != lastGroup)) break;
    if (currentKeyFlag(db, 165) != YES) {
      DBCHECKX(db.DML_PUT_MEMBER_ITEM("EDKEY,EDIORDER", YES), OK, 166);
    }
    if (!lastGroup && currentSequence(db, 167) == last) lastGroup = currentGroup(db, 168);
  }
  // When the loop ran off the end, every link is in the key and nothing is left to clear.
  if (onLink) dropRestOfKey(db, 171);
}

void removeKeyFrom(Database& db, const Reference& first) {
  if (!found(db.DML_FIND_BY_KEY("EDINUM", first), 176)) return;
  DBCHECKX(db.DML_MEMBER_FROM_MEMBER("EDIORDER,EDINUM"), OK, 177);
  if (const char group = currentGroup(db, 178); group != NO_GROUP) {
    // Going back to the group's first link takes the whole group out of the key.
    DBCHECKX(db.DML_FIND_FIRST_EQUAL("EDCOMP,EDIORDER", group), OK, 179);
  }
  dropRestOfKey(db, 180);
}

}  // namespace

void LDS_KEY_COMMAND(Services& services, Command command, const LinkRange& range) {
  Database& db = services.db;
  if (command == Command::SetKey) {
    setKeyThrough(db, range.last);
    goToLink(db, range.last, 174);
  } else {
    removeKeyFrom(db, range.first);
    goToLink(db, range.first, 183);
  }
  LDS_STAMP_ENTITY(services);
}

LinkRange LDS_KEY_BOUNDS(Database& db) {
  if (!found(db.DML_FIND_FIRST_EQUAL("EDKEY,EDIORDER", YES), 158)) return {};
  const Reference first = currentSequence(db, 159);
  DBCHECKX(db.DML_CLEAR_MEMBER("EDIORDER"), OK, 160);
  DBCHECKX(db.DML_FIND_LAST_EQUAL("EDKEY,EDIORDER", YES), OK, 161);
  return {first, currentSequence(db, 162)};
}

}  // namespace talmerion::structedit
