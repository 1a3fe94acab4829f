#pragma once

#include <string>

#include "platform/database/database.h"
#include "schema/reference.h"
#include "services_a/objects/navigation.h"

namespace talmerion::attrmove {

using namespace earlier;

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

// Makes the side's diagram, which has entities, the owner of ENTITIES, with its first entity
// current.
inline void enterSide(Database& db, const Side& side) { required(enterDiagram(db, side.diagram)); }

// Makes an entity the current member of ENTREFS and the run unit.
inline void enterEntity(Database& db, const Side& side) {
  required(db.DML_FIND_BY_KEY("ENTREFS", side.reference));
}

// These two look at the current member of ENTITIES.
inline void takeCurrentEntity(Database& db, Side& side) {
  side.entity = memberItem(db, "ENNAME", "ENTITIES");
  side.reference = memberItem(db, "ENREF", "ENTITIES");
}
inline bool currentEntityHasItems(Database& db) { return findFirstOwned(db, "EDINUM", "ENTITIES"); }

}  // namespace talmerion::attrmove
