/*
 * Looks up data items by name or reference number, tells whether a name may be deleted or merged,
 * and carries out the merge. Results pass from step to step through database currency: a lookup or
 * check leaves records current, and what follows starts from them. A merge holds both names in
 * slots, because its steps keep moving the run unit. It hands over the entity links, then the
 * places in composites, and erases the name last.
 */
#include "itemedit/inventory.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "messages/msg.h"
#include "schema/lds.h"
#include "schema/names.h"
#include "services/repository_access.h"

namespace talmerion::itemedit {
namespace {

constexpr CURRENCY_SLOT MERGED_SLOT = 8;
constexpr CURRENCY_SLOT KEPT_SLOT = 9;
constexpr CURRENCY_SLOT MOVING_SLOT = 10;

// Shortens the role of the current member of EDISYN to the room that its name leaves.
void fitRole(Database& db, std::string_view name) {
  EDIXR link = DBCHECKX(db.DML_GET_MEMBER<EDIXR>("EDISYN"), OK, 74);
  if (roleFits(name, link.EDROLE)) return;
  // A name longer than the whole limit would give a negative length, so the role is then cut to
  // nothing.
  link.EDROLE = cutTo(link.EDROLE, std::max(0, MAX_NAME_AND_ROLE_LENGTH - lengthOf(name)));
  DBCHECKX(db.DML_PUT_MEMBER("EDISYN", link), OK, 75);
}

// The name to merge is the run unit.
void moveEntityLinks(Database& db, std::string_view kept) {
  // Each pass takes one link away from the merged name, so the first one left is the next to move,
  // and the loop ends when none remains.
  for (bool more = found(db.DML_FIND_FIRST_OF_RUN_UNIT("EDISYN"), 68); more;
       more = found(db.DML_FIND_FIRST_OF_SLOT("EDISYN", MERGED_SLOT), 76)) {
    // The search below makes the kept name's set current but moves the run unit, so the link waits
    // in a slot. That search may find nothing, as the kept name need not have links yet.
    DBCHECKX(db.DML_SAVE_RUN_UNIT(MOVING_SLOT), OK, 69);
    DBCHECKX(db.DML_DISCONNECT("EDISYN"), OK_OR_END, 70);
    DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("EDISYN", KEPT_SLOT), OK_OR_END, 71);
    DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(MOVING_SLOT), OK, 72);
    DBCHECKX(db.DML_CONNECT("EDISYN"), OK, 73);
    fitRole(db, kept);
  }
}

// The name, its parts, their parts and so on.
std::set<std::string> nameAndAllParts(Database& db, std::string_view name) {
  std::set<std::string> names{std::string(name)};
  std::vector<std::string> unvisited{std::string(name)};
  while (!unvisited.empty()) {
    DBCHECKX(db.DML_FIND_BY_KEY("DSNAMES", unvisited.back()), OK, 95);
    unvisited.pop_back();
    for (bool more = found(db.DML_FIND_FIRST_OF_RUN_UNIT("ACDITEMS"), 96); more;
         more = found(db.DML_FIND_NEXT("ACDITEMS"), 97)) {
      const std::string part = DBCHECKX(db.DML_GET_ITEM("DSNAME"), OK, 98);
      // A part goes on the list only when first seen. If A consists of B and C, and B of C, then C
      // is visited once, and even a circular structure comes to an end.
      if (names.insert(part).second) unvisited.push_back(part);
    }
  }
  return names;
}

// Puts the kept name in the merged name's place in each composite, except where that would close a
// circle. If K is kept, P is a part of K and M is a part of P, M just leaves P. The set is worked
// out once, since K joins only composites outside it, which adds nothing below K.
void movePartMemberships(Database& db, std::string_view kept) {
  // Joining one of these would make the kept name a part of itself.
  const std::set<std::string> withinKept = nameAndAllParts(db, kept);
  for (bool more = found(db.DML_MEMBER_FROM_SLOT("ACDITEMS", MERGED_SLOT), 77); more;
       more = found(db.DML_MEMBER_FROM_SLOT("ACDITEMS", MERGED_SLOT), 83)) {
    const std::string composite = DBCHECKX(db.DML_GET_ITEM("DSNAME"), OK, 99);
    DBCHECKX(db.DML_SAVE_RUN_UNIT(MOVING_SLOT), OK, 78);
    // This comes before the test, because a skipped membership left in place would be found again
    // for ever.
    DBCHECKX(db.DML_DISCONNECT_MEMBER("ACDITEMS"), OK_OR_END, 79);
    if (withinKept.contains(composite)) continue;
    DBCHECKX(db.DML_MEMBER_FROM_SLOT("ACDITEMS", KEPT_SLOT), OK_OR_END, 80);
    DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(MOVING_SLOT), OK, 81);
    DBCHECKX(db.DML_CONNECT_TO_RUN_UNIT("ACDITEMS"), OK, 82);
  }
}

