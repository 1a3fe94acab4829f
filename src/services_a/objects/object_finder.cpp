#include "services_a/objects/object_finder.h"

#include <array>
#include <string>

#include "services_a/objects/field_list.h"
#include "services_a/objects/navigation.h"

namespace talmerion::earlier {
namespace {

using enum OBJECT_KIND;

struct KindSets {
  OBJECT_KIND kind;
  std::string_view byReference;
  std::string_view byName;
};

constexpr std::array<KindSets, 7> KIND_SETS = {{
    {Relation, "RLNREFS", "RLNTYPE"},
    {Entity, "ENTREFS", "ENTITIES"},
    {EntityItem, "EDINUM", ""},
    {Relationship, "RELREFS", "RELNAMES"},
    {DataItem, "DIREFS", ""},
    {DataItemName, "", "DSNAMES"},
    {Diagram, "", "LDSDIAGS"},
}};

// Sets that hold the same records in two orders.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> SISTERS = {{
    {"RLNREFS", "RLNTYPE"},
    {"ENTREFS", "ENTITIES"},
    {"RELREFS", "RELNAMES"},
    {"EDIORDER", "EDINUM"},
    {"DSLINKS", "DSNAMES"},
}};

// Sorts after every character of a name.
constexpr char BEYOND_NAMES = '\x7F';

constexpr int FIELD_POSITION = 1;

std::optional<std::string_view> sisterOf(std::string_view set) {
  for (const auto& [one, other] : SISTERS) {
    if (set == one) return other;
    if (set == other) return one;
  }
  return std::nullopt;
}

bool isOneRelationSet(const Walk& walk) {
  return walk.kind == Relation && walk.keyPrefix != NO_PREFIX;
}

// The relations of all relation sets, sorted by relation set first and then by name.
constexpr std::string_view ALL_RELATIONS = "RLNTYPE";

// Such a walk meets the names that it takes in one run for each relation set.
bool spansRelationSets(const Walk& walk) {
  return walk.kind == Relation && walk.keyPrefix == NO_PREFIX;
}

std::string nameKey(OBJECT_KIND kind, char keyPrefix, std::string_view name) {
  return std::string(kind == Relation ? 1 : 0, keyPrefix).append(name);
}

}  // namespace

std::optional<std::string_view> AC_KIND_SET(OBJECT_KIND kind, Order order) {
  for (const KindSets& sets : KIND_SETS) {
    const std::string_view set = order == Order::ByReference ? sets.byReference : sets.byName;
    if (sets.kind == kind && !set.empty()) return set;
  }
  return std::nullopt;
}

DbStatus ObjectFinder::AC_FIND_OBJECT(OBJECT_KIND kind, char keyPrefix, std::string_view key) {
  const std::optional<Reference> reference = CO_CHECK_REFERENCE(key);
  return reference ? find(kind, keyPrefix, Order::ByReference, *reference)
                   : find(kind, keyPrefix, Order::ByName, key);
}

DbStatus ObjectFinder::find(OBJECT_KIND kind, char keyPrefix, Order order, std::string_view key) {
  const bool byName = order == Order::ByName;
  if (kind == RelationField) return byName ? findField(key) : fields_.RF_FIND_FIELD_BY_REF(key);
  if (kind == EntityItem && byName) return statusOf(findEntityItem(key));

  const std::optional<std::string_view> set = AC_KIND_SET(kind, order);
  if (!set) return AC_STATUS_NO_SET;
  const bool needsOwner = *set == "ENTITIES" || *set == "RELNAMES" || *set == "EDINUM";
  if (needsOwner && !found(db_.DML_TEST_OWNER(*set))) return DB_STATUS_NO_OWNER;

  const bool isThere =
      found(db_.DML_FIND_BY_KEY(*set, byName ? nameKey(kind, keyPrefix, key) : key));
  AC_SYNC_ORDER(*set);
  return statusOf(isThere);
}

DbStatus ObjectFinder::findField(std::string_view name) {
  DbStatus status = fields_.RF_STEP_FIELD(Move::First).status;
  while (status == DB_STATUS_OK && fields_.RF_GET_FIELD().value.name != name) {
    status = fields_.RF_FIND_FIELD(name, Direction::Forward);
  }
  return status;
}

bool ObjectFinder::findEntityItem(std::string_view nameWithRole) {
  const bool isThere = findLink(nameWithRole);
  for (const std::string_view set : {"EDIORDER", "EDINUM"}) {
    if (isThere) {
      alignMember(db_, set, "$SYSSET");
    } else {
      found(db_.DML_CLEAR_MEMBER(set));
    }
  }
  return isThere;
}

