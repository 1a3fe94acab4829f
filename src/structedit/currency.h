#pragma once

#include "platform/database/database.h"

namespace talmerion::structedit {

inline constexpr CURRENCY_SLOT DIAGRAM_SLOT = 1;
inline constexpr CURRENCY_SLOT ENTITY_SLOT = 2;
// Borrowed while a data item is defined; the command form saves its entity again afterwards.
inline constexpr CURRENCY_SLOT DATA_ITEM_SLOT = ENTITY_SLOT;
inline constexpr CURRENCY_SLOT RELATIONSHIP_SLOT = 3;
inline constexpr CURRENCY_SLOT NAME_SLOT = 5;      // the data item name of a new link
inline constexpr CURRENCY_SLOT LINK_SLOT = 6;      // the link that a command works on
inline constexpr CURRENCY_SLOT TOP_LINK_SLOT = 7;  // the link on the first row of the list

}  // namespace talmerion::structedit
