/*
 * Runs the searches and changes on one set's links as SQL, with table and column names taken from
 * LinkColumns. Both seek() and holds() end in reach(), which moves place_ to the member found and
 * remembers it in places_. An After, Before or At search starts from place_, so holds() or
 * seekKey() has to set it first. The end of one owner's set is kept in last_ and lastPlace_, and
 * changes to links must drop what they make stale.
 */
#include "platform/database/set_links.h"

#include <numeric>
#include <tuple>

namespace talmerion::database {
namespace {

// The room left between neighbours in a set that takes members anywhere.
constexpr std::int64_t POSITION_GAP = std::int64_t{1} << 20;

}  // namespace

SetLinks::SetLinks(Connection& connection, const SetType& set, RecordTable* members)
    : connection_(connection), set_(set), members_(members), columns_(set) {
  // Sized once, since seek() binds a value per part and reach() and seekKey() assign the parts in
  // place.
  place_.key.resize(set.key.size());
}

RecordId SetLinks::step(RecordId owner, RecordId from, Direction direction,
                        const Condition* condition) {
  const bool forward = direction == Direction::Forward;
  // The remembered end serves only without a condition, as the last member that matches may stand
  // earlier.
  if (from == NO_RECORD && !forward && !condition) return lastOf(owner);
  if (from == NO_RECORD) return seek(owner, forward ? First : Last, condition);
  // Besides refusing a record outside the set, holds() loads place_ with the position of `from`,
  // where the next search starts.
  if (!holds(owner, from)) throw Failure{DB_STATUS_NO_CURRENT};
  return seek(owner, forward ? After : Before, condition);
}

RecordId SetLinks::withKey(RecordId owner, std::string_view key) { return seekKey(owner, At, key); }

// The key itself need not occur: with members A and C, a search after B finds C.
RecordId SetLinks::afterKey(RecordId owner, std::string_view key) {
  return seekKey(owner, After, key);
}

int SetLinks::count(RecordId owner) {
  Query query(connection_, count_, [&] {
    return "SELECT count(*) FROM " + columns_.table + " WHERE " + columns_.owner + " = ?";
  });
  query.bind(owner).run();
  // A count always yields a row, so an owner without members gives 0.
  return static_cast<int>(query.number(0));
}

// On true, place_ is the member's.
bool SetLinks::holds(RecordId owner, RecordId member) {
  // Places are stored by member alone, so one remembered under another owner does not count and
  // the query decides.
  if (const Place* known = places_.find(member); known && known->owner == owner) {
    place_ = *known;
    return true;
  }
  Query query(connection_, locate_,
              [&] { return selectSql() + " AND " + columns_.member + " = ?"; });
  return reach(owner, query.bind(owner).bind(member)) != NO_RECORD;
}

RecordId SetLinks::ownerAfter(RecordId member, RecordId owner) {
  if (columns_.inMemberRow) {
    // The row has room for one owner, so none can follow it.
    if (owner != NO_RECORD) return NO_RECORD;
    const Place* known = places_.find(member);
    return known ? known->owner : members_->ownerIn(set_, member);
  }
  // Link ids grow in the order of joining. With links 4 to owner A and 9 to owner B, the search
  // after A gives B and after B nothing. An owner without a link to the member makes the inner
  // select null, and the 0 then starts at the first link.
  Query query(connection_, ownerAfter_, [&] {
    // The "+" keeps SQLite from walking the whole table in the order of its ids.
    return "SELECT owner FROM " + columns_.table +
           " WHERE member = ?1 AND +id > coalesce((SELECT id FROM " + columns_.table +
           " WHERE member = ?1 AND owner = ?2), 0) ORDER BY +id LIMIT 1";
  });
  return query.bind(member).bind(owner).run() ? query.number(0) : NO_RECORD;
}

std::int64_t SetLinks::positionAfter(RecordId owner, RecordId member) {
  if (isKnownLast(owner, member)) return lastPlace_.position + POSITION_GAP;
  if (member == NO_RECORD || !holds(owner, member)) {
    // An empty set starts at 0; otherwise seek() has moved place_ to the first member and the new
    // position goes one gap below it.
    return seek(owner, First) == NO_RECORD ? 0 : place_.position - POSITION_GAP;
  }
  // Saved because the next seek() moves place_ on to the neighbour.
  const std::int64_t before = place_.position;
  if (seek(owner, After) == NO_RECORD) return before + POSITION_GAP;
  // Needs a free whole number between the two: 10 and 13 give 11, while 10 and 11 leave no room.
  if (place_.position > before + 1) return std::midpoint(before, place_.position);

  // Makes room by moving all later members of this owner up by two gaps, which outdates the
  // remembered positions. With 10 and 11, the 11 becomes 2097163 and the new member gets 1048586,
  // about a gap from both.
  forget();
  Query shift(connection_, shift_, [&] {
    return "UPDATE " + columns_.table + " SET " + columns_.order + " = " + columns_.order +
           " + ? WHERE " + columns_.owner + " = ? AND " + columns_.order + " > ?";
  });
  shift.bind(2 * POSITION_GAP).bind(owner).bind(before).run();
  return before + POSITION_GAP;
}

void SetLinks::noteCreated(RecordId member, Placement placement, const char* bytes) {
  // Passing last_ itself asks just whether this owner's end is known; if not, there is nothing to
  // keep up to date.
  if (!isKnownLast(placement.owner, last_)) return;
  place_.owner = placement.owner;
  place_.position = placement.position;
  for (std::size_t i = 0; i < set_.key.size(); ++i)
    place_.key[i] = set_.key[i]->valueIn(bytes).text();
  // In a sorted set the key decides first; without a key both lists are empty and the position
  // decides. A record that sorts before the known last leaves it in place.
  if (std::tie(place_.key, place_.position) < std::tie(lastPlace_.key, lastPlace_.position)) return;
  last_ = member;
  lastPlace_ = place_;
}

void SetLinks::link(RecordId member, Placement placement) {
  // The new member may stand behind the remembered last one.
  last_ = NO_RECORD;
  if (columns_.inMemberRow) members_->forget(member);
  // Both statements take member, owner and position in this order; the numbered markers let the
  // UPDATE name the member at its end.
  Query query(connection_, link_, [&] {
    if (!columns_.inMemberRow) {
      return "INSERT INTO " + columns_.table + " (member, owner, position) VALUES (?, ?, ?)";
    }
    return "UPDATE " + columns_.table + " SET " + columns_.owner + " = ?2" +
           (set_.isSorted() ? "" : ", " + columns_.order + " = ?3") + " WHERE id = ?1";
  });
  query.bind(member).bind(placement.owner);
  if (!set_.isSorted()) query.bind(placement.position);
  query.run();
}

// A pair that is not linked matches no row, and nothing is changed. The member's record stays in
// either layout.
void SetLinks::unlink(RecordId owner, RecordId member) {
  forget();
  if (columns_.inMemberRow) members_->forget(member);
  Query query(connection_, unlink_,
              [&] { return unlinkSql() + " AND " + columns_.member + " = ?"; });
  query.bind(owner).bind(member).run();
}

void SetLinks::unlinkMembersOf(RecordId owner) {
  forget();
  // Which members are affected is not known here, so the table has to forget all of them.
  if (columns_.inMemberRow) members_->forget();
  Query(connection_, unlinkMembers_, [&] { return unlinkSql(); }).bind(owner).run();
}

void SetLinks::dropMember(RecordId member) {
  places_.drop(member);
  if (member == last_) last_ = NO_RECORD;
  // Here the link is part of the member's row and goes with it; a table of links needs its own
  // delete, for all owners at once.
  if (columns_.inMemberRow) return;
  Query query(connection_, dropMember_,
              [&] { return "DELETE FROM " + columns_.table + " WHERE member = ?"; });
  query.bind(member).run();
}

// After, Before and At are meant from place_.
RecordId SetLinks::seek(RecordId owner, Seek how, const Condition* condition) {
  // The text differs by kind of search and, with a condition, by the item's column, so statements
  // are kept by both. The value is bound and may change.
  Statement& statement = (condition ? seekEqual_[&condition->item] : seek_)[how];
  Query query(connection_, statement, [&] { return seekSql(how, condition); });
  query.bind(owner);
  // Values are bound in the order of the markers in seekSql(): owner, key parts or position, then
  // the condition's value.
  if (how != First && how != Last) {
    for (const std::string& part : place_.key) query.bindValue(part);
    if (!set_.isSorted()) query.bind(place_.position);
  }
  if (condition) query.bindValue(condition->value);
  return reach(owner, query);
}

RecordId SetLinks::seekKey(RecordId owner, Seek how, std::string_view key) {
  if (!set_.isSorted()) throw Failure{DB_STATUS_NOT_SORTED};
  // All parts but the last have their item's width and the last takes the rest: with widths 3 and
  // 5, "ABC12" becomes "ABC" and "12".
  for (std::size_t i = 0; i + 1 < set_.key.size(); ++i) {
    place_.key[i] = key.substr(0, set_.key[i]->width);
    // Removes what was really taken, so a key that is too short leaves the later parts empty
    // instead of running past its end.
    key.remove_prefix(place_.key[i].size());
  }
  place_.key.back() = key;
  return seek(owner, how);
}

// Runs a query that begins with selectSql(), and moves place_ to the member it finds.
RecordId SetLinks::reach(RecordId owner, Query& query) {
  // A search without a result leaves place_ where it was.
  if (!query.run()) return NO_RECORD;
  const RecordId member = query.number(0);
  place_.owner = owner;
  int column = 1;
  for (std::string& part : place_.key) part = query.text(column++);
  if (!set_.isSorted()) place_.position = query.number(column);
  places_.put(member, place_);
  return member;
}

RecordId SetLinks::lastOf(RecordId owner) {
  if (!isKnownLast(owner, last_)) {
    // For an empty set this stays NO_RECORD, which never counts as known, so the next call
    // searches again.
    last_ = seek(owner, Last);
    lastPlace_ = place_;
  }
  return last_;
}

bool SetLinks::isKnownLast(RecordId owner, RecordId member) const {
  // Without the first test, NO_RECORD would match an unknown last member.
  return last_ != NO_RECORD && member == last_ && owner == lastPlace_.owner;
}

std::string SetLinks::seekSql(Seek how, const Condition* condition) const {
  std::string sql = selectSql();
  if (how != First && how != Last) {
    std::string values = "?";
    for (std::size_t i = 1; i < set_.key.size(); ++i) addToList(values, "?");
    const char* relation = how == After ? ">" : how == Before ? "<" : "=";
    // Compares whole rows of values: for key items A and B, After gives (A, B) > (?, ?), so B
    // matters only where A is equal.
    sql += " AND (" + columns_.order + ") " + relation + " (" + values + ")";
  }
  if (condition) {
    const std::string column = sqlName(condition->item.name);
    // A table of links lacks the member's items, so the value is fetched from the record's own
    // table by its id.
    sql += columns_.inMemberRow
               ? " AND " + column + " = ?"
               : " AND (SELECT " + column + " FROM " + sqlName(condition->type.name) +
                     " WHERE id = " + columns_.table + ".member) = ?";
  }
  // DESC applies to a single column in SQL, so it is repeated behind each one.
  const char* sense = how == Last || how == Before ? " DESC" : "";
  std::string order = set_.isSorted() ? "" : columns_.order + sense;
  for (const Item* item : set_.key) addToList(order, sqlName(item->name) + sense);
  return sql + " ORDER BY " + order + " LIMIT 1";
}

// The columns come in the order reach() reads them, and the text ends in its WHERE so that callers
// can append further conditions.
std::string SetLinks::selectSql() const {
  return "SELECT " + columns_.member + ", " + columns_.order + " FROM " + columns_.table +
         " WHERE " + columns_.owner + " = ?";
}

std::string SetLinks::unlinkSql() const {
  const std::string action = columns_.inMemberRow
                                 ? "UPDATE " + columns_.table + " SET " + columns_.owner + " = NULL"
                                 : "DELETE FROM " + columns_.table;
  return action + " WHERE " + columns_.owner + " = ?";
}

}  // namespace talmerion::database
