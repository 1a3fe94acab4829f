/*
 * Plays the database's commands on vectors and maps, as a reference that a test can compare with
 * the real one. Each rule changes the records, the links of a set or the currency (owner, current,
 * slots, run unit) and returns a status or throws one. Commands are composed of small steps: need,
 * ownerOf and real refuse missing or unsuitable records, and most moves end in reachMember or
 * reachOwner, which set the currency. Every link is held twice, in membersOf and ownersOf, and
 * both sides must change together.
 */
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/warehouse.h"

namespace talmerion {

// The database's rules, written down as plainly as possible over vectors. A record is known by its
// tag, and 0 is none. An error status is thrown.
struct Model {
  // Stands for the owner of a set that has no owner types. It is not a record, so real() refuses
  // it.
  static constexpr int SYSTEM = -1;
  using Match = std::function<bool(const Thing&)>;

  struct Record {
    std::string type;
    Thing thing;
  };
  struct Set : SetDefinition {
    std::map<int, std::vector<int>> membersOf;
    std::map<int, std::vector<int>> ownersOf;
    int owner = 0;
    int current = 0;
  };

  std::map<int, Record> records;
  std::map<std::string, Set> sets;
  // One longer than the last slot number, so that a slot's number is its index.
  std::array<int, LAST_CURRENCY_SLOT + 1> slots{};
  int runUnit = 0;

  explicit Model(const SchemaDefinition& schema) {
    for (const SetDefinition& set : schema.sets) sets[set.name] = {set};
    sets["$SYSSET"] = {{.name = "$SYSSET"}};
    reopen();
  }

  // Forgets the currency and the content of $SYSSET, as closing and opening does; records and all
  // other links stay.
  void reopen() {
    for (auto& [name, set] : sets) {
      set.owner = set.owners.empty() ? SYSTEM : 0;
      set.current = 0;
    }
    sets["$SYSSET"] = {{.name = "$SYSSET"}, {}, {}, SYSTEM};
    slots = {};
    runUnit = 0;
  }

  static void check(bool condition, DbStatus otherwise) {
    if (!condition) throw otherwise;
  }
  static bool has(const auto& list, const auto& element) {
    return std::ranges::count(list, element) > 0;
  }
  // The element must be 0 or in the list. With {5, 7}, after 0 comes 5, after 5 comes 7, and after
  // 7 comes 0, the end.
  static int after(const std::vector<int>& list, int element) {
    const auto next = element == 0 ? list.begin() : std::ranges::find(list, element) + 1;
    return next == list.end() ? 0 : *next;
  }
  static int need(int record) { return record != 0 ? record : throw DB_STATUS_NO_CURRENT; }
  static int ownerOf(const Set& set) {
    return set.owner != 0 ? set.owner : throw DB_STATUS_NO_OWNER;
  }
  static int real(int record) { return record != SYSTEM ? record : throw DB_STATUS_WRONG_TYPE; }
  static std::string keyOf(const Set& set, const Thing& thing) {
    // A key of two parts puts the group first: group a and name AB give "aAB".
    return (set.key.size() == 2 ? std::string(1, thing.group) : "") + thing.name.str();
  }
  Record& at(int record) { return records.at(real(record)); }

  DbStatus reachMember(Set& set, int member) {
    set.current = member;
    // A search that finds nothing clears the set's current member but leaves the run unit.
    if (member != 0) runUnit = member;
    return member != 0 ? DB_STATUS_OK : DB_STATUS_NOT_FOUND;
  }

  DbStatus reachOwner(Set& set, int owner) {
    if (set.owner != SYSTEM) set.owner = owner;
    // SYSTEM cannot be the run unit, so the current member takes its place.
    if (owner != 0) runUnit = owner == SYSTEM ? set.current : owner;
    return owner != 0 ? DB_STATUS_OK : DB_STATUS_NOT_FOUND;
  }

  DbStatus find(Set& set, int from, bool forward, const Match& match = nullptr) {
    std::vector<int> list = set.membersOf[ownerOf(set)];
    check(from == 0 || has(list, from), DB_STATUS_NO_CURRENT);
    if (!forward) std::ranges::reverse(list);
    // Steps before it tests, so the starting record is never its own match. With {3, 5, 8},
    // backward from 5, the reversed copy is {8, 5, 3} and the result is 3.
    do {
      from = after(list, from);
    } while (from != 0 && match && !match(at(from).thing));
    return reachMember(set, from);
  }

  DbStatus findKey(Set& set, const std::string& key, auto relation) {
    // Called for its exception: a missing owner is reported before a missing key.
    ownerOf(set);
    check(!set.key.empty(), DB_STATUS_NOT_SORTED);
    return find(set, 0, true, [&](const Thing& thing) { return relation(keyOf(set, thing), key); });
  }

  DbStatus chooseOwner(Set& set, int owner) {
    check(has(set.owners, at(owner).type), DB_STATUS_WRONG_TYPE);
    set.owner = owner;
    return find(set, 0, true);
  }

  DbStatus chooseMember(Set& set, int member) {
    check(at(member).type == set.member, DB_STATUS_WRONG_TYPE);
    set.current = member;
    const std::vector<int>& owners = set.ownersOf[member];
    // Keeps the current owner if the member belongs to it, otherwise takes the first. A member
    // without owners gives 0, which clears the owner.
    return reachOwner(set, has(owners, set.owner) ? set.owner : after(owners, 0));
  }

