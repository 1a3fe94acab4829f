#pragma once

// An item of an entity is stored as a link (EDIXR) to a data item name. Everything that works on
// links expects their entity to be the current owner of EDIORDER and EDINUM.

#include <string>

#include "schema/lds.h"
#include "schema/reference.h"
#include "services/repository_access.h"
#include "services/services.h"

namespace talmerion::structedit {

// The commands of the item list, by their letters.
enum class Command : char {
  None = ' ',
  Amend = 'A',
  Delete = 'D',
  AddAtEnd = 'E',
  Insert = 'I',
  SetKey = 'K',
  RemoveKey = 'R',
  MakeGroup = 'C',
  DissolveGroup = 'U',
};

// The sequence numbers of the first and the last link of a run.
struct LinkRange {
  Reference first;
  Reference last;
};

struct EntityItem {
  std::string name;
  EDIXR link;
};

// Reads the link that is the run unit, with its name. Its three call sites are `siteStep` apart.
EntityItem readEntityItem(Database& db, CALL_SITE_NUMBER firstSite, int siteStep);

// Makes the link with that number the current member of EDIORDER. Takes two call sites.
void goToLink(Database& db, const Reference& sequence, CALL_SITE_NUMBER firstSite);

// Items of the current member of EDIORDER.
Reference currentSequence(Database& db, CALL_SITE_NUMBER site);
char currentKeyFlag(Database& db, CALL_SITE_NUMBER site);
char currentGroup(Database& db, CALL_SITE_NUMBER site);

// Step back or on in EDIORDER and give the group of the link there; NO_GROUP past either end.
char groupOfPrior(Database& db, CALL_SITE_NUMBER findSite, CALL_SITE_NUMBER readSite);
char groupOfNext(Database& db, CALL_SITE_NUMBER findSite, CALL_SITE_NUMBER readSite);

// Gives the entity and its diagram today's date.
void LDS_STAMP_ENTITY(Services& services);

}  // namespace talmerion::structedit
