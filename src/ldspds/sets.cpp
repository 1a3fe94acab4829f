/*
 * Makes a set of every relationship in which the current entity is the detail. An operational
 * master leads to an index set owned by a new system record; any other master leads to a set
 * between two record types, which is also offered as a VIA candidate. Both paths first make the
 * owner current in PDRFROM, then call SG_MAKE_SET, and only then write settings, which go to the
 * set just made.
 */
#include "ldspds/sets.h"

#include "ldspds/index_keys.h"
#include "ldspds/name_text.h"
#include "ldspds/records.h"
#include "schema/pds.h"

namespace talmerion::ldspds {

ViaChoice Sets::makeSetsOfDetail() {
  ViaChoice via;
  for (bool more = found(db_.DML_FIND_FIRST_OF_MEMBER("RELTO,ENTREFS"), 148); more;
       more = found(db_.DML_FIND_NEXT("RELTO"), 152)) {
    // Makes the same relationship current in RELFROM as well, so that its master can be read.
    DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("RELFROM,RELTO"), OK, 150);
    if (DBCHECKX(db_.DML_GET_OWNER_ITEM<char>("ENOPMAS,RELFROM"), OK, 151) == YES) {
      SG_INDEX_SET();
    } else {
      SG_OWNER_MEMBER_SET(via);
    }
  }
  return via;
}

void Sets::SG_OWNER_MEMBER_SET(ViaChoice& via) {
  const TableEntry* owner =
      run_.table.SG_FIND_ENTRY(DBCHECKX(db_.DML_GET_OWNER_ITEM("ENREF,RELFROM"), OK, 263));
  const RELSHIP relationship = DBCHECKX(db_.DML_GET_MEMBER<RELSHIP>("RELTO"), OK, 264);
  // The condition keeps a null owner from being dereferenced and sends a master without a table
  // entry through the same check as a failed lookup.
  DBCHECKX(owner ? db_.DML_FIND_BY_KEY("PDRREFS", owner->record) : DB_STATUS_NOT_FOUND, OK, 266);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDRFROM,PDRREFS"), OK_OR_END, 267);
  const std::string set = SG_MAKE_SET(relationship);

  // Must follow SG_MAKE_SET, which leaves the new set as the current member of PDRTO. From here
  // on, settings belong to that set.
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDEXTENS,PDRTO"), OK_OR_END, 38);
  run_.store.SG_PUT_EXTENSION("IDSTYPE", "N", 82);
  run_.store.SG_PUT_EXTENSION("IDSMODE", "CP", 83);
  putMembership(relationship);
  via.offer(set, owner, relationship.average);
}

void Sets::SG_INDEX_SET() {
  const ENTITY master = DBCHECKX(db_.DML_GET_OWNER<ENTITY>("RELFROM"), OK, 270);
  DBCHECKX(db_.DML_MEMBER_FROM_OWNER("ENTITIES,RELFROM"), OK, 276);
  makeIndexOwner(master);
  const RELSHIP relationship = DBCHECKX(db_.DML_GET_MEMBER<RELSHIP>("RELTO"), OK, 272);
  const std::string set = SG_MAKE_SET(relationship);
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("PDASET,PDSREFS"), OK_OR_END, 277);
  // Made before the settings begin, because IDSAREA below needs its name.
  const std::string area = areas_.makeAreaForMemberOf("PDASET", set);

  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDEXTENS,PDRTO"), OK_OR_END, 38);
  SchemaStore& store = run_.store;
  store.SG_PUT_EXTENSION("IDSTYPE", "S", 76);
  store.SG_PUT_EXTENSION("IDSMODE", "I", 77);
  store.SG_PUT_EXTENSION("IDSBKEYS", std::to_string(keysPerIndexNode(relationship.average)), 78);
  store.SG_PUT_EXTENSION("IDSORDER", "A", 79);
  store.SG_PUT_EXTENSION("IDSCOMP", "U", 80);
  store.SG_PUT_EXTENSION("IDSDUP", "DL", 81);
  putMembership(relationship);
  store.SG_PUT_EXTENSION("IDSAREA", area, 73);
  // IndexKeys works on the current member of PDRTO and the current relationship, so both must
  // still be in place here.
  IndexKeys(run_, elements_, master.ENNAME, set).makeKeys();
}

// The set leads from the current owner of PDRFROM to that of PDRTO. Gives its name.
std::string Sets::SG_MAKE_SET(const RELSHIP& relationship) {
  const UniqueName name = names_.SG_UNIQUE_NAME(hyphenated(relationship.RENAME));
  if (name.changed) {
    run_.report.SR_MESSAGE(Exception::SetRenamed,
                           {.relationship = relationship.RENAME, .set = name.text});
  }
  const PDSETIDX set{
      .PDSREF = CO_NEXTREF(db_, "PDSREFS", "PDSREF"), .PDSNAME = name.text, .kind = "LOC VIA"};
  DBCHECKX(db_.DML_CREATE_RECORD("PDSETIDX", set), OK, 30);
  // The owner of PDRTO is the detail's record, made current before makeSetsOfDetail is called; the
  // owner of PDRFROM is set by the caller just before this method. Moving either position in
  // between would link the set to the wrong record.
  DBCHECKX(db_.DML_CONNECT("PDRTO"), OK, 111);
  DBCHECKX(db_.DML_CONNECT("PDRFROM"), OK, 118);
  if (run_.copiesDescriptions) {
    DBCHECKX(db_.DML_SAVE_MEMBER("RELTO", RELATIONSHIP_SLOT), OK, 270);
    DBCHECKX(db_.DML_SAVE_MEMBER("PDRTO", SET_SLOT), OK, 271);
    run_.store.SG_COPY_DESCRIPTION(RELATIONSHIP_SLOT, SET_SLOT, 2000);
  }
  return name.text;
}

// Each index set is owned by a system record of its own, which is left as the owner of PDRFROM.
void Sets::makeIndexOwner(const ENTITY& master) {
  std::string name;
  do {
    // The counter is kept between calls, so a number is not tried twice. If it stands at 4 and
    // number 5 is taken, 6 is used, and the next index set starts with 7.
    name = numbered("SYSTEM", ++lastSystemNumber_);
  } while (found(db_.DML_FIND_BY_KEY("PDRECS", name), 15));
  createRecordType(db_, name, master, "INDEX");
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDRFROM,PDRREFS"), OK_OR_END, 271);
}

// Membership is mandatory, and is entered manually where the relationship is optional.
void Sets::putMembership(const RELSHIP& relationship) {
  run_.store.SG_PUT_EXTENSION("IDSCMO", "M", 84);
  // Any flag other than YES counts as not optional.
  run_.store.SG_PUT_EXTENSION("IDSCAM", relationship.optional == YES ? "M" : "A", 85);
}

}  // namespace talmerion::ldspds
