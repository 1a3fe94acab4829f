/*
 * Shows numbers as text and reads them back from form fields. The whole-number inputs share
 * inputNumber, which works in 64 bits so that one range check serves each type; real numbers keep
 * their typed text beside the value. Both input loops hand the rejected text and cursor back to
 * the field after an error, so the user corrects it instead of starting again.
 */
#include "services/numeric_fields.h"

#include <charconv>
#include <iomanip>
#include <limits>
#include <sstream>
#include <type_traits>

#include "base/text.h"
#include "messages/msg.h"

namespace talmerion {
namespace {

std::optional<float> parseReal(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "1.2.3" parses as 1.2 and stops at the second point, so it is
  // refused, as is a lone point.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

void NumericFields::FM_SHOW_CHAR(int row, int column, Attribute attribute, char character) {
  // The braces make a view of one character that needs no terminating zero; it points at the
  // parameter and lasts only for this call.
  forms_.FM_WRITE_TEXT(row, column, attribute, {&character, 1});
}

void NumericFields::FM_SHOW_INTEGER(int row, int column, Attribute attribute, std::int16_t value) {
  FM_SHOW_LONG(row, column, attribute, value);
}

void NumericFields::FM_SHOW_WORD(int row, int column, Attribute attribute, std::uint16_t value) {
  FM_SHOW_LONG(row, column, attribute, value);
}

void NumericFields::FM_SHOW_LONG(int row, int column, Attribute attribute, std::int32_t value) {
  forms_.FM_WRITE_TEXT(row, column, attribute, std::to_string(value));
}

void NumericFields::FM_SHOW_REAL(int row, int column, int places, Attribute attribute,
                                 float value) {
  // Fixed notation keeps large and small values out of exponent form: 2.5 with 2 places gives
  // 2.50.
  std::ostringstream text;
  text << std::fixed << std::setprecision(places) << value;
  forms_.FM_WRITE_TEXT(row, column, attribute, text.str());
}

template <class Number>
Edited<Number> NumericFields::inputNumber(Field field, const BYTE_SET& terminators, Number value,
                                          int cursor) {
  constexpr std::int64_t HIGHEST = std::numeric_limits<Number>::max();
  // A 16-bit integer stops at -32767; a word and a long take their whole range.
  constexpr std::int64_t LOWEST =
      std::is_same_v<Number, std::int16_t> ? -HIGHEST : std::numeric_limits<Number>::min();
  Edited<std::string> typed{.value = std::to_string(value), .cursor = cursor};
  // The field would cut a longer number into another one.
  if (lengthOf(typed.value) > field.length) typed.value.clear();
  for (;;) {
    typed = forms_.FM_INPUT_DIGITS(field, terminators, typed.value, typed.cursor);
    // Tested before parsing, so Esc gets out even when the field holds a number that would be
    // refused.
    if (typed.key == Key::Esc || typed.empty) return {typed.key, value, typed.empty, typed.cursor};
    const std::optional<std::int64_t> number = parseInteger(typed.value);
    // The check comes before the cast: 70000 for a 16-bit integer is refused here, where the cast
    // would wrap it to 4464.
    if (number && *number >= LOWEST && *number <= HIGHEST) {
      return {typed.key, static_cast<Number>(*number), false, typed.cursor};
    }
    forms_.FM_ERROR_MESSAGE(Msg::BadNumber);
  }
}

Edited<std::int16_t> NumericFields::FM_INPUT_INTEGER(Field field, const BYTE_SET& terminators,
                                                     std::int16_t value, int cursor) {
  return inputNumber(field, terminators, value, cursor);
}

Edited<std::uint16_t> NumericFields::FM_INPUT_WORD(Field field, const BYTE_SET& terminators,
                                                   std::uint16_t value, int cursor) {
  return inputNumber(field, terminators, value, cursor);
}

Edited<std::int32_t> NumericFields::FM_INPUT_LONG(Field field, const BYTE_SET& terminators,
                                                  std::int32_t value, int cursor) {
  return inputNumber(field, terminators, value, cursor);
}

Edited<TypedReal> NumericFields::FM_INPUT_REAL(Field field, const BYTE_SET& terminators,
                                               const TypedReal& value, float lower, float upper,
                                               int cursor) {
  constexpr BYTE_SET REAL_CHARACTERS = DIGITS | BYTE_SET{'.'};
  Edited<std::string> typed{.value = value.text, .cursor = cursor};
  for (;;) {
    typed = forms_.FM_INPUT_FIELD(field, terminators, REAL_CHARACTERS, typed.value, typed.cursor);
    if (typed.key == Key::Esc || typed.empty) {
      // Pairs the text as it now stands with the old number, so after Esc the two may differ.
      return {typed.key, {typed.value, value.number}, typed.empty, typed.cursor};
    }
    const std::optional<float> number = parseReal(typed.value);
    if (number && *number >= lower && *number <= upper) {
      return {typed.key, {typed.value, *number}, false, typed.cursor};
    }
    // A parsed number that missed the bounds gets its own message; text that is no number gets the
    // general one.
    forms_.FM_ERROR_MESSAGE(number ? Msg::NumberOutOfBounds : Msg::BadNumber);
  }
}

}  // namespace talmerion
