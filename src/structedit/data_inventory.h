#pragma once

// The data inventory, as the items of an entity need it. Each routine puts the screen back.

#include <optional>
#include <string>
#include <string_view>

#include "services/services.h"

namespace talmerion::structedit {

inline constexpr Area NAME_LIST_WINDOW{8, 24, 20, 55};

// Lists all data item names; F2 shows the data item behind one. Gives the name that is taken, with
// Enter in the list or F9 in the view.
std::optional<std::string> DI_PICK_NAME(Services& services, Area window);
// The same list, for looking only.
void DI_BROWSE_NAMES(Services& services, Area window);

// Edits the data item of a name, or defines one for a name that the inventory lacks. Nothing of a
// new item is stored until it is accepted.
void DI_DEFINE_ITEM(Services& services, std::string_view name);

}  // namespace talmerion::structedit
