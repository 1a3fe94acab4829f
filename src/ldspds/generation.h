#pragma once

#include "ldspds/entity_table.h"
#include "ldspds/exception_report.h"
#include "ldspds/schema_store.h"
#include "ldspds/units.h"
#include "platform/database/database.h"

namespace talmerion::ldspds {

// The longest names that IDMS takes: for a record type, a set or an area, and for an element.
inline constexpr int LONGEST_NAME = 16;
inline constexpr int LONGEST_ELEMENT_NAME = 32;

// What the phases share while one schema is generated.
struct Generation {
  Generation(Database& database, ExceptionReport& exceptions, bool withDescriptions)
      : db(database), report(exceptions), copiesDescriptions(withDescriptions) {}

  Database& db;
  ExceptionReport& report;
  const bool copiesDescriptions;
  SchemaStore store{db};
  Units units{db};
  EntityTable table;
};

}  // namespace talmerion::ldspds
