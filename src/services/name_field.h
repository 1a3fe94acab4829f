#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "services/field_table.h"
#include "services/forms.h"
#include "services/message_file.h"

namespace talmerion {

// A field for a name that can also be chosen from a list.
struct NameField {
  Field field;
  Msg form;       // whose help page F1 shows
  BYTE_SET keys;  // that end the input, beside F2
  std::function<std::optional<std::string>()> pick;
};

// Edits the name, going on through F1 and F2. A name from the list counts as typed and entered.
KEY_CODE inputName(Forms& forms, const NameField& input, std::string& name);

}  // namespace talmerion
