/*
 * Gives each record type an area to be stored in. A CALC record gets a new area as soon as it is
 * placed, while a VIA record merely has its set and its owner's table entry noted. SG_MAKE_AREAS
 * has to come after that: it puts the records still waiting with their owners, and what is left
 * over into one bucket. New areas come from SG_MAKE_AREA, whose counters keep their pages and
 * files apart.
 */
#include "ldspds/areas.h"

#include "schema/pds.h"

namespace talmerion::ldspds {
namespace {

constexpr int PAGES_PER_AREA = 100;

}  // namespace

void Areas::SG_PLACE_CALC(TableEntry& entry) {
  const PDRECTAB record = DBCHECKX(db_.DML_GET_OWNER<PDRECTAB>("PDRTO"), OK, 194);
  DBCHECKX(db_.DML_MEMBER_FROM_OWNER("PDAREC,PDRTO"), OK_OR_END, 277);
  const std::string area = makeAreaForMemberOf("PDAREC", record.PDRNAME);
  entry.allocated = true;

  // Making the area has moved the position in PDEXTENS to the area's own extensions, so it goes
  // back to the record's before anything is written.
  DBCHECKX(db_.DML_FIND_FIRST_OF_OWNER("PDEXTENS,PDRTO"), OK_OR_END, 26);
  run_.store.SG_PUT_EXTENSION("IDRLOC", "CALC", 72);
  run_.store.SG_PUT_EXTENSION("IDRAREA", area, 73);
  run_.store.SG_PUT_EXTENSION("IDRDUP", "DN", 74);
  // The key group is the first element that Elements makes for a CALC record, so its name goes
  // into IDRVSET. For a VIA record the same field holds the set.
  DBCHECKX(db_.DML_FIND_FIRST("PDGROUPS"), OK, 200);
  const PDGROUP key = DBCHECKX(db_.DML_GET_MEMBER<PDGROUP>("PDGROUPS"), OK, 201);
  run_.store.SG_PUT_EXTENSION("IDRVSET", key.PDGNAME, 202);
}

void Areas::SG_PLACE_VIA(TableEntry& entry, const ViaChoice& via) {
  DBCHECKX(db_.DML_FIND_FIRST_OF_OWNER("PDEXTENS,PDRTO"), OK_OR_END, 193);
  run_.store.SG_PUT_EXTENSION("IDRLOC", "VIA", 72);
  run_.store.SG_PUT_EXTENSION("IDRVSET", via.set(), 206);
  entry.viaOwner = via.owner();
  if (!via.isDoubtful()) return;
  run_.report.SR_MESSAGE(Exception::ViaSetGuessed,
                         {.entity = DBCHECKX(db_.DML_GET_MEMBER_ITEM("ENNAME,ENTREFS"), OK, 194),
                          .record = DBCHECKX(db_.DML_GET_OWNER_ITEM("PDRNAME,PDRTO"), OK, 194),
                          .set = via.set()});
}

std::string Areas::makeAreaForMemberOf(std::string_view set, std::string_view base) {
  const std::string area = SG_MAKE_AREA(base);
  // Writing the extensions left another record as the run unit; the area has to be it again to
  // become the owner.
  DBCHECKX(db_.DML_RUN_UNIT_FROM_MEMBER("PDARES"), OK, 278);
  DBCHECKX(db_.DML_CONNECT_TO_RUN_UNIT(set), OK, 279);
  return area;
}

// An owner may be VIA itself and stand later in the table, so it can take many passes. The table
// tells whose turn has come, which keeps those that wait from costing a search in every pass.
void Areas::SG_MAKE_AREAS() {
  // Say C is VIA B, B is VIA A, and A has its area. If C stands before B, the first pass places B
  // and the second C; a pass that places nothing ends the loop. Each waiting entry must have its
  // viaOwner set, as it is followed without a test.
  std::vector<TableEntry*> waiting;
  for (TableEntry& entry : run_.table) {
    if (!entry.allocated) waiting.push_back(&entry);
  }
  do {
    for (TableEntry* entry : waiting) {
      entry->allocated = entry->viaOwner->allocated && joinOwnersArea(*entry);
    }
  } while (std::erase_if(waiting, [](const TableEntry* entry) { return entry->allocated; }) > 0);
  if (!waiting.empty()) putInBucket(waiting);
}

std::string Areas::SG_MAKE_AREA(std::string_view base) {
  const std::string name = names_.SG_UNIQUE_NAME(base, "-AREA").text;
  const PDFLAREA area{.PDFREF = CO_NEXTREF(db_, "PDFREFS", "PDFREF"), .PDFNAME = name};
  DBCHECKX(db_.DML_CREATE_RECORD("PDFLAREA", area), OK, 11);
  DBCHECKX(db_.DML_CONNECT("PDARES"), OK, 12);
  DBCHECKX(db_.DML_FIND_FIRST_OF_RUN_UNIT("PDEXTENS"), OK_OR_END, 12);
  // The first area gets 1 FOR 100 and the second 101 FOR 100, so the ranges follow on without
  // overlapping.
  const std::string pages = std::to_string(nextPage_) + " FOR " + std::to_string(PAGES_PER_AREA);
  run_.store.SG_PUT_EXTENSION("IDAPAGE", pages, 69);
  run_.store.SG_PUT_EXTENSION("IDAFNAME", "FILE" + std::to_string(nextFile_++), 70);
  nextPage_ += PAGES_PER_AREA;
  return name;
}

// False when the owner of the record's via set is in no area.
bool Areas::joinOwnersArea(const TableEntry& entry) {
  DBCHECKX(db_.DML_FIND_BY_KEY("PDRREFS", entry.record), OK, 244);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDEXTENS,PDRREFS"), OK_OR_END, 247);
  DBCHECKX(db_.DML_FIND_BY_KEY("PDSETS", run_.store.SG_GET_EXTENSION("IDRVSET", 246)), OK, 248);
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("PDRFROM,PDSETS"), OK, 249);
  if (!found(db_.DML_MEMBER_FROM_OWNER("PDAREC,PDRFROM"), 250)) return false;
  const std::string area = DBCHECKX(db_.DML_GET_OWNER_ITEM("PDFNAME,PDAREC"), OK, 251);
  run_.store.SG_PUT_EXTENSION("IDRAREA", area, 252);
  // The search made other records the run unit. PDAREC still stands at the owner's area, so
  // connecting the record puts it there.
  DBCHECKX(db_.DML_RUN_UNIT_FROM_MEMBER("PDRREFS"), OK, 253);
  DBCHECKX(db_.DML_CONNECT("PDAREC"), OK, 254);
  return true;
}

void Areas::putInBucket(const std::vector<TableEntry*>& entries) {
  const std::string area = SG_MAKE_AREA("BUCKET");
  // Selects the new, still empty area in PDAREC, so that each connection below goes into it.
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDAREC,PDARES"), OK_OR_END, 235);
  run_.report.SR_MESSAGE(Exception::BucketArea,
                         {.area = area, .detail = std::to_string(entries.size())});
  for (TableEntry* entry : entries) {
    DBCHECKX(db_.DML_FIND_BY_KEY("PDRREFS", entry->record), OK, 256);
    const std::string record = DBCHECKX(db_.DML_GET_MEMBER_ITEM("PDRNAME,PDRREFS"), OK, 260);
    run_.report.SR_MESSAGE(Exception::BucketRecordLine, {.record = record});
    DBCHECKX(db_.DML_CONNECT("PDAREC"), OK, 258);
    DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDEXTENS,PDRREFS"), OK_OR_END, 257);
    run_.store.SG_PUT_EXTENSION("IDRAREA", area, 259);
    entry->allocated = true;
  }
}

}  // namespace talmerion::ldspds
