#pragma once

#include <string>

#include "schema/reference.h"
#include "services_a/navigation.h"

namespace talmerion::attrmove {

using earlier::found;
using earlier::memberItem;
using earlier::required;

// One end of a transfer.
struct Side {
  std::string diagram{};
  std::string entity{};
  Reference reference{};  // the entity's
};

struct TRANSFER_CONTEXT {
  Side source;
  Side destination;
};

// Makes a diagram that has entities the owner of ENTITIES, with its first entity current.
inline void enterDiagram(Database& db, const Side& side) {
  required(db.DML_FIND_BY_KEY("LDSDIAGS", side.diagram));
  required(db.DML_FIND_FIRST_OF_MEMBER("ENTITIES,LDSDIAGS"));
}

// Makes an entity the current member of ENTREFS and the run unit.
inline void enterEntity(Database& db, const Side& side) {
  required(db.DML_FIND_BY_KEY("ENTREFS", side.reference));
}

// These two look at the current member of ENTITIES.
inline void takeCurrentEntity(Database& db, Side& side) {
  side.entity = memberItem(db, "ENNAME", "ENTITIES");
  side.reference = memberItem(db, "ENREF", "ENTITIES");
}
inline bool currentEntityHasItems(Database& db) {
  return found(db.DML_FIND_FIRST_OF_MEMBER("EDINUM,ENTITIES"));
}

}  // namespace talmerion::attrmove
