#pragma once

#include <string>

#include "ldspds/areas.h"
#include "ldspds/elements.h"
#include "ldspds/generation.h"
#include "ldspds/unique_names.h"
#include "ldspds/volumes.h"
#include "platform/database/database.h"
#include "schema/lds.h"

namespace talmerion::ldspds {

// Turns relationships into sets: an index set where the master is an operational master, else an
// owner-member set.
class Sets {
 public:
  Sets(Generation& run, Elements& elements, Areas& areas)
      : run_(run),
        db_(run.db),
        elements_(elements),
        areas_(areas),
        names_(db_, "PDSNAME,PDSETS", LONGEST_NAME) {}

  // Makes the sets in which the current entity of ENTREFS is the detail. Its record owns PDRTO and
  // has its elements. Gives the set to store the record near, should it be VIA.
  ViaChoice makeSetsOfDetail();

 private:
  void SG_OWNER_MEMBER_SET(ViaChoice& via);
  void SG_INDEX_SET();
  std::string SG_MAKE_SET(const RELSHIP& relationship);
  void makeIndexOwner(const ENTITY& master);
  void putMembership(const RELSHIP& relationship);

  Generation& run_;
  Database& db_;
  Elements& elements_;
  Areas& areas_;
  UniqueNames names_;
  int lastSystemNumber_ = 0;
};

}  // namespace talmerion::ldspds
