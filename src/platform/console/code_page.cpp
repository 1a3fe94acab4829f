/*
 * Converts between code page 437, Unicode and ASCII. Two pairs of tables cover the codes outside
 * 32 to 126, and lookUp picks from them or returns the code itself. toUtf8 encodes what the tables
 * give, while fromUtf8 goes the other way by searching the codes for a matching encoding.
 */
#include "platform/console/code_page.h"

#include <cstdint>

namespace talmerion {
namespace {

// The characters below the blank and from 127 up, each with its ASCII look-alike.
constexpr std::size_t FIRST_HIGH = 127;
constexpr std::u32string_view LOW = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::string_view LOW_IN_ASCII = " @@******oomfdd*><|!PS=|^v><L-^v";
constexpr std::u32string_view HIGH =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
constexpr std::string_view HIGH_IN_ASCII =
    "^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--//!<>.:#|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "asGpSsutFTOd8fen=+><||/~o..vn2* ";
// Position in a table is the code, so one missing character would shift those after it. These
// checks catch a wrong length, not a wrong order.
static_assert(LOW.size() == ' ' && LOW_IN_ASCII.size() == LOW.size());
static_assert(FIRST_HIGH + HIGH.size() == 256 && HIGH_IN_ASCII.size() == HIGH.size());

template <class Text>
auto lookUp(char character, Text low, Text high) -> typename Text::value_type {
  // char may be signed, and a high code would then be a negative index. Code 225 becomes 225 - 127
  // = 98 in the high tables: ß, or s in ASCII.
  const auto code = static_cast<std::uint8_t>(character);
  if (code < low.size()) return low[code];
  return code < FIRST_HIGH ? code : high[code - FIRST_HIGH];
}

// No character of the code page needs more than three bytes.
std::string encoded(char32_t point) {
  // Each further byte carries six bits: é, U+00E9, becomes C3 A9.
  const auto continuation = [](char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
  if (point < 0x80) return {static_cast<char>(point)};
  if (point < 0x800) return {static_cast<char>(0xC0 | point >> 6), continuation(point)};
  return {static_cast<char>(0xE0 | point >> 12), continuation(point >> 6), continuation(point)};
}

// The character outside ASCII that the text starts with.
std::optional<char> leadingGlyph(std::string_view utf8) {
  // The counter is an int because an 8-bit one would wrap after 255 and never end the loop.
  // Malformed UTF-8 matches no code.
  for (int code = 0; code <= UINT8_MAX; ++code) {
    const auto character = static_cast<char>(code);
    if (utf8.starts_with(encoded(toUnicode(character)))) return character;
  }
  return std::nullopt;
}

}  // namespace

char32_t toUnicode(char character) { return lookUp(character, LOW, HIGH); }

char toAscii(char character) { return lookUp(character, LOW_IN_ASCII, HIGH_IN_ASCII); }

std::string toUtf8(std::string_view cp437) {
  std::string utf8;
  for (const char character : cp437) utf8 += encoded(toUnicode(character));
  return utf8;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
  std::string cp437;
  while (!utf8.empty()) {
    // ASCII must bypass the search, which would find a blank at code 0 first, where the table also
    // has one.
    const bool ascii = static_cast<std::uint8_t>(utf8.front()) < 0x80;
    const std::optional<char> character = ascii ? utf8.front() : leadingGlyph(utf8);
    if (!character) return std::nullopt;
    cp437 += *character;
    // Drops as many bytes as the glyph took: é is added as code 130 and removes two.
    utf8.remove_prefix(ascii ? 1 : encoded(toUnicode(*character)).size());
  }
  return cp437;
}

}  // namespace talmerion
