#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ldspds/entity_table.h"
#include "ldspds/generation.h"
#include "ldspds/unique_names.h"
#include "ldspds/volumes.h"
#include "platform/database/database.h"

namespace talmerion::ldspds {

// Decides where records are stored. A CALC record and an index set each get an area; a VIA record
// shares that of its owner.
class Areas {
 public:
  explicit Areas(Generation& run)
      : run_(run), db_(run.db), names_(db_, "PDFNAME,PDARES", LONGEST_NAME) {}

  // Both place the entry's record, which owns PDRTO and PDGROUPS; its entity is current in ENTREFS.
  void SG_PLACE_CALC(TableEntry& entry);
  void SG_PLACE_VIA(TableEntry& entry, const ViaChoice& via);

  // Puts the current member of PDAREC or PDASET into a new area, and gives the area's name.
  std::string makeAreaForMemberOf(std::string_view set, std::string_view base);

  // Puts every VIA record into its owner's area, or, where owners form a ring, into an extra one.
  void SG_MAKE_AREAS();

 private:
  // The new area is current in PDARES. Gives its name.
  std::string SG_MAKE_AREA(std::string_view base);
  bool joinOwnersArea(const TableEntry& entry);
  void putInBucket(const std::vector<TableEntry*>& entries);

  Generation& run_;
  Database& db_;
  UniqueNames names_;
  std::int64_t nextPage_ = 1;
  int nextFile_ = 1;
};

}  // namespace talmerion::ldspds
