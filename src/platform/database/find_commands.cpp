// The commands that only move or test currency.

#include "base/text.h"
#include "platform/database/database.h"
#include "platform/database/session.h"

namespace talmerion {

using namespace database;

namespace {

// End starts a step from NO_RECORD, CurrentMember from whatever member the set's currency holds.
enum class From { End, CurrentMember };

DbStatus answer(bool yes) { return yes ? DB_STATUS_OK : DB_STATUS_NOT_FOUND; }

// Takes one step along the set occurrence of the current owner and hands the result to
// arriveAtMember(). A start of NO_RECORD means an end of the set, and the direction decides which:
// Forward gives the first member, Backward the last. A set without a current member has that same
// start under CurrentMember, so a "next" then finds the first member and a "prior" the last.
DbStatus step(Session& session, const SetType& set, From from, Direction direction,
              const Condition* condition = nullptr) {
  const RecordId start = from == From::End ? NO_RECORD : session.current(set).member;
  return session.arriveAtMember(
      set, session.links(set).step(session.owner(set), start, direction, condition));
}

DbStatus findNeighbour(const std::shared_ptr<Session>& open, std::string_view set, From from,
                       Direction direction) {
  return run(open,
             [&](Session& session) { return step(session, session.set(set), from, direction); });
}

// The search is a pointer to a SetLinks method, so the key commands share the name lookup and the
// arrival and differ only in which member the key leads to.
DbStatus findKey(const std::shared_ptr<Session>& open, std::string_view name, std::string_view key,
                 RecordId (SetLinks::*search)(RecordId, std::string_view)) {
  return run(open, [&](Session& session) {
    const SetType& set = session.set(name);
    return session.arriveAtMember(set, (session.links(set).*search)(session.owner(set), key));
  });
}

// The item belongs to the set's member type, which is why the set has to be resolved before the
// item can be looked up.
DbStatus findEqual(const std::shared_ptr<Session>& open, std::string_view itemOfSet,
                   ItemValue value, From from, Direction direction) {
  return run(open, [&](Session& session) {
    const auto [itemName, setName] = splitNames(itemOfSet);
    const SetType& set = session.set(setName);
    const RecordType* type = session.memberType(set);
    if (type == nullptr) return DB_STATUS_NOT_FOUND;  // a scratch set that was never filled
    const Item& item = type->itemNamed[itemName];
    if (!item.suits(value)) return DB_STATUS_BAD_VALUE;

    // The value is compared as it would be stored.
    std::string padded;
    // ItemValue only refers to its text, so the string behind it is declared outside this branch:
    // it must live until step() has compared the last candidate.
    if (item.kind == ItemKind::Characters) {
      padded = leftAligned(value.text(), static_cast<int>(item.width));
      value = padded;
    } else if (value.isNumber() && item.holds(value)) {
      value = static_cast<std::int16_t>(value.number());
    }
    const Condition condition{*type, item, value};
    return step(session, set, from, direction, &condition);
  });
}

// Makes a record the owner in the set and goes on to its first member. The check comes before the
// assignment, so a record that is refused there does not become current.
DbStatus chooseOwner(Session& session, const SetType& set, RecordId owner) {
  session.checkOwner(set, owner);
  // This must precede step(), which searches under the set's current owner.
  session.current(set).owner = owner;
  // Gives the result of a search that finds nothing, without searching.
  if (session.isKnownToOwnNothing(owner)) return session.arriveAtMember(set, NO_RECORD);
  return step(session, set, From::End, Direction::Forward);
}

// Makes a record the member in the set and arrives at its owner. In a set with many owners, a
// current owner that holds the member is kept; otherwise the first owner is taken. With owners A
// and B, in that order, a current B stays, while an unrelated C is replaced by A.
DbStatus chooseMember(Session& session, const SetType& set, RecordId member) {
  session.checkMember(set, member);
  SetLinks& links = session.links(set);
  RecordId owner = session.current(set).owner;
  if (!set.hasManyOwners() || !links.holds(owner, member)) {
    owner = links.ownerAfter(member, NO_RECORD);
  }
  session.current(set).member = member;
  return session.arriveAtOwner(set, owner);
}

// The commands that choose an owner or a member differ in where they take the record from.
using Choose = DbStatus (*)(Session&, const SetType&, RecordId);

DbStatus chooseRunUnit(const std::shared_ptr<Session>& open, Choose choose, std::string_view name) {
  return run(open, [&](Session& session) {
    const SetType& set = session.set(name);
    return choose(session, set, session.runUnit());
  });
}

// `sets` is "TARGET,SOURCE": the record is read from the second set and the currency of the first
// one changes.
DbStatus chooseFromSet(const std::shared_ptr<Session>& open, Choose choose, std::string_view sets,
                       RecordId (Session::*take)(const SetType&)) {
  return run(open, [&](Session& session) {
    const auto [target, source] = splitNames(sets);
    const SetType& set = session.set(target);
    // The record is fetched by value before choose() changes anything, so the target can also be
    // the source, which moves one level through a set that links records of the same type.
    return choose(session, set, (session.*take)(session.set(source)));
  });
}

DbStatus chooseFromSlot(const std::shared_ptr<Session>& open, Choose choose, std::string_view name,
                        CURRENCY_SLOT slot) {
  return run(open, [&](Session& session) {
    const SetType& set = session.set(name);
    return choose(session, set, session.inSlot(slot));
  });
}

// Changes one currency field and nothing else. NO_RECORD is accepted, and the clearing commands
// depend on that; SYSTEM_OWNER is refused and leaves the target as it was.
DbStatus assign(RecordId& target, RecordId record) {
  if (record == SYSTEM_OWNER) return DB_STATUS_WRONG_TYPE;
  target = record;
  return DB_STATUS_OK;
}

template <class Take>
DbStatus fillSlot(const std::shared_ptr<Session>& open, CURRENCY_SLOT slot, Take take) {
  // The slot is written only after `take` has returned, so it keeps its old record if `take`
  // throws.
  return run(open, [&](Session& session) {
    RecordId& target = session.slot(slot);
    return assign(target, take(session));
  });
}

}  // namespace

DbStatus Database::DML_FIND_FIRST(Name set) {
  return findNeighbour(session_, set, From::End, Direction::Forward);
}

DbStatus Database::DML_FIND_LAST(Name set) {
  return findNeighbour(session_, set, From::End, Direction::Backward);
}

DbStatus Database::DML_FIND_NEXT(Name set) {
  return findNeighbour(session_, set, From::CurrentMember, Direction::Forward);
}

DbStatus Database::DML_FIND_PRIOR(Name set) {
  return findNeighbour(session_, set, From::CurrentMember, Direction::Backward);
}

DbStatus Database::DML_FIND_BY_KEY(Name set, std::string_view key) {
  return findKey(session_, set, key, &SetLinks::withKey);
}

DbStatus Database::DML_FIND_NEXT_AFTER_KEY(Name set, std::string_view key) {
  return findKey(session_, set, key, &SetLinks::afterKey);
}

DbStatus Database::DML_FIND_FIRST_EQUAL(Name itemOfSet, ItemValue value) {
  return findEqual(session_, itemOfSet, value, From::End, Direction::Forward);
}

DbStatus Database::DML_FIND_LAST_EQUAL(Name itemOfSet, ItemValue value) {
  return findEqual(session_, itemOfSet, value, From::End, Direction::Backward);
}

// The value is not remembered between calls. To visit every match, a program passes the same value
// again after DML_FIND_FIRST_EQUAL until nothing is found.
DbStatus Database::DML_FIND_NEXT_EQUAL(Name itemOfSet, ItemValue value) {
  return findEqual(session_, itemOfSet, value, From::CurrentMember, Direction::Forward);
}

// Repeats the arrival at the current member without a search. Without a current member, NO_RECORD
// is passed on.
DbStatus Database::DML_FIND_CURRENT(Name set) {
  return run(session_, [&](Session& session) {
    const SetType& type = session.set(set);
    return session.arriveAtMember(type, session.current(type).member);
  });
}

// The owner stays, so a following DML_FIND_NEXT starts again at the first member.
DbStatus Database::DML_CLEAR_MEMBER(Name set) {
  return run(session_, [&](Session& session) {
    return assign(session.current(session.set(set)).member, NO_RECORD);
  });
}

DbStatus Database::DML_FIND_FIRST_OF_RUN_UNIT(Name set) {
  return chooseRunUnit(session_, chooseOwner, set);
}

DbStatus Database::DML_FIND_FIRST_OF_MEMBER(Name sets) {
  return chooseFromSet(session_, chooseOwner, sets, &Session::member);
}

DbStatus Database::DML_FIND_FIRST_OF_OWNER(Name sets) {
  return chooseFromSet(session_, chooseOwner, sets, &Session::owner);
}

DbStatus Database::DML_FIND_FIRST_OF_SLOT(Name set, CURRENCY_SLOT slot) {
  return chooseFromSlot(session_, chooseOwner, set, slot);
}

// The run unit is put in the set as its member, and the command ends at the owner chosen for it.
DbStatus Database::DML_FIND_OWNER(Name set) { return chooseRunUnit(session_, chooseMember, set); }

DbStatus Database::DML_MEMBER_FROM_MEMBER(Name sets) {
  return chooseFromSet(session_, chooseMember, sets, &Session::member);
}

DbStatus Database::DML_MEMBER_FROM_OWNER(Name sets) {
  return chooseFromSet(session_, chooseMember, sets, &Session::owner);
}

DbStatus Database::DML_MEMBER_FROM_SLOT(Name set, CURRENCY_SLOT slot) {
  return chooseFromSlot(session_, chooseMember, set, slot);
}

// Starts from NO_RECORD and not from the current owner, so it goes back to the first owner even
// when a later one is current.
DbStatus Database::DML_FIND_FIRST_OWNER(Name set) {
  return run(session_, [&](Session& session) {
    const SetType& type = session.set(set);
    return session.arriveAtOwner(type,
                                 session.links(type).ownerAfter(session.member(type), NO_RECORD));
  });
}

DbStatus Database::DML_FIND_NEXT_OWNER(Name set) {
  return run(session_, [&](Session& session) {
    const SetType& type = session.set(set);
    const RecordId next =
        session.links(type).ownerAfter(session.member(type), session.current(type).owner);
    // After the last owner the currency is left alone, so that owner stays current and a repeated
    // call reports DB_STATUS_NOT_FOUND again.
    return next == NO_RECORD ? DB_STATUS_NOT_FOUND : session.arriveAtOwner(type, next);
  });
}

DbStatus Database::DML_SAVE_RUN_UNIT(CURRENCY_SLOT slot) {
  return fillSlot(session_, slot, [](Session& session) { return session.runUnit(); });
}

DbStatus Database::DML_SAVE_MEMBER(Name set, CURRENCY_SLOT slot) {
  return fillSlot(session_, slot,
                  [&](Session& session) { return session.member(session.set(set)); });
}

DbStatus Database::DML_SAVE_OWNER(Name set, CURRENCY_SLOT slot) {
  return fillSlot(session_, slot,
                  [&](Session& session) { return session.owner(session.set(set)); });
}

DbStatus Database::DML_CLEAR_SLOT(CURRENCY_SLOT slot) {
  return fillSlot(session_, slot, [](Session&) { return NO_RECORD; });
}

// Assigns the run unit directly, without an arrival, so the currency of the sets is not touched.
DbStatus Database::DML_RUN_UNIT_FROM_SLOT(CURRENCY_SLOT slot) {
  return run(session_, [&](Session& session) {
    return assign(session.currency().runUnit, session.inSlot(slot));
  });
}

DbStatus Database::DML_RUN_UNIT_FROM_MEMBER(Name set) {
  return run(session_, [&](Session& session) {
    return assign(session.currency().runUnit, session.member(session.set(set)));
  });
}

DbStatus Database::DML_TEST_SLOT(CURRENCY_SLOT slot) {
  return run(session_, [&](Session& session) { return answer(session.slot(slot) != NO_RECORD); });
}

DbStatus Database::DML_TEST_OWNER(Name set) {
  return run(session_, [&](Session& session) {
    return answer(session.current(session.set(set)).owner != NO_RECORD);
  });
}

DbStatus Database::DML_TEST_SLOT_OWNER(CURRENCY_SLOT slot) {
  return run(session_, [&](Session& session) {
    const RecordId saved = session.slot(slot);
    // The first test is needed because an empty slot would otherwise equal an absent run unit and
    // count as a match.
    return answer(saved != NO_RECORD && saved == session.currency().runUnit);
  });
}

}  // namespace talmerion