// Leaves the current entity's link to the name, in that role, as the current member of $SYSSET.
bool ObjectFinder::findLink(std::string_view nameWithRole) {
  constexpr CURRENCY_SLOT ENTITY_SLOT = 1;
  constexpr CURRENCY_SLOT NAME_SLOT = 2;
  const auto [name, role] = CO_SPLIT_ROLE(nameWithRole);

  required(db_.DML_FIND_CURRENT("ENTITIES"));
  if (!found(db_.DML_FIND_FIRST_OF_MEMBER("EDIORDER,ENTITIES"))) return false;
  if (!found(db_.DML_FIND_BY_KEY("DSNAMES", name))) return false;
  required(db_.DML_SAVE_OWNER("EDIORDER", ENTITY_SLOT));
  if (!found(db_.DML_FIND_FIRST_OF_MEMBER("EDISYN,DSNAMES"))) return false;
  required(db_.DML_SAVE_OWNER("EDISYN", NAME_SLOT));
  return found(db_.DML_INTERSECT_SETS("EDIORDER,EDISYN,$SYSSET")) &&
         found(db_.DML_FIND_FIRST_EQUAL("EDROLE,$SYSSET", role));
}

DbStatus ObjectFinder::AC_OBJECT_EXISTS(OBJECT_KIND kind, char keyPrefix, std::string_view key) {
  if (kind != RelationField) {
    const CurrencySnapshot positions(db_);
    return AC_FIND_OBJECT(kind, keyPrefix, key);
  }
  required(fields_.RF_SAVE_POSITION(FIELD_POSITION));
  const DbStatus status = AC_FIND_OBJECT(kind, keyPrefix, key);
  found(fields_.RF_RESTORE_POSITION(FIELD_POSITION));
  return status;
}

DbStatus ObjectFinder::AC_STEP_OBJECT(const Walk& walk, Move move, std::string_view currentKey) {
  const bool byName = walk.order == Order::ByName;
  if (walk.kind == RelationField) return stepField(walk, move, currentKey);
  if (walk.kind == DataItemName && !byName) {
    const DbStatus status = stepSynonym(move, currentKey);
    AC_SYNC_ORDER("DSLINKS");
    return status;
  }
  std::optional<std::string_view> set = AC_KIND_SET(walk.kind, walk.order);
  if (!set) return AC_STATUS_NO_SET;

  const std::optional<Reference> reference = CO_CHECK_REFERENCE(currentKey);
  const std::string_view referenceKey = reference ? reference->view() : currentKey;
  bool reached = false;
  if (byName) {
    reached = AC_STEP_BY_NAME(walk, *set, move, currentKey);
  } else if (walk.kind == EntityItem) {
    reached = stepEntityItem(move, referenceKey);
    set = "EDIORDER";
  } else {
    reached = stepByReference(*set, move, referenceKey);
  }
  AC_SYNC_ORDER(*set);
  return statusOf(reached);
}

DbStatus ObjectFinder::stepField(const Walk& walk, Move move, std::string_view key) {
  if (!isStart(move)) {
    const DbStatus status = walk.order == Order::ByName
                                ? findField(key)
                                : AC_FIND_OBJECT(RelationField, NO_PREFIX, key);
    if (status != DB_STATUS_OK) return DB_STATUS_NO_CURRENT;
  }
  return fields_.RF_STEP_FIELD(move).status;
}

DbStatus ObjectFinder::stepSynonym(Move move, std::string_view name) {
  const DbStatus status =
      CO_CHECK_STATUS(findMember(db_, "DSLINKS", isStart(move) ? move : Move::First),
                      OK_OR_END | BYTE_SET{DB_STATUS_NO_OWNER});
  if (isStart(move) || status != DB_STATUS_OK) return status;
  if (!found(db_.DML_FIND_FIRST_EQUAL("DSNAME,DSLINKS", name))) return DB_STATUS_NO_CURRENT;
  return statusOf(found(findMember(db_, "DSLINKS", move)));
}

// Items are known by their references, but follow each other in the entity's own order.
bool ObjectFinder::stepEntityItem(Move move, std::string_view reference) {
  if (!isStart(move)) {
    if (!found(db_.DML_FIND_BY_KEY("EDINUM", reference))) {
      required(db_.DML_CLEAR_MEMBER("EDIORDER"));
      return false;
    }
    alignMember(db_, "EDIORDER", "EDINUM");
  }
  return found(findMember(db_, "EDIORDER", move));
}

bool ObjectFinder::stepByReference(std::string_view set, Move move, std::string_view reference) {
  // When the object has gone, the set's current member stands in for the one after it.
  if (!isStart(move) && !found(db_.DML_FIND_BY_KEY(set, reference)) && move == Move::Next) {
    return found(db_.DML_FIND_CURRENT(set));
  }
  return found(findMember(db_, set, move));
}

bool ObjectFinder::AC_STEP_BY_NAME(const Walk& walk, std::string_view set, Move move,
                                   std::string_view name) {
  const bool reached = spansRelationSets(walk) ? reachAmongAllRelations(move, name)
                                               : reachByKey(walk, set, move, name);
  return settle(walk, set, directionOf(move), reached);
}

// A search that finds nothing leaves no current member, and "prior" is then the set's last.
bool ObjectFinder::reachByKey(const Walk& walk, std::string_view set, Move move,
                              std::string_view name) {
  std::string key = nameKey(walk.kind, walk.keyPrefix, isStart(move) ? walk.startName : name);
  if (move == Move::Last) key += BEYOND_NAMES;
  const bool onKey = move != Move::Next && found(db_.DML_FIND_BY_KEY(set, key));
  const bool reached = onKey || found(db_.DML_FIND_NEXT_AFTER_KEY(set, key));
  return directionOf(move) == Direction::Forward ? reached : found(db_.DML_FIND_PRIOR(set));
}

