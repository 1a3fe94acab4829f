#include "services/forms.h"

#include <algorithm>

#include "base/text.h"
#include "messages/msg.h"
#include "schema/names.h"
#include "schema/reference.h"

namespace talmerion {
namespace {

constexpr NameRules DICTIONARY_NAME{'_', {Key::Up}, Msg::NameWithoutLetter};
constexpr BYTE_SET ENTER_OR_ESC{Key::Enter, Key::Esc};

// A name without a letter passes when it is no longer than a reference number and has no
// separator, so that a reference number can be typed. A name that came from a pick list may hold
// characters that cannot be typed, as in "SHOP-2" or "1-2".
bool passesNameRule(std::string_view name, char separator) {
  const bool hasLetter = std::ranges::any_of(name, [](char c) { return LETTERS.contains(c); });
  return hasLetter ||
         (name.find(separator) == std::string_view::npos && name.size() <= Reference::capacity());
}

}  // namespace

Edited<std::string> Forms::FM_INPUT_FIELD(Field field, const BYTE_SET& terminators,
                                          const BYTE_SET& dataCharacters, std::string_view text,
                                          int cursor) {
  return editor_.ED_EDIT_FIELD(field, text, cursor, dataCharacters, terminators, state_.field);
}

Edited<std::string> Forms::FM_INPUT_TEXT(Field field, const BYTE_SET& terminators,
                                         std::string_view text, int cursor) {
  return FM_INPUT_FIELD(field, terminators, TEXT_CHARACTERS, text, cursor);
}

Edited<std::string> Forms::FM_INPUT_DIGITS(Field field, const BYTE_SET& terminators,
                                           std::string_view text, int cursor) {
  return FM_INPUT_FIELD(field, terminators, DIGITS, text, cursor);
}

Edited<std::string> Forms::FM_INPUT_NAME(Field field, const BYTE_SET& terminators,
                                         std::string_view name, int cursor) {
  field.length = MAX_NAME_LENGTH;
  return inputNameUnder(DICTIONARY_NAME, field, terminators, name, cursor);
}

Edited<std::string> Forms::inputNameUnder(const NameRules& rules, Field field,
                                          const BYTE_SET& terminators, std::string_view name,
                                          int cursor) {
  const BYTE_SET characters = LETTERS | DIGITS | BYTE_SET::of(std::string{' ', rules.separator});
  const UpperCaseInput capitals(*this);
  Edited<std::string> typed{.value = std::string(name), .cursor = cursor};
  for (;;) {
    if (typed.cursor > lengthOf(typed.value)) typed.cursor = 0;
    typed = FM_INPUT_FIELD(field, terminators, characters, typed.value, typed.cursor);
    if (typed.key == Key::Esc) return typed;
    typed.value = normalisedName(typed.value, rules.separator);
    typed.empty = typed.value.empty();
    if (passesNameRule(typed.value, rules.separator) || rules.uncheckedKeys.contains(typed.key))
      break;
    FM_ERROR_MESSAGE(rules.refusal);
  }
  showField(field, typed.value);
  return typed;
}

Edited<char> Forms::FM_INPUT_CHOICE(Field field, const BYTE_SET& terminators,
                                    const BYTE_SET& choices, char answer) {
  const UpperCaseInput capitals(*this);
  screen_.DS_CURSOR_ON();
  for (;;) {
    screen_.DS_WRITE_TEXT(field.row, field.column, state_.field, {&answer, 1});
    const KEY_CODE key = keyboard_.KB_GET_KEY(terminators | choices);
    if (choices.contains(key)) answer = static_cast<char>(key);
    if (terminators.contains(key)) return {key, answer, answer == ' '};
  }
}

void Forms::FM_ERROR_MESSAGE(Msg message) {
  FM_FLUSH_KEYS();
  FM_SHOW_MESSAGE(message);
  FM_BELL();
  keyboard_.KB_READ_KEY();
  FM_CLEAR_ROW(MESSAGE_ROW);
}

void Forms::FM_HELP_PAGE(Msg form) {
  const SavedScreen saved(screen_);
  FM_SHOW_MESSAGE(static_cast<Msg>(static_cast<int>(form) + 1));
  keyboard_.KB_GET_KEY({Key::Esc});
}

bool Forms::FM_ASK_YES_NO(std::string_view prompt) {
  FM_CLEAR_ROW(MESSAGE_ROW);
  FM_WRITE_TEXT(MESSAGE_ROW, 0, state_.prompt, prompt);
  return FM_YES_NO_ANSWER(lengthOf(prompt));
}

bool Forms::FM_CONFIRM_DELETE(std::string_view name) {
  constexpr std::string_view BEFORE = "Delete ";
  constexpr std::string_view AFTER = ", are you sure? (Y/N) ";
  const int afterName = lengthOf(BEFORE) + lengthOf(name);
  FM_CLEAR_ROW(MESSAGE_ROW);
  FM_WRITE_TEXT(MESSAGE_ROW, 0, state_.prompt, BEFORE);
  FM_WRITE_TEXT(MESSAGE_ROW, lengthOf(BEFORE), state_.highlight, name);
  FM_WRITE_TEXT(MESSAGE_ROW, afterName, state_.prompt, AFTER);
  return FM_YES_NO_ANSWER(afterName + lengthOf(trimmedRight(AFTER)));
}

bool Forms::FM_YES_NO_ANSWER(int promptLength) {
  const Field field{MESSAGE_ROW, std::min(promptLength + 1, LAST_COLUMN)};
  FM_FLUSH_KEYS();
  Edited<char> answer;
  do {
    answer = FM_INPUT_CHOICE(field, ENTER_OR_ESC, BYTE_SET::of("YNyn"), ' ');
    if (answer.empty) FM_BELL();
  } while (answer.empty && answer.key != Key::Esc);
  FM_CLEAR_ROW(MESSAGE_ROW);
  return answer.key != Key::Esc && answer.value == 'Y';
}

Edited<std::string> Forms::FM_ASK_NAME() {
  constexpr Field FIELD{20, 18};
  FM_SHOW_MESSAGE(Msg::AskName);
  Edited<std::string> name = FM_INPUT_NAME(FIELD, ENTER_OR_ESC, "");
  FM_CLEAR_ROW(FIELD.row);
  return name;
}

int Forms::FM_CHECK_MANDATORY(const FIELD_FILLED& filled, const FIELD_TABLE& table) {
  for (int number = 1; number <= table.count(); ++number) {
    if (table[number].mandatory && !filled[number]) {
      FM_ERROR_MESSAGE(Msg::FieldMandatory);
      return number;
    }
  }
  return ALL_FIELDS_FILLED;
}

void Forms::FM_WRITE_TEXT(int row, int column, Attribute attribute, std::string_view text) {
  screen_.DS_WRITE_TEXT(row, column, attribute, text);
}

void Forms::FM_WRITE_BLANKS(int row, int column, int count, Attribute attribute) {
  FM_WRITE_TEXT(row, column, attribute, repeated(' ', std::min(count, SCREEN_COLUMNS)));
}

void Forms::FM_BLANK_FIELD(int row, int column, int count) {
  FM_WRITE_BLANKS(row, column, count, state_.field);
}

void Forms::FM_ERASE_TEXT(int row, int column, int count) {
  FM_WRITE_BLANKS(row, column, count, state_.background);
}

void Forms::showField(Field field, std::string_view text) {
  FM_WRITE_TEXT(field.row, field.column, state_.field, leftAligned(text, field.length));
}

void Forms::showFixed(Field field, std::string_view text) {
  FM_WRITE_TEXT(field.row, field.column, state_.highlight, leftAligned(text, field.length));
}

void Forms::FM_SET_UPPER_CASE(bool on) {
  if (on) {
    keyboard_.KB_UPPER_CASE_ON();
  } else {
    keyboard_.KB_UPPER_CASE_OFF();
  }
}

}  // namespace talmerion
