/*
 * Reads, writes and shifts fields within one RFE record, which stores each attribute in an array
 * of its own. The entry functions gather or spread one index across those arrays, and the gap
 * functions use them to move whole fields.
 */
#include "services_a/objects/field_record.h"

namespace talmerion::earlier {

FIELD_ENTRY RF_ENTRY_FROM_RECORD(const RFE& record, int position) {
  const int i = position - 1;
  return {record.references.at(i),  record.names[i],        record.numbers[i],
          record.keyFlags[i].value, record.groups[i].value, record.optionalFlags[i].value,
          record.marks[i].value};
}

void RF_ENTRY_TO_RECORD(RFE& record, int position, const FIELD_ENTRY& entry) {
  const int i = position - 1;
  record.references.at(i) = entry.reference;
  record.names[i] = entry.name;
  record.numbers[i] = entry.number;
  record.keyFlags[i] = {entry.key};
  record.groups[i] = {entry.group};
  record.optionalFlags[i] = {entry.optional};
  record.marks[i] = {entry.mark};
}

void RF_COPY_ENTRY(const RFE& from, int fromPosition, RFE& to, int toPosition) {
  RF_ENTRY_TO_RECORD(to, toPosition, RF_ENTRY_FROM_RECORD(from, fromPosition));
}

void RF_OPEN_GAP(RFE& record, int position) {
  if (record.RFITEMS < RFE::CAPACITY) ++record.RFITEMS;
  // Runs from the end down, so no field is overwritten before it has moved. With 3 fields and a
  // gap at 2, field 3 goes to 4 and 2 to 3; position 2 keeps its old content until the caller
  // fills it.
  for (int at = record.RFITEMS; at > position; --at) RF_COPY_ENTRY(record, at - 1, record, at);
}

void RF_CLOSE_GAP(RFE& record, int position) {
  for (int at = position; at < record.RFITEMS; ++at) RF_COPY_ENTRY(record, at + 1, record, at);
  // The old count addresses the vacated last slot, which is blanked, and only then does the count
  // drop.
  RF_ENTRY_TO_RECORD(record, record.RFITEMS--, {});
}

void RF_CLEAR_RECORD(RFE& record) { record = {}; }

}  // namespace talmerion::earlier