bool ObjectFinder::reachAmongAllRelations(Move move, std::string_view name) {
  const bool placed =
      isStart(move) ||
      (found(db_.DML_FIND_CURRENT(ALL_RELATIONS)) && memberName(db_, ALL_RELATIONS) == name) ||
      findRelationNamed(name);
  return placed && found(findMember(db_, ALL_RELATIONS, move));
}

// Two relation sets may hold the same name; the current relation is meant if it has that name, and
// otherwise the one in the first set.
bool ObjectFinder::findRelationNamed(std::string_view name) {
  for (bool more = found(db_.DML_FIND_FIRST(ALL_RELATIONS)); more;) {
    const std::string setKey = relationSetKey();
    if (found(db_.DML_FIND_BY_KEY(ALL_RELATIONS, setKey + std::string(name)))) return true;
    more = found(db_.DML_FIND_NEXT_AFTER_KEY(ALL_RELATIONS, setKey + BEYOND_NAMES));
  }
  return false;
}

// Of the current relation, the key that comes before every name of its relation set.
std::string ObjectFinder::relationSetKey() {
  return std::string(1, memberItem<char>(db_, "RLNSET", ALL_RELATIONS));
}

// The names that begin with the start name stand in one run in each relation set. From a relation
// outside the runs, the search goes by key to the run of its set, or past its set to the next one.
bool ObjectFinder::reachRunOfStartName(const Walk& walk, Direction direction) {
  while (!AC_MATCH_CURRENT(walk, ALL_RELATIONS)) {
    const std::string setKey = relationSetKey();
    const std::string runKey = setKey + walk.startName;
    const bool beforeRun = memberName(db_, ALL_RELATIONS) < walk.startName;
    if (direction == Direction::Forward) {
      const bool onRun = beforeRun && found(db_.DML_FIND_BY_KEY(ALL_RELATIONS, runKey));
      const std::string after = beforeRun ? runKey : setKey + BEYOND_NAMES;
      if (!onRun && !found(db_.DML_FIND_NEXT_AFTER_KEY(ALL_RELATIONS, after))) return false;
    } else {
      // Without a member after the key, "prior" is the last of all.
      found(db_.DML_FIND_NEXT_AFTER_KEY(ALL_RELATIONS, beforeRun ? setKey : runKey + BEYOND_NAMES));
      if (!found(db_.DML_FIND_PRIOR(ALL_RELATIONS))) return false;
    }
  }
  return true;
}

// Ends a step in name order on a member that belongs to the walk, or on none.
bool ObjectFinder::settle(const Walk& walk, std::string_view set, Direction direction,
                          bool reached) {
  if (reached && spansRelationSets(walk)) reached = reachRunOfStartName(walk, direction);
  if (reached && AC_MATCH_CURRENT(walk, set)) return true;
  required(db_.DML_CLEAR_MEMBER(set));
  return false;
}

bool ObjectFinder::AC_MATCH_CURRENT(const Walk& walk, std::string_view set) {
  return memberName(db_, set).starts_with(walk.startName) &&
         (!isOneRelationSet(walk) || memberItem<char>(db_, "RLNSET", set) == walk.keyPrefix);
}

DbStatus ObjectFinder::AC_STEP_ON(const Walk& walk, Direction direction) {
  const bool byName = walk.order == Order::ByName;
  if (walk.kind == RelationField) {
    return statusOf(found(fields_.RF_STEP_FIELD(onward(direction)).status));
  }
  std::optional<std::string_view> set = AC_KIND_SET(walk.kind, walk.order);
  if (walk.kind == DataItemName && !byName) set = "DSLINKS";
  if (walk.kind == EntityItem) set = "EDIORDER";
  if (!set) return AC_STATUS_NO_SET;

  bool reached = found(findMember(db_, *set, onward(direction)));
  // An entity item has no name of its own to test.
  if (byName && walk.kind != EntityItem) reached = settle(walk, *set, direction, reached);
  AC_SYNC_ORDER(*set);
  return statusOf(reached);
}

void ObjectFinder::AC_SYNC_ORDER(std::string_view set) {
  const bool hasMember = found(db_.DML_FIND_CURRENT(set));
  const std::optional<std::string_view> sister = sisterOf(set);
  if (!sister) return;
  const bool isEntityItem = set == "EDIORDER" || set == "EDINUM";
  if (!hasMember) {
    required(db_.DML_CLEAR_MEMBER(*sister));
    if (isEntityItem) required(db_.DML_CLEAR_MEMBER("EDISYN"));
    return;
  }
  found(db_.DML_MEMBER_FROM_MEMBER(CO_NAME_PAIR(*sister, set)));
  if (set == "DSNAMES") required(db_.DML_MEMBER_FROM_OWNER("DIREFS,DSLINKS"));
  if (isEntityItem) alignMember(db_, "EDISYN", "EDIORDER");
}

}  // namespace talmerion::earlier
