#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talmerion {

// Blank, tab, LF and CR.
inline constexpr std::string_view WHITE_SPACE = " \t\n\r";

// Whether it is one of the ASCII characters that can be typed, from blank to "~".
constexpr bool isPrintable(char character) { return character >= ' ' && character <= '~'; }

// Folds the ASCII letters only, whatever the locale.
constexpr char upperCase(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}
std::string upperCase(std::string_view text);

// The text without white space at its start, at its end, or at both.
std::string_view trimmedLeft(std::string_view text);
std::string_view trimmedRight(std::string_view text);
std::string_view trimmed(std::string_view text);

// `count` copies of a character; none when the count is negative.
std::string repeated(char character, int count);

// The text filled up to `width` at its end or at its start. A longer text is not cut.
std::string leftAligned(std::string_view text, int width);
std::string rightAligned(std::string_view text, int width, char fill = ' ');
std::string rightAligned(std::int64_t number, int width, char fill = ' ');

// The text as it may reach the terminal: every character that is not printable ASCII shows as one
// '?' (a character of several UTF-8 bytes too), so that a file's or a name's bytes can never act
// as the terminal's own commands, nor stand for a character that the screen may not have.
std::string shownSafely(std::string_view text);

// The first `count` characters, or the whole of a shorter text.
std::string_view cutTo(std::string_view text, int count);

// The length as the `int` that rows and columns are counted in.
constexpr int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

// The decimal number, with an optional "-", that is the whole text but for white space around it.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace talmerion
