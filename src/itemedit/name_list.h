#pragma once

#include <optional>
#include <string>

#include "services/services.h"

namespace talmerion::itemedit {

// Lets the user choose among all data item names, in a window as wide as the screen. Afterwards
// the legend is that of a name field.
std::optional<std::string> IE_PICK_NAME(Services& services, int firstRow = 7, int lastRow = 20);

}  // namespace talmerion::itemedit
