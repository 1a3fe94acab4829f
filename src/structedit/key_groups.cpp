/*
 * Checks and carries out the two group commands on a range of links. Both entry points scan the
 * range into RangeFacts and put these to the same refusal test; the scan and the test only read,
 * so a refused command has written nothing. An accepted command rewrites EDCOMP link by link and
 * keeps the bits of ENEDCOMP in step with it. These helpers move the current member of EDIORDER,
 * so each edit finds its own start again and the command ends by returning to the link in
 * LINK_SLOT.
 */
#include "structedit/key_groups.h"

#include "messages/msg.h"
#include "services/repository_access.h"
#include "structedit/currency.h"

namespace talmerion::structedit {
namespace {

struct RangeFacts {
  std::optional<Msg> fault;  // rules out both commands
  int count = 1;             // links in the range
  char group = NO_GROUP;     // the first group met in it
  int members = 0;           // its links that are in that group
  char before = NO_GROUP;    // the groups of the links on either side
  char after = NO_GROUP;

  void noteGroup(char groupOfLink) {
    // Links without a group are passed over, so a range may mix them with links of one group.
    if (groupOfLink == NO_GROUP) return;
    if (group == NO_GROUP) group = groupOfLink;
    if (groupOfLink == group) {
      ++members;
    } else {
      fault = Msg::RangeHoldsTwoGroups;
    }
  }
};

// Takes thirteen call sites.
RangeFacts scanRange(Database& db, const LinkRange& range, CALL_SITE_NUMBER site) {
  RangeFacts facts;
  goToLink(db, range.first, site);
  facts.before = groupOfPrior(db, site + 2, site + 3);
  // Undoes the step back, so that the first link itself is read. It has to succeed even when the
  // range begins the set.
  DBCHECKX(db.DML_FIND_NEXT("EDIORDER"), OK, site + 4);
  facts.noteGroup(currentGroup(db, site + 5));
  const char keyFlag = currentKeyFlag(db, site + 6);

  // Compares sequence numbers, so a range of one link skips the loop and keeps the count of 1. If
  // the last link lies before the first, the walk runs off the end of the set, and the fault
  // replaces all facts gathered so far.
  for (Reference at = range.first; at != range.last; at = currentSequence(db, site + 10)) {
    if (!found(db.DML_FIND_NEXT("EDIORDER"), site + 7)) return {.fault = Msg::RangeBackwards};
    ++facts.count;
    facts.noteGroup(currentGroup(db, site + 8));
    if (currentKeyFlag(db, site + 9) != keyFlag) facts.fault = Msg::RangeCrossesKeyEnd;
  }
  facts.after = groupOfNext(db, site + 11, site + 12);
  return facts;
}

std::uint16_t groupsUsed(Database& db, CALL_SITE_NUMBER site) {
  return DBCHECKX(db.DML_GET_OWNER_ITEM<std::uint16_t>("ENEDCOMP,EDIORDER"), OK, site);
}

void putGroupsUsed(Database& db, int used, CALL_SITE_NUMBER site) {
  DBCHECKX(db.DML_PUT_OWNER_ITEM("ENEDCOMP,EDIORDER", static_cast<std::uint16_t>(used)), OK, site);
}

// NO_GROUP when all nine are in use.
char LDS_FREE_GROUP(Database& db) { return lowestFreeGroup(groupsUsed(db, 121)); }

void LDS_MARK_GROUP(Database& db, char group) {
  putGroupsUsed(db, groupsUsed(db, 122) | groupBit(group), 123);
}

void LDS_UNMARK_GROUP(Database& db, char group) {
  putGroupsUsed(db, groupsUsed(db, 124) & ~groupBit(group), 125);
}

// Counts over the whole entity, not just the range, and moves the position in the set.
int LDS_COUNT_GROUP(Database& db, char group) {
  if (!found(db.DML_FIND_FIRST_EQUAL("EDCOMP,EDIORDER", group), 126)) return 0;
  int count = 1;
  while (found(db.DML_FIND_NEXT_EQUAL("EDCOMP,EDIORDER", group), 127)) ++count;
  return count;
}

void putGroup(Database& db, char group, CALL_SITE_NUMBER site) {
  DBCHECKX(db.DML_PUT_MEMBER_ITEM("EDCOMP,EDIORDER", group), OK, site);
}

// Ends on the last link of the range.
void LDS_SET_GROUP_RANGE(Database& db, const LinkRange& range, char group) {
  // Takes sites 128 and 129, which is why the next one is 130.
  goToLink(db, range.first, 128);
  putGroup(db, group, 130);
  for (Reference at = range.first; at != range.last; at = currentSequence(db, 133)) {
    DBCHECKX(db.DML_FIND_NEXT("EDIORDER"), OK, 131);
    putGroup(db, group, 132);
  }
}

std::optional<Msg> refusal(Database& db, Command command, const RangeFacts& facts) {
  if (facts.fault) return facts.fault;
  if (command == Command::MakeGroup) {
    if (facts.count == 1) return Msg::GroupOfOneItem;
    // A free character is needed only when the range holds no group that could be refitted.
    if (facts.group == NO_GROUP && LDS_FREE_GROUP(db) == NO_GROUP) return Msg::NoFreeGroup;
  } else if (facts.group != NO_GROUP) {
    // With three links in the group and two of them in the range, 3 - 2 = 1 would stay behind,
    // which is no group. Taking out all three leaves 0 and is allowed.
    if (LDS_COUNT_GROUP(db, facts.group) - facts.members == 1) return Msg::GroupLeftWithOneItem;
    // Taking the third of five grouped links leaves four, but in two separate runs with the same
    // character.
    if (facts.before == facts.group && facts.after == facts.group) return Msg::RangeSplitsGroup;
  }
  return std::nullopt;
}

void makeNewGroup(Database& db, const LinkRange& range) {
  const char group = LDS_FREE_GROUP(db);
  LDS_SET_GROUP_RANGE(db, range, group);
  LDS_MARK_GROUP(db, group);
}

// The group's links on either side of the range leave it.
void fitGroupToRange(Database& db, const LinkRange& range, char group) {
  // With group 1 on links 2 to 4 and a range of 3 to 6, link 2 is cleared and 3 to 6 are set. The
  // character stays in use, so ENEDCOMP needs no change.
  goToLink(db, range.first, 147);
  for (char met = groupOfPrior(db, 149, 152); met == group; met = groupOfPrior(db, 151, 152)) {
    putGroup(db, NO_GROUP, 150);
  }
  LDS_SET_GROUP_RANGE(db, range, group);
  // Relies on the call before it having ended on the last link of the range.
  for (char met = groupOfNext(db, 153, 156); met == group; met = groupOfNext(db, 155, 156)) {
    putGroup(db, NO_GROUP, 154);
  }
}

void dissolve(Database& db, const LinkRange& range, char group) {
  LDS_SET_GROUP_RANGE(db, range, NO_GROUP);
  // The character becomes free only when no link of the entity carries it; a group that was merely
  // shortened keeps its bit.
  if (LDS_COUNT_GROUP(db, group) == 0) LDS_UNMARK_GROUP(db, group);
}

}  // namespace

std::optional<Msg> LDS_CHECK_RANGE(Database& db, Command command, const LinkRange& range) {
  return refusal(db, command, scanRange(db, range, 49));
}

void LDS_GROUP_COMMAND(Services& services, Command command, const LinkRange& range) {
  Database& db = services.db;
  const RangeFacts facts = scanRange(db, range, 134);
  if (refusal(db, command, facts)) return;

  // Dissolving a range without a group passes the test but changes nothing, so the entity is not
  // stamped.
  if (facts.group != NO_GROUP) {
    (command == Command::MakeGroup ? fitGroupToRange : dissolve)(db, range, facts.group);
    LDS_STAMP_ENTITY(services);
  } else if (command == Command::MakeGroup) {
    makeNewGroup(db, range);
    LDS_STAMP_ENTITY(services);
  }
  DBCHECKX(db.DML_MEMBER_FROM_SLOT("EDIORDER", LINK_SLOT), OK, 157);
}

}  // namespace talmerion::structedit
