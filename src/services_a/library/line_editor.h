#pragma once

#include <string>
#include <string_view>

#include "base/byte_set.h"
#include "services/field_editor.h"
#include "services/field_table.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "services_a/library/errors.h"
#include "services_a/library/hot_keyboard.h"
#include "services_a/library/video.h"

namespace talmerion::earlier {

// The one-line editor, with a text that Alt-F10 copies and Alt-F9 pastes.
class LineEditor {
 public:
  LineEditor(Screen& screen, Video& video, const KEY_STATE& keyState, HotKeyboard& keys,
             Errors& errors)
      : screen_(screen), video_(video), keyState_(keyState), keys_(keys), errors_(errors) {}

  // Edits the text, cut to the field, until a terminator is pressed, and hides the cursor then.
  // A cursor below 1 starts at the end of the text.
  Edited<std::string> ED_EDIT_LINE(Field field, std::string_view text, int cursor,
                                   const BYTE_SET& dataCharacters, const BYTE_SET& terminators,
                                   Attribute attribute);
  // Five digits at the start of the status row. The result is right-justified, or empty.
  Edited<std::string> ED_EDIT_REFERENCE(std::string_view reference, int cursor,
                                        const BYTE_SET& terminators, Attribute attribute);

  std::string pasteText;

 private:
  bool type(FieldLine& line, char character);
  void paste(FieldLine& line, const BYTE_SET& dataCharacters);

  Screen& screen_;
  Video& video_;
  const KEY_STATE& keyState_;
  HotKeyboard& keys_;
  Errors& errors_;
};

}  // namespace talmerion::earlier
