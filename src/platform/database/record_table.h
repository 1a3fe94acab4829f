#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/database/catalog.h"
#include "platform/database/connection.h"
#include "platform/database/record_cache.h"

namespace talmerion::database {

// Where a member goes in a set. A sorted set has no use for the position.
struct Placement {
  RecordId owner;
  std::int64_t position;
};

// The stored records of one type. Those touched lately are kept at hand, because programs read a
// record item by item and keep coming back to the same few.
class RecordTable {
 public:
  RecordTable(Connection& connection, const RecordType& type);

  // The record's bytes, valid until the next call.
  const char* read(RecordId record);

  // `placements` has one element for each automatic set of the type.
  void insert(RecordId record, const char* bytes, std::span<const Placement> placements);
  void update(RecordId record, const char* bytes);
  void update(RecordId record, const Item& item, ItemValue value);
  void erase(RecordId record);

  // To be called when the table has changed behind this object's back.
  void forget() { held_.clear(); }

 private:
  void bindItems(Query& query, const char* bytes);
  std::string itemColumns(const char* suffix) const;

  Connection& connection_;
  const RecordType& type_;
  RecordCache<std::vector<char>> held_;
  std::vector<char> bytes_;  // a record on its way to or from the table
  Statement select_, insert_, update_, delete_;
  std::vector<Statement> updateItem_;
};

}  // namespace talmerion::database
