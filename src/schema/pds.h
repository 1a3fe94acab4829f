#pragma once

// Physical schemas: record types with their elements, sets and areas, and the settings of each.

#include <cstddef>
#include <cstdint>

#include "schema/reference.h"
#include "schema/values.h"

namespace talmerion {

using SchemaName = CountedString<32>;

struct PDSCHEMA {
  SchemaName PDSCNAME;
  alignas(2) CountedString<9> code;  // the database product that the schema is for
  DateText created;
};
static_assert(sizeof(PDSCHEMA) == 54 && offsetof(PDSCHEMA, code) == 34 &&
              offsetof(PDSCHEMA, created) == 44);

// A record type.
struct PDRECTAB {
  Reference PDRREF;
  SchemaName PDRNAME;
  std::int16_t reserved1 = 0;
  std::int16_t reserved2 = 0;
  char operationalMaster = NO;
  alignas(2) CountedString<30> kind;  // RECORD, or INDEX for the owner of an index set
};
static_assert(sizeof(PDRECTAB) == 78 && offsetof(PDRECTAB, PDRNAME) == 6 &&
              offsetof(PDRECTAB, reserved1) == 40 && offsetof(PDRECTAB, operationalMaster) == 44 &&
              offsetof(PDRECTAB, kind) == 46);

// An area.
struct PDFLAREA {
  Reference PDFREF;
  SchemaName PDFNAME;
  std::int16_t reserved1 = 0;
  std::int16_t reserved2 = 0;
  CountedString<30> kind;
};
static_assert(sizeof(PDFLAREA) == 76 && offsetof(PDFLAREA, kind) == 44);

// A set, from its owner in PDRFROM to its owner in PDRTO.
struct PDSETIDX {
  Reference PDSREF;
  SchemaName PDSNAME;
  std::int16_t reserved1 = 0;
  std::int16_t reserved2 = 0;
  CountedString<30> kind;
};
static_assert(sizeof(PDSETIDX) == 76 && offsetof(PDSETIDX, kind) == 44);

// An element of a record type.
struct PDGROUP {
  Reference PDGREF;
  SchemaName PDGNAME;
  std::int16_t reserved1 = 0;
  std::int16_t reserved2 = 0;
  CountedString<30> kind;
};
static_assert(sizeof(PDGROUP) == 76 && offsetof(PDGROUP, kind) == 44);

// One setting of its owner in PDEXTENS.
struct PDEXTEN {
  CountedString<9> keyword;
  TextLine PDXVALUE;
};
static_assert(sizeof(PDEXTEN) == 76 && offsetof(PDEXTEN, PDXVALUE) == 10);

// The use of an element, its owner in PDGK, as a key of a set, its owner in PDSK.
struct PDKUSAGE {
  std::int16_t reserved = 0;
};
static_assert(sizeof(PDKUSAGE) == 2);

}  // namespace talmerion
