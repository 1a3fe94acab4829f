// The commands that read, write, create, link and erase records.

#include <cstring>

#include "base/text.h"
#include "platform/database/database.h"
#include "platform/database/session.h"

namespace talmerion {

using namespace database;

namespace {

constexpr int TYPE_NAME_WIDTH = 8;

// The set name is ignored for the run unit and may then be empty. Any role other than RunUnit and
// Member is treated as the owner.
RecordId recordIn(Session& session, Role role, std::string_view set) {
  if (role == Role::RunUnit) return session.runUnit();
  return role == Role::Member ? session.member(session.set(set)) : session.owner(session.set(set));
}

// Compares the program's C++ type with the one the catalog has for the record type. It returns the
// type so that the check can stand inside the expression that uses it.
const RecordType& checkLayout(const RecordType& type, const std::type_info& layout) {
  if (type.layout != layout) throw Failure{DB_STATUS_WRONG_TYPE};
  return type;
}

// `names` is "ITEM" for the run unit, else "ITEM,SET".
std::pair<RecordId, const Item&> itemIn(Session& session, Role role, std::string_view names) {
  // For the member or owner role, "NAME,ORDERS" gives the item NAME and the set ORDERS. For the
  // run unit the whole text is the item name and is not split.
  const auto [item, set] =
      role == Role::RunUnit ? std::pair(names, std::string_view()) : splitNames(names);
  const RecordId record = recordIn(session, role, set);
  // The type comes from the record itself, so the same item name can lead to different items as
  // the currency moves between record types.
  return {record, session.catalog().typeOf(record).itemNamed[item]};
}

// Text and numbers are not converted into each other: reading a number item as text, or the
// reverse, fails with DB_STATUS_BAD_VALUE.
ItemValue readItem(Session& session, Role role, std::string_view names, bool asNumber) {
  const auto [record, item] = itemIn(session, role, names);
  const ItemValue value = item.valueIn(session.read(record));
  if (value.isNumber() != asNumber) throw Failure{DB_STATUS_BAD_VALUE};
  return value;
}

DbStatus writeItem(const std::shared_ptr<Session>& open, Role role, std::string_view names,
                   ItemValue value) {
  return run(open, [&](Session& session) {
    const auto [record, item] = itemIn(session, role, names);
    session.write(record, item, value);
    return DB_STATUS_OK;
  });
}

// The current owner and member, for a command that parts them.
SetCurrency currentLink(Session& session, const SetType& set) {
  const SetCurrency link{session.owner(set), session.member(set)};
  // Owner and member are separate fields of the currency, so both can be set without being linked.
  // This check keeps the commands from parting a pair that does not exist.
  if (!session.links(set).holds(link.owner, link.member)) throw Failure{DB_STATUS_NO_CURRENT};
  return link;
}

}  // namespace

// The caller's buffer is untyped and receives type.size bytes. The layout check therefore has to
// come before the copy, as it is what ties the buffer to the record type.
DbStatus Database::readRecord(Role role, Name set, const std::type_info& layout, void* bytes) {
  return run(session_, [&](Session& session) {
    const RecordId record = recordIn(session, role, set);
    const RecordType& type = checkLayout(catalog_->typeOf(record), layout);
    std::memcpy(bytes, session.read(record), type.size);
    return DB_STATUS_OK;
  });
}

DbStatus Database::writeRecord(Role role, Name set, const std::type_info& layout,
                               const void* bytes) {
  return run(session_, [&](Session& session) {
    const RecordId record = recordIn(session, role, set);
    checkLayout(catalog_->typeOf(record), layout);
    session.write(record, static_cast<const char*>(bytes));
    return DB_STATUS_OK;
  });
}

DbStatus Database::createRecord(Name type, const std::type_info& layout, const void* bytes) {
  return run(session_, [&](Session& session) {
    // There is no record yet to take the type from, so it is looked up by name, and its layout is
    // checked before create() is called.
    session.create(checkLayout(catalog_->record(type), layout), static_cast<const char*>(bytes));
    return DB_STATUS_OK;
  });
}

DbResult<std::string_view> Database::readText(Role role, Name names) {
  return run(session_, [&](Session& session) -> DbResult<std::string_view> {
    return {DB_STATUS_OK, readItem(session, role, names, false).text()};
  });
}

DbResult<std::int16_t> Database::readNumber(Role role, Name names) {
  return run(session_, [&](Session& session) -> DbResult<std::int16_t> {
    return {DB_STATUS_OK, static_cast<std::int16_t>(readItem(session, role, names, true).number())};
  });
}

DbStatus Database::DML_PUT_ITEM(Name item, ItemValue value) {
  return writeItem(session_, Role::RunUnit, item, value);
}

DbStatus Database::DML_PUT_MEMBER_ITEM(Name itemOfSet, ItemValue value) {
  return writeItem(session_, Role::Member, itemOfSet, value);
}

DbStatus Database::DML_PUT_OWNER_ITEM(Name itemOfSet, ItemValue value) {
  return writeItem(session_, Role::Owner, itemOfSet, value);
}

DbResult<int> Database::DML_COUNT_MEMBERS(Name set) {
  return run(session_, [&](Session& session) -> DbResult<int> {
    const SetType& type = session.set(set);
    return {DB_STATUS_OK, session.links(type).count(session.owner(type))};
  });
}

DbResult<std::string> Database::DML_GET_OWNER_TYPE(Name set) {
  return run(session_, [&](Session& session) -> DbResult<std::string> {
    const SetType& type = session.set(set);
    const std::string owner =
        type.isSystem() ? "SYSTEM" : catalog_->typeOf(session.owner(type)).name;
    return {DB_STATUS_OK, leftAligned(owner, TYPE_NAME_WIDTH)};
  });
}

DbStatus Database::DML_CONNECT(Name set) {
  return run(session_, [&](Session& session) {
    const SetType& type = session.set(set);
    const SetCurrency link{session.owner(type), session.runUnit()};
    // The run unit can be a record of any type, so it is checked against the set here. The owner
    // comes from the currency of the set itself.
    session.checkMember(type, link.member);
    session.connect(type, link.owner, link.member);
    return DB_STATUS_OK;
  });
}

// The mirror image of DML_CONNECT: the run unit is the owner and the set supplies the member, so
// the owner is the side to check.
DbStatus Database::DML_CONNECT_TO_RUN_UNIT(Name set) {
  return run(session_, [&](Session& session) {
    const SetType& type = session.set(set);
    const SetCurrency link{session.runUnit(), session.member(type)};
    session.checkOwner(type, link.owner);
    session.connect(type, link.owner, link.member);
    return DB_STATUS_OK;
  });
}

DbStatus Database::DML_DISCONNECT(Name set) {
  return run(session_, [&](Session& session) {
    const SetType& type = session.set(set);
    const auto [owner, member] = currentLink(session, type);
    // The successor must be found while the link still exists, because the search starts from the
    // member being removed. With members A, B and C, disconnecting B arrives at C; disconnecting C
    // arrives at NO_RECORD.
    const RecordId next = session.links(type).step(owner, member, Direction::Forward);
    session.disconnect(type, owner, member);
    return session.arriveAtMember(type, next);
  });
}

// Parts the same link as DML_DISCONNECT but stays with the member: it moves to that member's next
// owner instead of the owner's next member.
DbStatus Database::DML_DISCONNECT_MEMBER(Name set) {
  return run(session_, [&](Session& session) {
    const SetType& type = session.set(set);
    const auto [owner, member] = currentLink(session, type);
    const RecordId next = session.links(type).ownerAfter(member, owner);
    session.disconnect(type, owner, member);
    return session.arriveAtOwner(type, next);
  });
}

DbStatus Database::DML_DELETE_MEMBER(Name set) {
  return run(session_, [&](Session& session) {
    const SetType& type = session.set(set);
    const RecordId member = session.member(type);
    // The owner is read straight from the currency, since a member can be deleted here without
    // being linked to the current owner. In that case there is no successor and the arrival is at
    // NO_RECORD.
    const RecordId owner = session.current(type).owner;
    // A record that is its own owner takes the whole occurrence with it.
    SetLinks& links = session.links(type);
    const bool goesOn = owner != member && links.holds(owner, member);
    // Must run before erase(), which removes the record that the step starts from.
    const RecordId next = goesOn ? links.step(owner, member, Direction::Forward) : NO_RECORD;
    session.erase(member);
    return session.arriveAtMember(type, next);
  });
}

DbStatus Database::DML_DELETE_RUN_UNIT() {
  return run(session_, [&](Session& session) {
    session.erase(session.runUnit());
    return DB_STATUS_OK;
  });
}

// Collects the members that the current owners of two sets have in common. `sets` is
// "FIRST,SECOND,TARGET" and is split twice, the first split leaving "SECOND,TARGET".
DbStatus Database::DML_INTERSECT_SETS(Name sets) {
  return run(session_, [&](Session& session) {
    const auto [firstName, otherNames] = splitNames(sets);
    const auto [secondName, targetName] = splitNames(otherNames);
    const SetType& first = session.set(firstName);
    const SetType& second = session.set(secondName);
    // The target name serves only for this test; fillScratchSet() is not told which set to fill.
    if (!session.set(targetName).isScratch()) return DB_STATUS_WRONG_TYPE;
    const RecordId firstOwner = session.owner(first);
    const RecordId secondOwner = session.owner(second);

    std::vector<RecordId> shared;
    RecordId member = NO_RECORD;
    // Starting from NO_RECORD gives the first member, and NO_RECORD also ends the loop. The result
    // keeps the order of the first set: A, B, C against C, A gives A, C.
    while ((member = session.links(first).step(firstOwner, member, Direction::Forward)) !=
           NO_RECORD) {
      if (session.links(second).holds(secondOwner, member)) shared.push_back(member);
    }
    // Filling waits until both sets have been read, so it cannot disturb the loop if the target is
    // also a source. It happens for an empty result too.
    session.fillScratchSet(session.memberType(first), shared);
    return shared.empty() ? DB_STATUS_NOT_FOUND : DB_STATUS_OK;
  });
}

}  // namespace talmerion
