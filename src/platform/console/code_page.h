#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code page 437, in which the screen and the message files hold their text. The codes 1 to 31 are
// the glyphs that a PC shows for them, not control characters.

namespace talmerion {

char32_t toUnicode(char character);

// The ASCII character that looks most like it.
char toAscii(char character);

std::string toUtf8(std::string_view cp437);

// Nothing when the text is not UTF-8 or holds a character that the code page lacks. ASCII passes
// unchanged, its control characters included.
std::optional<std::string> fromUtf8(std::string_view utf8);

}  // namespace talmerion
