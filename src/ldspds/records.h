#pragma once

#include <string_view>

#include "ldspds/generation.h"
#include "ldspds/unique_names.h"
#include "platform/database/database.h"
#include "schema/lds.h"
#include "schema/reference.h"

namespace talmerion::ldspds {

// Stores a record type in the schema, where it is current, and gives its reference.
Reference createRecordType(Database& db, std::string_view name, const ENTITY& origin,
                           std::string_view kind);

// Makes a record type of every entity that is not an operational master.
class Records {
 public:
  explicit Records(Generation& run)
      : run_(run), db_(run.db), names_(db_, "PDRNAME,PDRECS", LONGEST_NAME) {}

  // Works on the current member of LDSDIAGS. Enters each record in the entity table, as CALC or
  // VIA.
  void SG_MAKE_RECORDS();

 private:
  static constexpr int FIRST_RECORD_NUMBER = 210;
  static constexpr int RECORD_NUMBER_STEP = 10;

  Reference makeRecord(const ENTITY& entity);
  bool isCalc(const ENTITY& entity);
  bool hasRealOwner();
  bool hasKeyOfSeveralUnits();

  Generation& run_;
  Database& db_;
  UniqueNames names_;
  int recordNumber_ = FIRST_RECORD_NUMBER;
};

}  // namespace talmerion::ldspds