  DbStatus nextOwner(Set& set) {
    const std::vector<int>& owners = set.ownersOf[need(set.current)];
    const int next = owners.empty() ? 0 : after(owners, set.owner);
    // At the end nothing changes, whereas reachOwner with 0 would clear the owner.
    return next == 0 ? DB_STATUS_NOT_FOUND : reachOwner(set, next);
  }

  void checkKey(Set& set, int owner, const Thing& thing) {
    for (const int other : set.membersOf[owner]) {
      check(
          set.key.empty() || other == thing.tag || keyOf(set, at(other).thing) != keyOf(set, thing),
          DB_STATUS_DUPLICATE_KEY);
    }
  }

  void sort(Set& set, int owner) {
    if (set.key.empty()) return;
    std::ranges::sort(set.membersOf[owner], {}, [&](int tag) { return keyOf(set, at(tag).thing); });
  }

  DbStatus connect(Set& set, int owner, int member) {
    std::vector<int>& list = set.membersOf[owner];
    // Connecting an existing pair again only moves the currency.
    if (!has(list, member)) {
      check(set.joining == Joining::ManyOwners || set.ownersOf[member].empty(),
            DB_STATUS_OTHER_OWNER);
      checkKey(set, owner, at(member).thing);
      auto place = set.order == SetOrder::Last ? list.end() : list.begin();
      if (set.order == SetOrder::AfterCurrent && has(list, set.current)) {
        place = std::ranges::find(list, set.current) + 1;
      }
      list.insert(place, member);
      set.ownersOf[member].push_back(owner);
      sort(set, owner);
    }
    set.owner = owner;
    set.current = member;
    return DB_STATUS_OK;
  }

  DbStatus create(const std::string& type, const Thing& thing) {
    std::vector<Set*> joined;
    for (auto& [name, set] : sets) {
      if (set.member == type && set.joining == Joining::Automatic) joined.push_back(&set);
    }
    for (Set* set : joined) ownerOf(*set);
    // Both rounds of checks precede any change, so a refused creation leaves no record and no
    // link.
    for (Set* set : joined) checkKey(*set, set->owner, thing);
    records[thing.tag] = {type, thing};
    for (Set* set : joined) connect(*set, set->owner, thing.tag);
    runUnit = thing.tag;
    return DB_STATUS_OK;
  }

  // Changes a record's name and group; its tag stays.
  DbStatus put(int record, const std::function<void(Thing&)>& change) {
    Thing thing = at(record).thing;
    change(thing);
    // All sets are checked with the changed copy before the record is touched.
    for (auto& [name, set] : sets) {
      for (const int owner : set.ownersOf[record]) checkKey(set, owner, thing);
    }
    at(record).thing = thing;
    for (auto& [name, set] : sets) {
      for (const int owner : set.ownersOf[record]) sort(set, owner);
    }
    return DB_STATUS_OK;
  }

  DbStatus disconnect(Set& set, bool toNextOwner) {
    std::vector<int>& members = set.membersOf[ownerOf(set)];
    std::vector<int>& owners = set.ownersOf[need(set.current)];
    check(has(members, set.current), DB_STATUS_NO_CURRENT);
    // Taken before the links go, since after() needs the element to be in the list.
    const int next = toNextOwner ? after(owners, set.owner) : after(members, set.current);
    std::erase(members, set.current);
    std::erase(owners, set.owner);
    return toNextOwner ? reachOwner(set, next) : reachMember(set, next);
  }

  DbStatus erase(int record) {
    for (auto& [name, set] : sets) {
      for (auto* links : {&set.membersOf, &set.ownersOf}) {
        links->erase(record);
        for (auto& [other, list] : *links) std::erase(list, record);
      }
      // Must come before the owner is cleared, because it still compares with it.
      if (set.current == record || set.owner == record) set.current = 0;
      if (set.owner == record) set.owner = 0;
    }
    records.erase(record);
    std::ranges::replace(slots, record, 0);
    if (runUnit == record) runUnit = 0;
    return DB_STATUS_OK;
  }

  DbStatus eraseMember(Set& set) {
    const std::vector<int>& members = set.membersOf[set.owner];
    const int next = has(members, need(set.current)) ? after(members, set.current) : 0;
    erase(set.current);
    // The erased record may have been the set's owner too, and then there is no next member.
    return reachMember(set, set.owner == 0 ? 0 : next);
  }

  DbStatus intersect(Set& first, Set& second) {
    std::vector<int> shared = first.membersOf[ownerOf(first)];
    const std::vector<int>& others = second.membersOf[ownerOf(second)];
    std::erase_if(shared, [&](int member) { return !has(others, member); });
    // Built apart and assigned last, since either operand may be $SYSSET itself. Members keep the
    // order of the first set: {3, 5, 8} with {8, 3} gives {3, 8}.
    Set scratch{{.name = "$SYSSET", .member = first.member}, {{SYSTEM, shared}}, {}, SYSTEM};
    for (const int member : shared) scratch.ownersOf[member] = {SYSTEM};
    sets["$SYSSET"] = scratch;
    return shared.empty() ? DB_STATUS_NOT_FOUND : DB_STATUS_OK;
  }
};

}  // namespace talmerion
