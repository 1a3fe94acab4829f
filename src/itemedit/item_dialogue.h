#pragma once

// Creating, amending and deleting data items.

#include <optional>
#include <string>

#include "services/services.h"

namespace talmerion::itemedit {

struct ItemRequest {
  std::string name;
  bool exists = false;  // then the name and its data item are current in DSLINKS
};

// Asks for a name, old or new, or a reference number; nothing after Esc.
std::optional<ItemRequest> IE_NAME_ENTRY(Services& services);

// Amends the data item, and from there those of the neighbouring names, or creates it.
void IE_ITEM_FORM(Services& services, const ItemRequest& request);

}  // namespace talmerion::itemedit
