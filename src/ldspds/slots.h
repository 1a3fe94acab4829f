#pragma once

// What the generator keeps in the repository's currency slots.

#include "platform/database/database.h"

namespace talmerion::ldspds {

// The two ends of each kind of description copy, and the line on its way.
inline constexpr CURRENCY_SLOT ENTITY_SLOT = 2;
inline constexpr CURRENCY_SLOT RECORD_SLOT = 6;
inline constexpr CURRENCY_SLOT ITEM_SLOT = 3;
inline constexpr CURRENCY_SLOT ELEMENT_SLOT = 5;
inline constexpr CURRENCY_SLOT RELATIONSHIP_SLOT = 9;
inline constexpr CURRENCY_SLOT SET_SLOT = 7;
inline constexpr CURRENCY_SLOT DESCRIPTION_LINE_SLOT = 8;

// A place among the links of an entity: the first link of a unit, and a link within that unit.
struct UnitSlots {
  CURRENCY_SLOT entity;
  CURRENCY_SLOT unit;
  CURRENCY_SLOT link;
};

// The entity whose record is being built, and an operational master of it.
inline constexpr UnitSlots DETAIL{10, 11, 12};
inline constexpr UnitSlots MASTER{13, 14, 15};

}  // namespace talmerion::ldspds
