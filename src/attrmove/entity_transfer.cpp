/*
 * Copies one entity's volumes, items and description to another within one unit of work. Items are
 * first read into memory, then stripped of keys that cannot follow, marked as duplicates and
 * sorted into groups, and only then appended. Reading and writing share the database's current
 * positions, so each phase enters the entity it needs anew. If the groups run out, the items
 * appended so far are removed again.
 */
#include "attrmove/entity_transfer.h"

#include <set>
#include <utility>

#include "schema/system.h"

namespace talmerion::attrmove {

using enum TRANSFER_EXCEPTION;

void EntityTransfer::ATTR_TRANSFER_ENTITY() {
  screen_.show(ScreenMsg::Working);
  UnitOfWork work(db_);
  copyVolumetrics();
  // When the groups run out the count is 0 as well, so the description stays behind, while the
  // volumes copied above are kept.
  if (transferItems() > 0) {
    if (enterDescription(context_.destination)) {
      report_.ATTR_REPORT_EXCEPTION(DescriptionExists);
    } else {
      ATTR_COPY_DESCRIPTION();
    }
  }
  work.complete();
  screen_.show(ScreenMsg::WorkDone);
}

void EntityTransfer::copyVolumetrics() {
  enterEntity(db_, context_.source);
  const auto source = required(db_.DML_GET_RUN_UNIT<ENTITY>());
  enterEntity(db_, context_.destination);
  // The destination's own record is read and written back, so the fields not assigned here keep
  // their values.
  auto entity = required(db_.DML_GET_RUN_UNIT<ENTITY>());
  entity.ENLENGTH = source.ENLENGTH;
  entity.ENVOLPER = source.ENVOLPER;
  entity.ENINS = source.ENINS;
  entity.ENAMEND = source.ENAMEND;
  entity.ENDELETE = source.ENDELETE;
  entity.ENRECS = source.ENRECS;
  required(db_.DML_PUT_RUN_UNIT(entity));
}

std::vector<EntityTransfer::Item> EntityTransfer::itemsOf(const Side& side) {
  std::vector<Item> items;
  enterEntity(db_, side);
  for (bool more = found(db_.DML_FIND_FIRST_OF_MEMBER("EDIORDER,ENTREFS")); more;
       more = found(db_.DML_FIND_NEXT("EDIORDER"))) {
    // The walk follows EDIORDER, but the name belongs to the owner of EDISYN, which must be moved
    // to the same link first.
    alignMember(db_, "EDISYN", "EDIORDER");
    items.push_back(
        {ownerItem(db_, "DSNAME", "EDISYN"), required(db_.DML_GET_MEMBER<EDIXR>("EDIORDER"))});
  }
  return items;
}

std::string EntityTransfer::ATTR_ITEM_NAME(const Item& item) {
  return Name(nameWithRole(item.name, item.link.EDROLE)).str();
}

// Returns the number of items that the destination has gained.
int EntityTransfer::transferItems() {
  const std::vector<Item> present = itemsOf(context_.destination);
  std::vector<Item> offered = itemsOf(context_.source);
  std::span<Item> items = offered;

  // A key leads its entity's items, so it cannot follow those that are there.
  while (!present.empty() && !items.empty() && items.front().link.EDKEY == YES) {
    report_.ATTR_REPORT_EXCEPTION(KeyItem, ATTR_ITEM_NAME(items.front()));
    items = items.subspan(1);
  }
  // Duplicates must be known before the groups are settled, as only arriving items count towards a
  // group.
  markDuplicates(items, present);
  settleGroups(items);
  return append(items);
}

// An item that the source holds twice arrives once.
void EntityTransfer::markDuplicates(std::span<Item> items, std::span<const Item> present) {
  std::set<std::pair<std::string, std::string>> taken;
  // Name and role together identify an item, so the same name in another role is no duplicate.
  for (const Item& item : present) taken.emplace(item.name, item.link.EDROLE.str());
  for (Item& item : items) {
    item.isDuplicate = !taken.emplace(item.name, item.link.EDROLE.str()).second;
  }
}

// Each run of one source group becomes a group of its own, if at least two of its items arrive.
void EntityTransfer::settleGroups(std::span<Item> items) {
  // Of a group of three with one duplicate, two arrive and the first of them opens a new group.
  // With two duplicates, the single item left loses its group.
  while (!items.empty()) {
    const char group = items.front().link.EDCOMP;
    std::vector<Item*> arriving;
    for (; !items.empty() && items.front().link.EDCOMP == group; items = items.subspan(1)) {
      if (!items.front().isDuplicate) arriving.push_back(&items.front());
    }
    if (arriving.size() == 1) arriving.front()->link.EDCOMP = NO_GROUP;
    if (arriving.size() > 1) arriving.front()->opensGroup = group != NO_GROUP;
  }
}

int EntityTransfer::append(std::span<const Item> items) {
  enterEntity(db_, context_.destination);
  // Group marks are kept in the current member of ENTITIES, so it must be the destination entity
  // before a group is taken.
  alignMember(db_, "ENTITIES", "ENTREFS");
  // Both sets may be empty. The finds serve to make the destination entity their owner, which
  // storing relies on.
  found(db_.DML_FIND_FIRST_OF_MEMBER("EDIORDER,ENTREFS"));
  found(db_.DML_FIND_FIRST_OF_MEMBER("EDINUM,ENTREFS"));

  int created = 0;
  char group = NO_GROUP;
  for (const Item& item : items) {
    if (item.isDuplicate) {
      report_.ATTR_REPORT_EXCEPTION(ItemExists, ATTR_ITEM_NAME(item));
      continue;
    }
    if (item.opensGroup) group = ATTR_NEW_GROUP();
    if (item.opensGroup && group == NO_GROUP) {
      removeLast(created);
      report_.ATTR_REPORT_EXCEPTION(TooManyGroups);
      return 0;
    }
    EDIXR link = item.link;
    // The source's group code may be in use here already, so the item gets the code taken when its
    // run was opened.
    if (link.EDCOMP != NO_GROUP) link.EDCOMP = group;
    store(item.name, link);
    ++created;
  }
  return created;
}

// As the last item of the owner of EDIORDER and EDINUM.
void EntityTransfer::store(const std::string& name, EDIXR link) {
  required(db_.DML_FIND_BY_KEY("DSNAMES", name));
  // The source entity already links to this item, so EDISYN has at least one member.
  required(db_.DML_FIND_FIRST_OF_MEMBER("EDISYN,DSNAMES"));
  link.EDREF = earlier::CO_NEXTREF(db_, "EDINUM", "EDREF");
  // Finds nothing when the destination has no items yet, which is no error.
  found(db_.DML_FIND_LAST("EDIORDER"));
  required(db_.DML_CREATE_RECORD("EDIXR", link));
}

void EntityTransfer::removeLast(int count) {
  for (; count > 0; --count) {
    required(db_.DML_FIND_LAST("EDIORDER"));
    // The code is read before its link is deleted. Several items of one group clear the same bit,
    // which does no harm.
    ATTR_FREE_GROUP(memberItem<char>(db_, "EDCOMP", "EDIORDER"));
    found(db_.DML_DELETE_MEMBER("EDIORDER"));
  }
}

char EntityTransfer::ATTR_NEW_GROUP() {
  const char group = lowestFreeGroup(memberItem<std::uint16_t>(db_, "ENEDCOMP", "ENTITIES"));
  ATTR_TAKE_GROUP(group);
  return group;
}

void EntityTransfer::ATTR_MARK_GROUP(char group, bool inUse) {
  if (!isGroup(group)) return;
  const int used = memberItem<std::uint16_t>(db_, "ENEDCOMP", "ENTITIES");
  const int bit = groupBit(group);
  // With 0101 in use and bit 0010, taking the group gives 0111 and freeing it gives 0101 again.
  required(db_.DML_PUT_MEMBER_ITEM("ENEDCOMP,ENTITIES", inUse ? used | bit : used & ~bit));
}

// Makes the entity the owner of DESCRIPS. False when it has no description.
bool EntityTransfer::enterDescription(const Side& side) {
  enterEntity(db_, side);
  return found(db_.DML_FIND_FIRST_OF_MEMBER("DESCRIPS,ENTREFS"));
}

void EntityTransfer::ATTR_COPY_DESCRIPTION() {
  std::vector<DESCLINE> lines;
  // All lines are read before any is written, since both entities are reached through the same
  // position in DESCRIPS.
  for (bool more = enterDescription(context_.source); more;
       more = found(db_.DML_FIND_NEXT("DESCRIPS"))) {
    lines.push_back(required(db_.DML_GET_MEMBER<DESCLINE>("DESCRIPS")));
  }
  // Known to find no lines; it is called to make the destination the owner that the new lines are
  // connected to.
  enterDescription(context_.destination);
  for (const DESCLINE& line : lines) {
    required(db_.DML_CREATE_RECORD("DESCLINE", line));
    required(db_.DML_CONNECT("DESCRIPS"));
  }
}

}  // namespace talmerion::attrmove
