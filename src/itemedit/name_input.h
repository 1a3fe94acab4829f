#pragma once

#include <optional>
#include <string>

#include "base/byte_set.h"
#include "services/services.h"

namespace talmerion::itemedit {

// The keys that end a field on every form of this program.
inline constexpr BYTE_SET COMMON_KEYS =
    NEXT_FIELD_KEYS | PREVIOUS_FIELD_KEYS | BYTE_SET{Key::Esc, Key::F1, Key::F2, Key::F9};

// Lets the user choose among all data item names, in a window as wide as the screen.
std::optional<std::string> IE_PICK_NAME(Services& services, int firstRow, int lastRow);

// A field for the name of a data item, with the list of all names behind F2.
struct NameField {
  Field field;
  Msg form;  // whose help page F1 shows
  BYTE_SET keys = COMMON_KEYS;
  int firstListRow = 7;
  std::optional<Msg> listPrompt;
};

// Edits the name once, serves F1 and F2, and returns the key. A choice from the list counts as
// Enter.
KEY_CODE inputName(Services& services, const NameField& input, std::string& name);

}  // namespace talmerion::itemedit
