#include "services/field_editor.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/text.h"
#include "services/keyboard.h"
#include "services/screen.h"

namespace talmerion {

FieldLine::FieldLine(Screen& screen, Field field, Attribute attribute, std::string_view text,
                     int cursor)
    : screen_(screen),
      field_(field),
      attribute_(attribute),
      original_(text),
      padded_(leftAligned(cutTo(text, field.length), field.length)),
      cursor_(std::min(cursor, field.length)) {
  if (cursor_ < 1) moveAfter(lengthOf(text));
  show();
}

bool FieldLine::type(char character, bool insert) {
  if (insert) {
    if (padded_.back() != ' ') return false;
    padded_.pop_back();
    padded_.insert(cursor_ - 1, 1, character);
  } else {
    padded_[cursor_ - 1] = character;
  }
  moveAfter(cursor_);
  show();
  return true;
}

void FieldLine::edit(KEY_CODE key) {
  const bool backwards = key == Key::Left || key == Key::Backspace || key == Key::CtrlBackspace;
  if ((backwards && cursor_ == 1) || (key == Key::Right && cursor_ == field_.length)) {
    screen_.DS_BELL();
    return;
  }
  switch (key) {
    case Key::Left: --cursor_; break;
    case Key::Right: ++cursor_; break;
    case Key::CtrlLeft: cursor_ = 1; break;
    case Key::CtrlRight:
      if (const int used = lengthOf(trimmedRight(padded_)); used > 0) moveAfter(used);
      break;
    case Key::Del: erase(cursor_, 1); break;
    case Key::Backspace: erase(cursor_ - 1, 1); break;
    case Key::CtrlBackspace: erase(1, cursor_ - 1); break;
    default: break;
  }
  show();
}

Edited<std::string> FieldLine::finish(KEY_CODE key) {
  if (key == Key::Esc) {
    padded_ = leftAligned(cutTo(original_, field_.length), field_.length);
    show();
  }
  const std::string text(key == Key::Esc ? original_ : trimmed(padded_));
  return {key, text, text.empty(), cursor_};
}

void FieldLine::erase(int from, int count) {
  padded_.erase(from - 1, count).append(count, ' ');
  cursor_ = from;
}

void FieldLine::moveAfter(int textLength) { cursor_ = std::min(textLength + 1, field_.length); }

void FieldLine::show() {
  screen_.DS_WRITE_TEXT(field_.row, field_.column, attribute_, padded_);
  screen_.DS_SET_CURSOR(field_.row, field_.column + cursor_ - 1);
}

Edited<std::string> FieldEditor::ED_EDIT_FIELD(Field field, std::string_view text, int cursor,
                                               const BYTE_SET& dataCharacters,
                                               const BYTE_SET& terminators, Attribute attribute) {
  FieldLine line(screen_, field, attribute, text, text.empty() ? 0 : cursor);
  screen_.DS_CURSOR_ON();
  const BYTE_SET allowed = EDITING_KEYS | dataCharacters | terminators;
  for (;;) {
    const KEY_CODE key = keyboard_.KB_GET_KEY(allowed);
    if (terminators.contains(key)) return line.finish(key);
    if (EDITING_KEYS.contains(key)) {
      line.edit(key);
    } else if (key == Key::Esc || !line.type(static_cast<char>(key), keyboard_.state().insert)) {
      screen_.DS_BELL();
    }
  }
}

// `noValue` is also the lowest number of its type that a field takes.
template <class Number>
Edited<Number> FieldEditor::editNumber(Field field, Number value, int cursor,
                                       const BYTE_SET& terminators, Attribute attribute,
                                       Bounds bounds, Number noValue) {
  constexpr BYTE_SET NUMBER_CHARACTERS = DIGITS | BYTE_SET{' ', '-'};
  const bool bounded = bounds.lower != 0 || bounds.upper != 0;
  Edited<std::string> typed{.value = value == noValue ? "" : std::to_string(value),
                            .cursor = cursor};
  for (;;) {
    typed =
        ED_EDIT_FIELD(field, typed.value, typed.cursor, NUMBER_CHARACTERS, terminators, attribute);
    if (typed.key == Key::Esc) return {typed.key, value, typed.empty, typed.cursor};

    const std::optional<std::int64_t> number = typed.empty ? noValue : parseInteger(typed.value);
    const auto within = [&](int lower, int upper) {
      return number && *number >= lower && *number <= upper;
    };
    const bool mustBeInBounds = bounded && typed.key == Key::Enter;
    if (within(noValue, std::numeric_limits<Number>::max()) &&
        (!mustBeInBounds || within(bounds.lower, bounds.upper))) {
      return {typed.key, static_cast<Number>(*number), typed.empty, typed.cursor};
    }
    screen_.DS_BELL();
  }
}

Edited<std::int16_t> FieldEditor::ED_EDIT_INTEGER(Field field, std::int16_t value, int cursor,
                                                  const BYTE_SET& terminators, Attribute attribute,
                                                  Bounds bounds) {
  return editNumber(field, value, cursor, terminators, attribute, bounds, NO_VALUE);
}

Edited<std::uint16_t> FieldEditor::ED_EDIT_WORD(Field field, std::uint16_t value, int cursor,
                                                const BYTE_SET& terminators, Attribute attribute,
                                                Bounds bounds) {
  return editNumber<std::uint16_t>(field, value, cursor, terminators, attribute, bounds, 0);
}

}  // namespace talmerion
