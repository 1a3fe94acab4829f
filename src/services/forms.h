#pragma once

#include <string>
#include <string_view>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "services/field_editor.h"
#include "services/field_table.h"
#include "services/keyboard.h"
#include "services/message_file.h"
#include "services/screen.h"

namespace talmerion {

struct FORM_STATE {
  Attribute field = 0;
  BYTE_SET keys;  // the keys that end a field of the current form; the programs set them
  Attribute background = 0;
  Attribute text = 0;
  Attribute highlight = 0;
  Attribute prompt = 0;
};

// The keys that move between the fields of a form.
inline constexpr BYTE_SET NEXT_FIELD_KEYS{Key::Tab, Key::Enter, Key::Down};
inline constexpr BYTE_SET PREVIOUS_FIELD_KEYS{Key::ShiftTab, Key::Up};
// Those that have a field checked: they move on, or accept the form.
inline constexpr BYTE_SET FORWARD_KEYS = NEXT_FIELD_KEYS | BYTE_SET{Key::F9};
// The keys that end a field on every form, and on one that offers a pick list.
inline constexpr BYTE_SET COMMON_FORM_KEYS =
    FORWARD_KEYS | PREVIOUS_FIELD_KEYS | BYTE_SET{Key::Esc, Key::F1};
inline constexpr BYTE_SET PICK_FORM_KEYS = COMMON_FORM_KEYS | BYTE_SET{Key::F2};

// What FM_CHECK_MANDATORY answers when nothing is missing: a number beyond every field.
inline constexpr int ALL_FIELDS_FILLED = 99;

// What differs between the fields that take a name.
struct NameRules {
  char separator;          // between its words
  BYTE_SET uncheckedKeys;  // leave the field whatever it holds
  Msg refusal;             // of a name without a letter
};

// The inputs, questions and error messages that every form is built from. An input never fails: it
// gives the terminator that ended it. A cursor of 0 starts at the end of the text.
class Forms {
 public:
  Forms(Screen& screen, Keyboard& keyboard, MessageFile& messages, FieldEditor& editor)
      : screen_(screen), keyboard_(keyboard), messages_(messages), editor_(editor) {}

  FORM_STATE& state() { return state_; }

  Edited<std::string> FM_INPUT_FIELD(Field field, const BYTE_SET& terminators,
                                     const BYTE_SET& dataCharacters, std::string_view text,
                                     int cursor = 0);
  Edited<std::string> FM_INPUT_TEXT(Field field, const BYTE_SET& terminators, std::string_view text,
                                    int cursor = 0);
  Edited<std::string> FM_INPUT_DIGITS(Field field, const BYTE_SET& terminators,
                                      std::string_view text, int cursor = 0);
  // A name of 30 characters, in upper case and with its words joined by single underscores. A name
  // without a letter is refused unless it is empty or a reference number, or is left with Up.
  Edited<std::string> FM_INPUT_NAME(Field field, const BYTE_SET& terminators, std::string_view name,
                                    int cursor = 0);
  // The same for a name as long as its field, under rules of the caller's own.
  Edited<std::string> inputNameUnder(const NameRules& rules, Field field,
                                     const BYTE_SET& terminators, std::string_view name,
                                     int cursor);
  // One character out of the choices, in upper case; `empty` means a blank. Esc keeps the choice.
  Edited<char> FM_INPUT_CHOICE(Field field, const BYTE_SET& terminators, const BYTE_SET& choices,
                               char answer);

  void FM_SHOW_MESSAGE(Msg message) { messages_.MS_SHOW(message); }
  // Shows the message with the bell until a key is pressed.
  void FM_ERROR_MESSAGE(Msg message);
  // Shows the help page of a form, the message that follows the form's own, until Esc.
  void FM_HELP_PAGE(Msg form);

  // Questions on the message row. Esc answers no.
  bool FM_ASK_YES_NO(std::string_view prompt);
  bool FM_CONFIRM_DELETE(std::string_view name);
  bool FM_YES_NO_ANSWER(int promptLength);
  Edited<std::string> FM_ASK_NAME();

  // The first mandatory field that is not filled, after an error message; else ALL_FIELDS_FILLED.
  int FM_CHECK_MANDATORY(const FIELD_FILLED& filled, const FIELD_TABLE& table);

  void FM_WRITE_TEXT(int row, int column, Attribute attribute, std::string_view text);
  void FM_WRITE_BLANKS(int row, int column, int count, Attribute attribute);
  void FM_BLANK_FIELD(int row, int column, int count);
  void FM_ERASE_TEXT(int row, int column, int count);
  // Blanks a field and writes a text in it.
  void showField(Field field, std::string_view text);
  // The same for a text that cannot be edited, which is highlighted.
  void showFixed(Field field, std::string_view text);

  void FM_CLEAR_ROW(int row) { screen_.DS_CLEAR_ROW(row, state_.background); }
  void FM_CLEAR_SCREEN() { screen_.DS_CLEAR_SCREEN(state_.background); }
  void FM_CLEAR_AREA(Area area) { screen_.DS_CLEAR_WINDOW(area, state_.background); }

  void FM_SET_UPPER_CASE(bool on);
  void FM_FLUSH_KEYS() { keyboard_.FM_FLUSH_KEYS(); }
  void FM_BELL() { screen_.DS_BELL(); }
  void FM_CLOSE_MESSAGES() { messages_.MS_CLOSE(); }

 private:
  Screen& screen_;
  Keyboard& keyboard_;
  MessageFile& messages_;
  FieldEditor& editor_;
  FORM_STATE state_;
};

// Letters arrive in upper case for as long as it lives.
class UpperCaseInput {
 public:
  explicit UpperCaseInput(Forms& forms) : forms_(forms) { forms_.FM_SET_UPPER_CASE(true); }
  ~UpperCaseInput() { forms_.FM_SET_UPPER_CASE(false); }
  UpperCaseInput(const UpperCaseInput&) = delete;
  UpperCaseInput& operator=(const UpperCaseInput&) = delete;

 private:
  Forms& forms_;
};

}  // namespace talmerion
