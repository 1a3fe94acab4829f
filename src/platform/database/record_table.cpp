/*
 * Translates between the byte layout of one record type and its SQL table, where each item has a
 * column and each set with a single owner per member has its link columns. Reads go through a
 * small cache, and a miss loads the items and owners together. Writes go to the table first and
 * change the cached copy only afterwards. One scratch row is shared by all of these paths, so its
 * contents belong to whichever record was handled last.
 */
#include "platform/database/record_table.h"

#include <algorithm>

#include "platform/database/tables.h"

namespace talmerion::database {

RecordTable::RecordTable(Connection& connection, const RecordType& type)
    : connection_(connection), type_(type), updateItem_(type.items.size()) {
  for (const SetType* set : type.memberSets) {
    // A member with many owners cannot name them in one column, so such sets are left out and have
    // no place in Row::owners.
    if (!set->hasManyOwners()) linkedSets_.push_back(set);
  }
  row_ = {std::vector<char>(type.size), std::vector<RecordId>(linkedSets_.size())};
}

RecordId RecordTable::ownerIn(const SetType& set, RecordId record) {
  return row(record).owners[placeOf(set)];
}

// Compares addresses, so `set` must be the catalog's own object. For a set outside linkedSets_ the
// result is one past the last owner, which is not a usable index.
std::size_t RecordTable::placeOf(const SetType& set) const {
  return static_cast<std::size_t>(std::ranges::find(linkedSets_, &set) - linkedSets_.begin());
}

const RecordTable::Row& RecordTable::row(RecordId record) {
  if (const Row* held = held_.find(record)) return *held;
  Query query(connection_, select_, [&] {
    // Columns are read back by position: with two items and one linked set, 0 and 1 are the items,
    // 2 is the owner and 3 the id. Ending with the id also closes the list without a stray comma.
    std::string columns = itemColumns(", ");
    for (const SetType* set : linkedSets_) columns += LinkColumns(*set).owner + ", ";
    return "SELECT " + columns + "id FROM " + sqlName(type_.name) + " WHERE id = ?";
  });
  if (!query.bind(record).run()) throw Failure{DB_STATUS_NO_CURRENT};
  for (const Item& item : type_.items) {
    const int column = static_cast<int>(item.index);
    item.store(item.kind == ItemKind::Integer ? ItemValue(static_cast<int>(query.number(column)))
                                              : ItemValue(query.text(column)),
               row_.bytes.data());
  }
  auto column = static_cast<int>(type_.items.size());
  for (RecordId& owner : row_.owners) owner = query.number(column++);
  return held_.put(record, row_);
}

void RecordTable::insert(RecordId record, const char* bytes,
                         std::span<const Placement> placements) {
  Query query(connection_, insert_, [&] {
    std::string columns = itemColumns(", ") + "id";
    // The values are bound below in this same order: items, id, then for each automatic set the
    // owner and, unless it is sorted, the position.
    for (const SetType* set : type_.automaticSets) {
      const LinkColumns links(*set);
      addToList(columns, links.owner);
      if (!set->isSorted()) addToList(columns, links.order);
    }
    std::string values = "?";
    // Three columns contain two commas, which add two marks to the first.
    for (auto more = std::ranges::count(columns, ','); more > 0; --more) addToList(values, "?");
    return "INSERT INTO " + sqlName(type_.name) + " (" + columns + ") VALUES (" + values + ")";
  });
  bindItems(query, bytes);
  query.bind(record);
  // The scratch row still has the owners of an earlier record. Sets that are not automatic must
  // start with none.
  std::ranges::fill(row_.owners, NO_RECORD);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    row_.owners[placeOf(*type_.automaticSets[i])] = placements[i].owner;
    query.bind(placements[i].owner);
    if (!type_.automaticSets[i]->isSorted()) query.bind(placements[i].position);
  }
  query.run();
  held_.put(record, row_);
}

void RecordTable::update(RecordId record, const char* bytes) {
  // Without items there would be nothing to assign and no trailing comma to remove.
  if (type_.items.empty()) return;
  Query query(connection_, update_, [&] {
    std::string assignments = itemColumns(" = ?,");
    assignments.pop_back();
    return "UPDATE " + sqlName(type_.name) + " SET " + assignments + " WHERE id = ?";
  });
  bindItems(query, bytes);
  query.bind(record).run();
  // Only the bytes are copied, because the owners in row_ may be another record's. For the same
  // reason a record that is not held is not added.
  if (Row* held = held_.find(record)) held->bytes = row_.bytes;
}

void RecordTable::update(RecordId record, const Item& item, ItemValue value) {
  if (!item.holds(value)) throw Failure{DB_STATUS_BAD_VALUE};
  Query query(connection_, updateItem_[item.index], [&] {
    return "UPDATE " + sqlName(type_.name) + " SET " + sqlName(item.name) + " = ? WHERE id = ?";
  });
  // Storing and reading back binds the value in its stored form. Only this item of row_ is then up
  // to date, so only it is copied to the held row.
  item.store(value, row_.bytes.data());
  query.bindValue(item.valueIn(row_.bytes.data())).bind(record).run();
  if (Row* held = held_.find(record))
    item.store(item.valueIn(row_.bytes.data()), held->bytes.data());
}

void RecordTable::erase(RecordId record) {
  forget(record);
  Query(connection_, delete_,
        [&] { return "DELETE FROM " + sqlName(type_.name) + " WHERE id = ?"; })
      .bind(record)
      .run();
}

// Also leaves the record in row_, as a read would give it.
void RecordTable::bindItems(Query& query, const char* bytes) {
  // Goes through the items in the order of itemColumns(), which matches each value to its mark.
  for (const Item& item : type_.items) {
    const ItemValue value = item.valueIn(bytes);
    item.store(value, row_.bytes.data());
    query.bindValue(value);
  }
}

// The items' columns, each followed by `suffix`.
std::string RecordTable::itemColumns(const char* suffix) const {
  std::string columns;
  for (const Item& item : type_.items) columns += sqlName(item.name) + suffix;
  return columns;
}

}  // namespace talmerion::database
