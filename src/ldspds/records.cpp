/*
 * Walks the entities of the diagram that are not operational masters, stores a record type for
 * each and enters the pair in the run's table with its CALC or VIA choice. The database calls work
 * on current members, so each step relies on the position left by the one before. createRecordType
 * is shared with the code that makes index owners, which passes another kind.
 */
#include "ldspds/records.h"

#include "ldspds/name_text.h"
#include "schema/pds.h"

namespace talmerion::ldspds {

Reference createRecordType(Database& db, std::string_view name, const ENTITY& origin,
                           std::string_view kind) {
  const PDRECTAB record{.PDRREF = CO_NEXTREF(db, "PDRREFS", "PDRREF"),
                        .PDRNAME = name,
                        .operationalMaster = origin.ENOPMAS,
                        .kind = kind};
  DBCHECKX(db.DML_CREATE_RECORD("PDRECTAB", record), OK, 16);
  return record.PDRREF;
}

void Records::SG_MAKE_RECORDS() {
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("ENTITIES,LDSDIAGS"), OK_OR_END, 237);
  // Without such an entity the table gets no entries; the report is told and the caller carries
  // on.
  if (!found(db_.DML_FIND_FIRST_EQUAL("ENOPMAS,ENTITIES", NO), 238)) {
    return run_.report.SR_MESSAGE(Exception::NoEntities, {});
  }
  do {
    const ENTITY entity = DBCHECKX(db_.DML_GET_MEMBER<ENTITY>("ENTITIES"), OK, 239);
    const Reference record = makeRecord(entity);
    run_.table.add({.entity = entity.ENREF, .record = record, .calc = isCalc(entity)});
  } while (found(db_.DML_FIND_NEXT_EQUAL("ENOPMAS,ENTITIES", NO), 244));
}

Reference Records::makeRecord(const ENTITY& entity) {
  const UniqueName name = names_.SG_UNIQUE_NAME(hyphenated(entity.ENNAME));
  if (name.changed) {
    run_.report.SR_MESSAGE(Exception::RecordRenamed,
                           {.entity = entity.ENNAME, .record = name.text});
  }
  const Reference record = createRecordType(db_, name.text, entity, "RECORD");
  // Makes the record just stored the owner of PDEXTENS, so that the settings below go to it. A new
  // record has none yet, which is why the end of the set is accepted.
  DBCHECKX(db_.DML_FIND_FIRST_OF_RUN_UNIT("PDEXTENS"), OK_OR_END, 18);
  // The numbers run 210, 220, 230 and so on, in the order of the walk.
  run_.store.SG_PUT_EXTENSION("IDRECID", std::to_string(recordNumber_), 71);
  recordNumber_ += RECORD_NUMBER_STEP;
  run_.store.SG_PUT_EXTENSION("IDRSTYPE", "F", 75);
  if (run_.copiesDescriptions) {
    DBCHECKX(db_.DML_SAVE_MEMBER("ENTITIES", ENTITY_SLOT), OK, 244);
    DBCHECKX(db_.DML_SAVE_MEMBER("PDRECS", RECORD_SLOT), OK, 245);
    run_.store.SG_COPY_DESCRIPTION(ENTITY_SLOT, RECORD_SLOT, 1000);
  }
  return record;
}

// A record is stored near its owner if it has one, unless it is an entry point with a simple key.
bool Records::isCalc(const ENTITY& entity) {
  // An entity with no real owner is CALC at once; the key is examined only for an owned entry
  // point. Such an entry point is CALC with one key unit and VIA with two.
  return !hasRealOwner() || (entity.entryPoint == YES && !hasKeyOfSeveralUnits());
}

bool Records::hasRealOwner() {
  for (bool more = found(db_.DML_FIND_FIRST_OF_MEMBER("RELTO,ENTITIES"), 240); more;
       more = found(db_.DML_FIND_NEXT("RELTO"), 243)) {
    DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("RELFROM,RELTO"), OK, 241);
    // Operational masters do not count as owners here, since they get no record from this class.
    if (DBCHECKX(db_.DML_GET_OWNER_ITEM<char>("ENOPMAS,RELFROM"), OK, 242) == NO) return true;
  }
  return false;
}

// Key links lead, so the second unit tells.
bool Records::hasKeyOfSeveralUnits() {
  DBCHECKX(db_.DML_SAVE_MEMBER("ENTITIES", DETAIL.entity), OK, 308);
  // With fewer than two units the chain stops early and the answer is false.
  return run_.units.SG_FIRST_UNIT(DETAIL.entity, DETAIL.unit) &&
         run_.units.SG_NEXT_UNIT(DETAIL.unit) &&
         DBCHECKX(db_.DML_GET_MEMBER_ITEM<char>("EDKEY,EDIORDER"), OK, 309) == YES;
}

}  // namespace talmerion::ldspds
