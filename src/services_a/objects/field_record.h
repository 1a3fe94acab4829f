#pragma once

// Single fields of an RFE record. Positions count from 1.

#include <cstdint>

#include "schema/reference.h"
#include "schema/relations.h"

namespace talmerion::earlier {

struct FIELD_ENTRY {
  Reference reference;
  Name name;
  std::int16_t number = 0;
  char key = ' ';
  char group = ' ';
  char optional = ' ';
  char mark = ' ';

  bool operator==(const FIELD_ENTRY&) const = default;
};

FIELD_ENTRY RF_ENTRY_FROM_RECORD(const RFE& record, int position);
void RF_ENTRY_TO_RECORD(RFE& record, int position, const FIELD_ENTRY& entry);
void RF_COPY_ENTRY(const RFE& from, int fromPosition, RFE& to, int toPosition);

// Makes room for a field at the position. A full record loses its last field.
void RF_OPEN_GAP(RFE& record, int position);
// Removes the field at the position.
void RF_CLOSE_GAP(RFE& record, int position);
void RF_CLEAR_RECORD(RFE& record);

}  // namespace talmerion::earlier
