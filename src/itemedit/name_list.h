#pragma once

#include <optional>
#include <string>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "services/services.h"

namespace talmerion::itemedit {

// The keys that hand in the name of an existing item. Down is not one of them.
inline constexpr BYTE_SET NAME_ACCEPTING_KEYS{Key::Tab, Key::Enter, Key::F9};

// Lets the user choose among all data item names, in a window as wide as the screen. Afterwards
// the legend is that of a name field.
std::optional<std::string> IE_PICK_NAME(Services& services, int firstRow = 7, int lastRow = 20);

}  // namespace talmerion::itemedit
