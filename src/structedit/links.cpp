/*
 * Gives the other code its steps and reads on the links of the current entity. Callers pass their
 * own call site numbers, and a helper that makes several calls counts up from the first. Most of
 * the reads depend on the current member of EDIORDER, which goToLink and the group steps move.
 */
#include "structedit/links.h"

#include "schema/inventory.h"
#include "services/calendar.h"
#include "services/repository_access.h"

namespace talmerion::structedit {

EntityItem readEntityItem(Database& db, CALL_SITE_NUMBER firstSite, int siteStep) {
  const EDIXR link = DBCHECKX(db.DML_GET_RUN_UNIT<EDIXR>(), OK, firstSite);
  // Makes the name the run unit, so the link has to be read before this.
  DBCHECKX(db.DML_FIND_OWNER("EDISYN"), OK, firstSite + siteStep);
  const DSYNONYM name = DBCHECKX(db.DML_GET_RUN_UNIT<DSYNONYM>(), OK, firstSite + 2 * siteStep);
  return {name.DSNAME.str(), link};
}

void goToLink(Database& db, const Reference& sequence, CALL_SITE_NUMBER firstSite) {
  DBCHECKX(db.DML_FIND_BY_KEY("EDINUM", sequence), OK, firstSite);
  // The key search works in EDINUM; this carries the position over to EDIORDER, where the
  // neighbours are.
  DBCHECKX(db.DML_MEMBER_FROM_MEMBER("EDIORDER,EDINUM"), OK, firstSite + 1);
}

Reference currentSequence(Database& db, CALL_SITE_NUMBER site) {
  return DBCHECKX(db.DML_GET_MEMBER_ITEM("EDREF,EDIORDER"), OK, site);
}

char currentKeyFlag(Database& db, CALL_SITE_NUMBER site) {
  return DBCHECKX(db.DML_GET_MEMBER_ITEM<char>("EDKEY,EDIORDER"), OK, site);
}

char currentGroup(Database& db, CALL_SITE_NUMBER site) {
  return DBCHECKX(db.DML_GET_MEMBER_ITEM<char>("EDCOMP,EDIORDER"), OK, site);
}

char groupOfPrior(Database& db, CALL_SITE_NUMBER findSite, CALL_SITE_NUMBER readSite) {
  return found(db.DML_FIND_PRIOR("EDIORDER"), findSite) ? currentGroup(db, readSite) : NO_GROUP;
}

char groupOfNext(Database& db, CALL_SITE_NUMBER findSite, CALL_SITE_NUMBER readSite) {
  return found(db.DML_FIND_NEXT("EDIORDER"), findSite) ? currentGroup(db, readSite) : NO_GROUP;
}

void LDS_STAMP_ENTITY(Services& services) {
  // Read once, so that entity and diagram get the same date.
  const std::string today = CO_GET_DATE(services.machine);
  DBCHECKX(services.db.DML_PUT_OWNER_ITEM("ENDATE,EDIORDER", today), OK, 42);
  DBCHECKX(services.db.DML_PUT_OWNER_ITEM("LDSAMEND,ENTITIES", today), OK, 43);
}

}  // namespace talmerion::structedit
