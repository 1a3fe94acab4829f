/*
 * Carries out record and set operations on one open repository and remembers where the caller
 * stands: the current record, each set's current owner and member, and numbered slots. Row changes
 * go to the table of the record's type, membership changes to the links of the set, and both run
 * on the connection of the same repository file. Changes first check that the file is writable.
 * Units nest: the outermost is the file's transaction, inner ones are savepoints, and abandoning
 * one restores the remembered position too.
 */
#include "platform/database/session.h"

#include <algorithm>

namespace talmerion::database {
namespace {

RecordId needed(RecordId record, DbStatus whenMissing) {
  if (record == NO_RECORD) throw Failure{whenMissing};
  return record;
}

}  // namespace

Session::Session(const Catalog& catalog, const std::filesystem::path& file, bool writable)
    : catalog_(catalog), file_(catalog, file, writable) {
  // The links built below keep addresses of elements of tables_, so it must be filled first, in
  // catalog order, and never reallocate afterwards.
  tables_.reserve(catalog.records().size());
  for (const RecordType& type : catalog.records()) tables_.emplace_back(file_.connection(), type);
  links_.reserve(catalog.sets().size());
  for (const SetType& set : catalog.sets()) {
    links_.emplace_back(file_.connection(), set,
                        set.isScratch() ? nullptr : &tables_[set.member->index]);
    currency_.sets.push_back({.owner = set.isSystem() ? SYSTEM_OWNER : NO_RECORD});
  }
}

// The scratch set has no member type of its own; it takes that of its last filling.
const RecordType* Session::memberType(const SetType& set) const {
  return set.isScratch() ? scratchType_ : set.member;
}

RecordId& Session::slot(CURRENCY_SLOT number) {
  // Slots count from 1, so slot 1 is element 0; 0 and anything above LAST_CURRENCY_SLOT are
  // refused.
  if (number < 1 || number > LAST_CURRENCY_SLOT) throw Failure{DB_STATUS_BAD_SLOT};
  return currency_.slots[number - 1];
}

RecordId Session::runUnit() const { return needed(currency_.runUnit, DB_STATUS_NO_CURRENT); }

RecordId Session::member(const SetType& set) {
  return needed(current(set).member, DB_STATUS_NO_CURRENT);
}

RecordId Session::owner(const SetType& set) {
  return needed(current(set).owner, DB_STATUS_NO_OWNER);
}

RecordId Session::inSlot(CURRENCY_SLOT number) {
  return needed(slot(number), DB_STATUS_NO_CURRENT);
}

void Session::checkOwner(const SetType& set, RecordId record) const {
  if (std::ranges::count(set.owners, &catalog_.typeOf(record)) == 0) {
    throw Failure{DB_STATUS_WRONG_TYPE};
  }
}

void Session::checkMember(const SetType& set, RecordId record) const {
  if (&catalog_.typeOf(record) != memberType(set)) throw Failure{DB_STATUS_WRONG_TYPE};
}

// A search that finds nothing clears the set's current member but leaves the run unit where it
// was.
DbStatus Session::arriveAtMember(const SetType& set, RecordId member) {
  current(set).member = member;
  if (member == NO_RECORD) return DB_STATUS_NOT_FOUND;
  currency_.runUnit = member;
  return DB_STATUS_OK;
}

DbStatus Session::arriveAtOwner(const SetType& set, RecordId owner) {
  if (!set.isSystem()) current(set).owner = owner;
  if (owner == NO_RECORD) return DB_STATUS_NOT_FOUND;
  // The owner of a system set is no record, so the run unit becomes the set's current member
  // instead.
  currency_.runUnit = set.isSystem() ? current(set).member : owner;
  return DB_STATUS_OK;
}

void Session::write(RecordId record, const char* bytes) {
  checkWritable();
  table(record).update(record, bytes);
  forgetKeys(record);
}

void Session::write(RecordId record, const Item& item, ItemValue value) {
  checkWritable();
  table(record).update(record, item, value);
  forgetKeys(record);
}

void Session::create(const RecordType& type, const char* bytes) {
  checkWritable();
  placements_.clear();
  // Every owner is looked up before the insert, so a set without a current owner fails the call
  // while no row exists yet.
  for (const SetType* set : type.automaticSets)
    placements_.push_back(placeUnder(*set, owner(*set)));
  // The type's index is the remainder: serial 5 and index 2 give 5 * MAX_RECORD_TYPES + 2. Two
  // types thus never share an identity.
  const RecordId record = file_.nextSerial() * MAX_RECORD_TYPES + static_cast<RecordId>(type.index);
  tables_[type.index].insert(record, bytes, placements_);

  ownsNothing_ = record;
  currency_.runUnit = record;
  for (std::size_t i = 0; i < placements_.size(); ++i) {
    const SetType& set = *type.automaticSets[i];
    links(set).noteCreated(record, placements_[i], bytes);
    current(set).member = record;
  }
}

// Members that the record owns are only unlinked, not erased. Every current position that names
// the record is cleared, so that later calls fail with a status instead of reaching a missing row.
void Session::erase(RecordId record) {
  checkWritable();
  const RecordType& type = catalog_.typeOf(record);
  const auto leave = [&](const SetType& set) {
    links(set).dropMember(record);
    if (current(set).member == record) current(set).member = NO_RECORD;
  };
  for (const SetType* set : type.memberSets) leave(*set);
  if (scratchType_ != nullptr) leave(catalog_.scratchSet());
  for (const SetType* set : type.ownedSets) {
    links(*set).unlinkMembersOf(record);
    if (current(*set).owner == record) current(*set) = {};
  }
  table(record).erase(record);

  std::ranges::replace(currency_.slots, record, NO_RECORD);
  if (currency_.runUnit == record) currency_.runUnit = NO_RECORD;
}

void Session::connect(const SetType& set, RecordId owner, RecordId member) {
  checkWritable();
  // With a single owner, any existing owner counts; with many, only this very pair does. If member
  // 7 is under 5, connecting it to 5 again only makes the pair current, while 6 is refused unless
  // the set allows many owners.
  const RecordId present = !set.hasManyOwners() ? links(set).ownerAfter(member, NO_RECORD)
                           : links(set).holds(owner, member) ? owner
                                                             : NO_RECORD;
  if (present == NO_RECORD) {
    links(set).link(member, placeUnder(set, owner));
  } else if (present != owner) {
    throw Failure{DB_STATUS_OTHER_OWNER};
  }
  current(set) = {owner, member};
}

void Session::disconnect(const SetType& set, RecordId owner, RecordId member) {
  checkWritable();
  links(set).unlink(owner, member);
}

void Session::fillScratchSet(const RecordType* type, const std::vector<RecordId>& members) {
  const SetType& scratch = catalog_.scratchSet();
  links(scratch).unlinkMembersOf(SYSTEM_OWNER);
  // Whatever joins later gets a serial number, and so stands behind these.
  auto position = -std::ssize(members);
  // Three members get -3, -2 and -1, which keeps the order of the list.
  for (const RecordId member : members) links(scratch).link(member, {SYSTEM_OWNER, position++});
  current(scratch).member = NO_RECORD;
  scratchType_ = type;
}

void Session::commit() {
  // Inside a unit nothing is stored yet, since a commit would end the transaction that abandonUnit
  // has to roll back.
  if (unitStarts_.empty()) file_.commit();
}

// The outermost unit is the transaction itself, which spares its changes a second journal.
void Session::beginUnit() {
  if (unitStarts_.empty()) {
    // Stores earlier work first, or abandoning the unit would undo that as well.
    file_.commit();
    file_.enlargeCache();
  } else {
    file_.connection().execute("SAVEPOINT unit");
  }
  unitStarts_.push_back({currency_, scratchType_});
}

void Session::completeUnit() {
  unitStarts_.pop_back();
  if (unitStarts_.empty()) {
    file_.commit();
  } else {
    file_.connection().execute("RELEASE unit");
  }
}

// Needs an open unit. What tables and links remember may come from the changes being undone, so
// they forget it.
void Session::abandonUnit() {
  currency_ = std::move(unitStarts_.back().currency);
  scratchType_ = unitStarts_.back().scratchType;
  unitStarts_.pop_back();
  for (RecordTable& records : tables_) records.forget();
  for (SetLinks& set : links_) set.forget();
  if (unitStarts_.empty()) {
    file_.rollBack();
  } else {
    // ROLLBACK TO leaves the savepoint open, so it is released too. All levels share one name, and
    // SQLite takes the innermost.
    file_.connection().execute("ROLLBACK TO unit; RELEASE unit");
  }
}

// Serial numbers only grow, so either end of a set is reached without a search.
Placement Session::placeUnder(const SetType& set, RecordId owner) {
  if (owner == ownsNothing_) ownsNothing_ = NO_RECORD;
  switch (set.order) {
    case SetOrder::Last: return {owner, file_.nextSerial()};
    // Serials 7 and 8 become -7 and -8, so the newer member stands in front.
    case SetOrder::First: return {owner, -file_.nextSerial()};
    case SetOrder::AfterCurrent:
      return {owner, links(set).positionAfter(owner, current(set).member)};
    case SetOrder::Sorted: break;
  }
  return {owner, 0};
}

void Session::checkWritable() const {
  if (!file_.isWritable()) throw Failure{DB_STATUS_READ_ONLY};
}

// Only a sorted set's order depends on the member's items; elsewhere a changed item moves nothing.
void Session::forgetKeys(RecordId record) {
  for (const SetType* set : catalog_.typeOf(record).memberSets) {
    if (set->isSorted()) links(*set).forget();
  }
}

}  // namespace talmerion::database
