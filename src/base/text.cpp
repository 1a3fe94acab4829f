/*
 * Trims, pads, cuts, folds and parses short texts, taking blank texts, negative counts and
 * malformed numbers as ordinary input rather than as errors.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>

namespace talmerion {

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& character : result) character = upperCase(character);
  return result;
}

std::string_view trimmedLeft(std::string_view text) {
  // For an all-blank text the search gives npos, which min turns into the size; substr would throw
  // beyond that.
  return text.substr(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
}

std::string_view trimmedRight(std::string_view text) {
  // npos + 1 wraps to 0, so an all-blank text comes out empty.
  return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::string_view trimmed(std::string_view text) { return trimmedRight(trimmedLeft(text)); }

std::string repeated(char character, int count) {
  std::string result(std::max(count, 0), character);
  return result;
}

std::string leftAligned(std::string_view text, int width) {
  return std::string(text) + repeated(' ', width - lengthOf(text));
}

std::string rightAligned(std::string_view text, int width, char fill) {
  return repeated(fill, width - lengthOf(text)).append(text);
}

std::string rightAligned(std::int64_t number, int width, char fill) {
  return rightAligned(std::to_string(number), width, fill);
}

std::string shownSafely(std::string_view text) {
  std::string shown;
  for (const char byte : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are dropped: C3 A9 shows as one '?',
    // from the C3.
    const bool continuesCharacter = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (!continuesCharacter) shown += isPrintable(byte) ? byte : '?';
  }
  return shown;
}

std::string_view cutTo(std::string_view text, int count) {
  return text.substr(0, std::max(count, 0));
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  text = trimmed(text);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // An overflow sets the error; in "12x" parsing stops at the x, before the end; "+5" is refused
  // too.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace talmerion
