#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "platform/console/display.h"
#include "services/field_table.h"

namespace talmerion {

class Keyboard;
class Screen;

// The keys that every field takes.
inline constexpr BYTE_SET EDITING_KEYS{Key::Backspace, Key::Enter,    Key::CtrlBackspace,
                                       Key::Left,      Key::Right,    Key::Ins,
                                       Key::Del,       Key::CtrlLeft, Key::CtrlRight};

// A text being edited in its field on the screen: what each key does to it, whoever reads the keys.
class FieldLine {
 public:
  // Shows the text, cut to the field. A cursor below 1 goes to the end of the text.
  FieldLine(Screen& screen, Field field, Attribute attribute, std::string_view text, int cursor);

  // Types a character; false when it is to be inserted and the field is full.
  bool type(char character, bool insert);
  // Carries out one of the EDITING_KEYS, and rings the bell when that cannot be done.
  void edit(KEY_CODE key);
  // Ends the edit. Esc shows and gives the text as it was; any other key the new one, trimmed.
  Edited<std::string> finish(KEY_CODE key);

  // The text with the blanks that fill the field.
  const std::string& padded() const { return padded_; }
  int cursor() const { return cursor_; }

 private:
  void erase(int from, int count);
  void moveAfter(int textLength);
  void show();

  Screen& screen_;
  Field field_;
  Attribute attribute_;
  std::string original_;
  std::string padded_;
  int cursor_;
};

// The range of a number that Enter accepts. Both 0 means any number.
struct Bounds {
  int lower = 0;
  int upper = 0;
};

// Edits one text or number in a field until one of the terminators is pressed.
class FieldEditor {
 public:
  // What an empty field means to ED_EDIT_INTEGER. To ED_EDIT_WORD it means 0.
  static constexpr std::int16_t NO_VALUE = -32767;

  FieldEditor(Screen& screen, Keyboard& keyboard) : screen_(screen), keyboard_(keyboard) {}

  Edited<std::string> ED_EDIT_FIELD(Field field, std::string_view text, int cursor,
                                    const BYTE_SET& dataCharacters, const BYTE_SET& terminators,
                                    Attribute attribute);

  // A text that is no such number, or is out of bounds, rings the bell and stays in the field.
  Edited<std::int16_t> ED_EDIT_INTEGER(Field field, std::int16_t value, int cursor,
                                       const BYTE_SET& terminators, Attribute attribute,
                                       Bounds bounds);
  Edited<std::uint16_t> ED_EDIT_WORD(Field field, std::uint16_t value, int cursor,
                                     const BYTE_SET& terminators, Attribute attribute,
                                     Bounds bounds);

 private:
  template <class Number>
  Edited<Number> editNumber(Field field, Number value, int cursor, const BYTE_SET& terminators,
                            Attribute attribute, Bounds bounds, Number noValue);

  Screen& screen_;
  Keyboard& keyboard_;
};

}  // namespace talmerion
