#include "platform/database/record_table.h"

#include <algorithm>

#include "platform/database/tables.h"

namespace talmerion::database {

RecordTable::RecordTable(Connection& connection, const RecordType& type)
    : connection_(connection), type_(type), bytes_(type.size), updateItem_(type.items.size()) {}

const char* RecordTable::read(RecordId record) {
  if (const auto* held = held_.find(record)) return held->data();
  Query query(connection_, select_, [&] {
    return "SELECT " + itemColumns(", ") + "id FROM " + sqlName(type_.name) + " WHERE id = ?";
  });
  if (!query.bind(record).run()) throw Failure{DB_STATUS_NO_CURRENT};
  for (const Item& item : type_.items) {
    const int column = static_cast<int>(item.index);
    item.store(item.kind == ItemKind::Integer ? ItemValue(static_cast<int>(query.number(column)))
                                              : ItemValue(query.text(column)),
               bytes_.data());
  }
  return held_.put(record, bytes_).data();
}

void RecordTable::insert(RecordId record, const char* bytes,
                         std::span<const Placement> placements) {
  Query query(connection_, insert_, [&] {
    std::string columns = itemColumns(", ") + "id";
    for (const SetType* set : type_.automaticSets) {
      const LinkColumns links(*set);
      addToList(columns, links.owner);
      if (!set->isSorted()) addToList(columns, links.order);
    }
    std::string values = "?";
    for (auto more = std::ranges::count(columns, ','); more > 0; --more) addToList(values, "?");
    return "INSERT INTO " + sqlName(type_.name) + " (" + columns + ") VALUES (" + values + ")";
  });
  bindItems(query, bytes);
  query.bind(record);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    query.bind(placements[i].owner);
    if (!type_.automaticSets[i]->isSorted()) query.bind(placements[i].position);
  }
  query.run();
  held_.put(record, bytes_);
}

void RecordTable::update(RecordId record, const char* bytes) {
  if (type_.items.empty()) return;
  Query query(connection_, update_, [&] {
    std::string assignments = itemColumns(" = ?,");
    assignments.pop_back();
    return "UPDATE " + sqlName(type_.name) + " SET " + assignments + " WHERE id = ?";
  });
  bindItems(query, bytes);
  query.bind(record).run();
  held_.put(record, bytes_);
}

void RecordTable::update(RecordId record, const Item& item, ItemValue value) {
  if (!item.holds(value)) throw Failure{DB_STATUS_BAD_VALUE};
  Query query(connection_, updateItem_[item.index], [&] {
    return "UPDATE " + sqlName(type_.name) + " SET " + sqlName(item.name) + " = ? WHERE id = ?";
  });
  item.store(value, bytes_.data());
  query.bindValue(item.valueIn(bytes_.data())).bind(record).run();
  if (auto* held = held_.find(record)) item.store(item.valueIn(bytes_.data()), held->data());
}

void RecordTable::erase(RecordId record) {
  held_.drop(record);
  Query(connection_, delete_,
        [&] { return "DELETE FROM " + sqlName(type_.name) + " WHERE id = ?"; })
      .bind(record)
      .run();
}

// Also leaves the record in bytes_, as a read would give it.
void RecordTable::bindItems(Query& query, const char* bytes) {
  for (const Item& item : type_.items) {
    const ItemValue value = item.valueIn(bytes);
    item.store(value, bytes_.data());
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
