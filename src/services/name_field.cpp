/*
 * Runs the input of a name field until a key ends it, serving F1 with help and F2 with the pick
 * list on the way.
 */
#include "services/name_field.h"

namespace talmerion {

KEY_CODE inputName(Forms& forms, const NameField& input, std::string& name) {
  const BYTE_SET keys = input.keys | BYTE_SET{Key::F2};
  for (;;) {
    const KEY_CODE key = forms.FM_INPUT_NAME(input.field, keys, name).into(name);
    if (key == Key::F1) {
      forms.FM_HELP_PAGE(input.form);
    } else if (key != Key::F2) {
      // When nothing is picked the loop edits the name again. An empty pick function would throw
      // here.
      return key;
    } else if (const std::optional<std::string> picked = input.pick()) {
      name = *picked;
      forms.showField(input.field, name);
      return Key::Enter;
    }
  }
}

}  // namespace talmerion
