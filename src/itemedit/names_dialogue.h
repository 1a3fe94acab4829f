#pragma once

// Giving a data item further names, and taking them away.

#include "services/services.h"

namespace talmerion::itemedit {

// Asks for an existing data item and saves it in ITEM_SLOT; false after Esc.
bool IE_LINK_ENTRY(Services& services);

// Lists the names of the data item in ITEM_SLOT, and adds and deletes names until Esc.
void IE_LINK_FORM(Services& services);

}  // namespace talmerion::itemedit
