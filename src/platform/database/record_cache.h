#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/database/catalog.h"

namespace talmerion::database {

// What is known about records that were touched lately. Each record has one entry that it can go
// in, and pushes out whichever was there. It takes no memory before its first use.
template <class Value>
class RecordCache {
 public:
  // Null when the record is not there. Valid until the next put().
  Value* find(RecordId record) {
    if (entries_.empty()) return nullptr;
    Entry& entry = entryFor(record);
    return entry.record == record && entry.era == era_ ? &entry.value : nullptr;
  }

  Value& put(RecordId record, const Value& value) {
    entries_.resize(ENTRIES);
    Entry& entry = entryFor(record);
    entry.record = record;
    entry.era = era_;
    return entry.value = value;
  }

  void drop(RecordId record) {
    if (find(record) != nullptr) entryFor(record).era = 0;
  }
  void clear() { ++era_; }

 private:
  // A prime, so that ids which come at regular intervals spread over all entries.
  static constexpr std::size_t ENTRIES = 251;

  struct Entry {
    RecordId record = NO_RECORD;
    std::uint64_t era = 0;
    Value value;
  };

  Entry& entryFor(RecordId record) { return entries_[static_cast<std::size_t>(record) % ENTRIES]; }

  std::vector<Entry> entries_;
  std::uint64_t era_ = 1;  // entries of any other era are void
};

}  // namespace talmerion::database
