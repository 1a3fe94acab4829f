#pragma once

#include <cstdint>
#include <span>
#include <string>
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
  const char* read(RecordId record) { return row(record).bytes.data(); }
  // Its owner in a set whose links are in the member's row; NO_RECORD when it has none.
  RecordId ownerIn(const SetType& set, RecordId record);

  // `placements` has one element for each automatic set of the type.
  void insert(RecordId record, const char* bytes, std::span<const Placement> placements);
  void update(RecordId record, const char* bytes);
  void update(RecordId record, const Item& item, ItemValue value);
  void erase(RecordId record);

  // To be called when the table has changed behind this object's back.
  void forget() { held_.clear(); }
  void forget(RecordId record) { held_.drop(record); }

 private:
  // Who reads a record mostly asks for its owners as well, so one lookup brings both.
  struct Row {
    std::vector<char> bytes;
    std::vector<RecordId> owners;  // one for each of linkedSets_
  };

  const Row& row(RecordId record);
  std::size_t placeOf(const SetType& set) const;
  void bindItems(Query& query, const char* bytes);
  std::string itemColumns(const char* suffix) const;

  Connection& connection_;
  const RecordType& type_;
  std::vector<const SetType*> linkedSets_;  // those whose links are in this table
  RecordCache<Row> held_;
  Row row_;  // a record on its way to or from the table
  Statement select_, insert_, update_, delete_;
  std::vector<Statement> updateItem_;
};

}  // namespace talmerion::database
