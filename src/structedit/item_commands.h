#pragma once

#include "schema/reference.h"
#include "services/services.h"
#include "structedit/links.h"

namespace talmerion::structedit {

// Carries out Amend, Delete, Insert or AddAtEnd through the item form. The first three work on the
// link in LINK_SLOT, whose number is `sequence`. A new name gets an undefined data item.
void LDS_ITEM_COMMAND(Services& services, Command command, const Reference& sequence);

}  // namespace talmerion::structedit
