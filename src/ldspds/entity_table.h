#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "schema/reference.h"

namespace talmerion::ldspds {

// An entity and the record type made from it.
struct TableEntry {
  Reference entity;
  Reference record;
  bool allocated = false;                // the record is in an area
  bool calc = true;                      // stored by its key, not VIA a set
  const TableEntry* viaOwner = nullptr;  // owns the via set, once that is chosen
};

// The entries in the order they were added. They never move.
class EntityTable {
 public:
  void add(const TableEntry& entry) {
    byEntity_.emplace(entry.entity.str(), &entries_.emplace_back(entry));
  }

  // Null for an entity that has no record.
  const TableEntry* SG_FIND_ENTRY(const std::string& entityReference) const {
    const auto found = byEntity_.find(entityReference);
    return found == byEntity_.end() ? nullptr : found->second;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  std::deque<TableEntry> entries_;
  std::unordered_map<std::string, const TableEntry*> byEntity_;
};

}  // namespace talmerion::ldspds
