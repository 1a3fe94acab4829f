#pragma once

#include "services/services.h"
#include "structedit/links.h"

namespace talmerion::structedit {

// What can be changed on the item form. The name of a stored link is fixed.
enum class Editable { Everything, AllButName, Nothing };

// Shows one item of the entity below the list.
void LDS_SHOW_ITEM_FORM(Forms& forms, const EntityItem& item, Editable editable);

// Edits the item that is shown. F9 on the last field accepts it; Esc gives false. The name that is
// accepted need not be in the inventory.
bool LDS_EDIT_ITEM_FORM(Services& services, EntityItem& item, Editable editable);

}  // namespace talmerion::structedit