// The data item is made current in DIREFS while the name still leads to it. The names are counted
// after the deletion: an item that had two has one left and is stamped, one that had a single name
// is erased with its descriptions.
void eraseMergedName(Database& db, std::string_view today) {
  DBCHECKX(db.DML_MEMBER_FROM_SLOT("DSLINKS", MERGED_SLOT), OK, 84);
  DBCHECKX(db.DML_MEMBER_FROM_OWNER("DIREFS,DSLINKS"), OK, 85);
  DBCHECKX(db.DML_DELETE_MEMBER("DSLINKS"), OK_OR_END, 86);
  if (DBCHECKX(db.DML_COUNT_MEMBERS("DSLINKS"), OK, 87) > 0) {
    DBCHECKX(db.DML_PUT_OWNER_ITEM("DIAMEND,DSLINKS", today), OK, 90);
    return;
  }
  eraseMembers(db, "DESCRIPS", "DIREFS", 88);
  DBCHECKX(db.DML_DELETE_MEMBER("DIREFS"), OK_OR_END, 90);
}

}  // namespace

bool IE_LOOK_UP(Database& db, std::string_view name) {
  if (const std::optional<Reference> reference = CO_CHECK_REFERENCE(name)) {
    if (!found(db.DML_FIND_BY_KEY("DIREFS", *reference), 10)) return false;
    DBCHECKX(db.DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"), OK, 20);
    DBCHECKX(db.DML_FIND_FIRST("DSLINKS"), OK, 3);
    return true;
  }
  if (!found(db.DML_FIND_BY_KEY("DSNAMES", name), 30)) return false;
  DBCHECKX(db.DML_FIND_OWNER("DSLINKS"), OK_OR_END, 40);
  return found(db.DML_FIND_FIRST_OWNER("DSLINKS"), 6);
}

std::optional<Msg> IE_USAGE_CHECK(Database& db) {
  const auto owns = [&db](Database::Name sets) {
    return db.DML_FIND_FIRST_OF_MEMBER(sets) == DB_STATUS_OK;
  };
  if (owns("ACDITEMS,DSLINKS")) return Msg::NameHasParts;
  if (owns("RAWSYN,DSLINKS") || owns("RLNSYN,DSLINKS")) return Msg::NameUsedByRelation;
  if (owns("EDISYN,DSLINKS")) return Msg::NameUsedByEntity;
  return std::nullopt;
}

// The name must be found before the relations are tested, because those searches start from the
// current member of DSNAMES.
std::optional<Msg> IE_MERGE_CHECK(Database& db, std::string_view name) {
  if (CO_CHECK_REFERENCE(name)) return Msg::MergeTakesNamesOnly;
  if (!found(db.DML_FIND_BY_KEY("DSNAMES", name), 91)) return Msg::NoSuchItemName;
  if (found(db.DML_FIND_FIRST_OF_MEMBER("RAWSYN,DSNAMES"), 92) ||
      found(db.DML_FIND_FIRST_OF_MEMBER("RLNSYN,DSNAMES"), 93)) {
    return Msg::RelationForbidsMerge;
  }
  return std::nullopt;
}

std::optional<Msg> checkNameToMerge(Database& db, std::string_view name) {
  if (const std::optional<Msg> error = IE_MERGE_CHECK(db, name)) return error;
  // A merge moves the name's links to entities and composites but not its own parts, so a name
  // that has some is refused.
  if (found(db.DML_FIND_FIRST_OF_MEMBER("ACDITEMS,DSNAMES"), 94)) return Msg::NameHasParts;
  return std::nullopt;
}

// Both names must exist and differ, or the name to keep would itself be erased. The merged name is
// found second because moveEntityLinks starts from the run unit.
void IE_MOVE_USES(Database& db, std::string_view merged, std::string_view kept,
                  std::string_view today) {
  DBCHECKX(db.DML_FIND_BY_KEY("DSNAMES", kept), OK, 64);
  DBCHECKX(db.DML_SAVE_RUN_UNIT(KEPT_SLOT), OK, 65);
  DBCHECKX(db.DML_FIND_BY_KEY("DSNAMES", merged), OK, 66);
  DBCHECKX(db.DML_SAVE_RUN_UNIT(MERGED_SLOT), OK, 67);
  moveEntityLinks(db, kept);
  movePartMemberships(db, kept);
  eraseMergedName(db, today);
  // Erasing left the merged name's data item current in DSLINKS, so the kept name is made current
  // again before its item is stamped.
  DBCHECKX(db.DML_MEMBER_FROM_SLOT("DSLINKS", KEPT_SLOT), OK, 65);
  DBCHECKX(db.DML_PUT_OWNER_ITEM("DIAMEND,DSLINKS", today), OK, 90);
}

}  // namespace talmerion::itemedit
