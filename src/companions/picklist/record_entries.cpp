#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "companions/picklist/entries.h"
#include "schema/schema.h"
#include "services/repository_access.h"
#include "services/words.h"

namespace talmerion::picklist {
namespace {

bool found(DbStatus status) { return DBCHECK(status, OK_OR_END) == DB_STATUS_OK; }

// Finds its way by the values of its entries, so only a set that is sorted by them can be read
// where it lies.
class SetMembers : public Entries {
 public:
  SetMembers(Database& db, const PICK_REQUEST& request) : db_(db), set_(request.source.str()) {
    const auto columns = request.columns | std::views::take(request.columnCount);
    columns_.assign(columns.begin(), columns.end());
  }

  std::optional<Entry> start(Direction direction) override {
    return arrival(direction == Direction::Forward ? db_.DML_FIND_FIRST(set_)
                                                   : db_.DML_FIND_LAST(set_));
  }

  std::optional<Entry> neighbour(const Entry& entry, Direction direction) override {
    DBCHECK(db_.DML_FIND_BY_KEY(set_, entry.value), OK);
    return arrival(direction == Direction::Forward ? db_.DML_FIND_NEXT(set_)
                                                   : db_.DML_FIND_PRIOR(set_));
  }

  std::optional<Entry> find(std::string_view text) override {
    if (auto exact = arrival(db_.DML_FIND_BY_KEY(set_, text))) return exact;
    auto following = arrival(db_.DML_FIND_NEXT_AFTER_KEY(set_, text));
    return following && following->value.starts_with(text) ? following : std::nullopt;
  }

  bool isSortedByValue() const {
    const auto& sets = repositorySchema().sets;
    const auto set = std::ranges::find(sets, upperCase(set_), &SetDefinition::name);
    return set != sets.end() && std::ranges::any_of(columns_, [&](const PICK_COLUMN& column) {
             return column.returned && set->key == std::vector{column.specification.str()};
           });
  }

  std::vector<Entry> all() {
    std::vector<Entry> entries;
    for (auto entry = start(Direction::Forward); entry; entry = arrival(db_.DML_FIND_NEXT(set_))) {
      entries.push_back(*entry);
    }
    return entries;
  }

 private:
  // The entry of the member that a command has found.
  std::optional<Entry> arrival(DbStatus status) {
    if (!found(status)) return std::nullopt;
    Entry entry{.lines = {""}};
    for (const PICK_COLUMN& column : columns_) {
      const std::string text = textOf(column.specification);
      if (column.returned) entry.value = text;
      if (column.line > 1) entry.lines.resize(2);
      std::string& line = entry.lines[column.line > 1 ? 1 : 0];
      const std::string cell = cutWithMark(text, column.width);
      const int start = std::max(column.column - 1, 0);
      line = leftAligned(line, start).replace(start, cell.size(), cell);
    }
    return entry;
  }

  std::string textOf(std::string_view specification) {
    if (specification.starts_with('{')) return ST_TRIM(specification, Trim::Both, "{}");
    if (!specification.starts_with('>')) {
      return DBCHECK(db_.DML_GET_MEMBER_ITEM(std::string(specification) + "," + set_), OK);
    }
    const std::string ownersSet = CO_WORD_OF(specification.substr(1), 1);
    if (!found(db_.DML_MEMBER_FROM_MEMBER(ownersSet + "," + set_))) return {};
    return DBCHECK(db_.DML_GET_OWNER_ITEM(CO_WORD_OF(specification, 2) + "," + ownersSet), OK);
  }

  Database& db_;
  std::string set_;
  std::vector<PICK_COLUMN> columns_;
};

// Each restriction names a member of its set, which owns the next restriction's set or the list's.
bool chooseOwner(Database& db, const PICK_REQUEST& request) {
  for (int i = 0; i < request.restrictionCount; ++i) {
    const PICK_RESTRICTION& restriction = request.restrictions.at(i);
    const std::string owned = i + 1 < request.restrictionCount
                                  ? request.restrictions.at(i + 1).name.str()
                                  : request.source.str();
    if (!found(db.DML_FIND_BY_KEY(restriction.name, restriction.value)) ||
        !found(db.DML_FIND_FIRST_OF_RUN_UNIT(owned))) {
      return false;
    }
  }
  return found(db.DML_TEST_OWNER(request.source));
}

}  // namespace

std::unique_ptr<Entries> recordEntries(Database& db, const PICK_REQUEST& request) {
  if (!chooseOwner(db, request)) return entriesOf({});
  auto members = std::make_unique<SetMembers>(db, request);
  if (members->isSortedByValue()) return members;
  return entriesOf(members->all());
}

}  // namespace talmerion::picklist
