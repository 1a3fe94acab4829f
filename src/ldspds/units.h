#pragma once

#include <string>

#include "ldspds/slots.h"
#include "schema/lds.h"
#include "schema/values.h"
#include "services/repository_access.h"

namespace talmerion::ldspds {

// An item of an entity, with the data item name that it uses.
struct Link {
  EDIXR record;
  Name name;

  bool isKey() const { return record.EDKEY == YES; }
  bool isComposite() const { return record.EDCOMP != NO_GROUP; }
  // As the exception report shows it.
  std::string shown() const;
};

// Walks the units of an entity: a unit is one link, or all the links of a composite-key group.
// A step that gives true leaves its link in the slot and current in EDIORDER; one that gives false
// empties the slot.
class Units {
 public:
  explicit Units(Database& db) : db_(db) {}

  bool SG_FIRST_UNIT(CURRENCY_SLOT entity, CURRENCY_SLOT unit);
  bool SG_NEXT_UNIT(CURRENCY_SLOT unit);
  bool SG_COPY_SLOT(CURRENCY_SLOT unit, CURRENCY_SLOT link);
  bool SG_NEXT_IN_UNIT(CURRENCY_SLOT link);

  // Calls `visit` with the first link of each unit current.
  void forEachUnit(UnitSlots slots, auto visit) {
    if (!SG_FIRST_UNIT(slots.entity, slots.unit)) return;
    do visit();
    while (SG_NEXT_UNIT(slots.unit));
  }
  // Stops at the first unit that passes the test, which stays in the unit slot.
  bool findUnit(UnitSlots slots, auto test) {
    bool more = SG_FIRST_UNIT(slots.entity, slots.unit);
    while (more && !test()) more = SG_NEXT_UNIT(slots.unit);
    return more;
  }
  // Calls `visit` with each link of the unit in the unit slot.
  void forEachLink(UnitSlots slots, auto visit) {
    if (!SG_COPY_SLOT(slots.unit, slots.link)) return;
    do visit(SG_READ_LINK());
    while (SG_NEXT_IN_UNIT(slots.link));
  }

  void makeCurrent(CURRENCY_SLOT link);
  // Reads the current link, and makes its name the owner of EDISYN.
  Link SG_READ_LINK();

  // The work item of the current link: the number of the element that its unit stands for.
  int elementNumber(CALL_SITE_NUMBER site);
  void setElementNumber(int number, CALL_SITE_NUMBER site);
  // Replaces the element number of every unit with what the action makes of it.
  void SG_FOR_EACH_UNIT(UnitSlots slots, int (*action)(int));

 private:
  char currentGroup();
  bool stepToNextLink();
  bool keepIf(bool onLink, CURRENCY_SLOT slot);

  Database& db_;
};

}  // namespace talmerion::ldspds
