#pragma once

#include "services/services.h"
#include "structedit/object_kind.h"

namespace talmerion::structedit {

// Lists the items of an entity and runs the commands typed above the list, until Esc. F3 and F4 go
// to the neighbouring entities.
void LDS_EDIT_ITEMS(Services& services, const Chosen& first);

}  // namespace talmerion::structedit
