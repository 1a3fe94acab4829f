/*
 * Gives keys one-byte codes under fixed names, so that a key can be compared, stored or put into a
 * set of bytes just as a character can.
 */
#pragma once

#include <cstdint>

namespace talmerion {

// A key as one byte: an ordinary key is its character, an extended key 120 plus its scan code.
using KEY_CODE = std::uint8_t;

// The sum has to fit a byte, so scan codes up to 135 can be held: 120 + 135 = 255.
inline constexpr int EXTENDED_KEY_BASE = 120;

namespace Key {

inline constexpr KEY_CODE CtrlBreak = 3;
inline constexpr KEY_CODE CtrlF = 6;
inline constexpr KEY_CODE Backspace = 8;
inline constexpr KEY_CODE Tab = 9;
inline constexpr KEY_CODE CtrlL = 12;
inline constexpr KEY_CODE Enter = 13;
inline constexpr KEY_CODE Esc = 27;
inline constexpr KEY_CODE Space = 32;
inline constexpr KEY_CODE CtrlBackspace = 127;
// From here on the values are sums: 120 + 15 gives 135, and F1 is 120 + 59 = 179.
inline constexpr KEY_CODE ShiftTab = 135;
inline constexpr KEY_CODE F1 = 179;
inline constexpr KEY_CODE F2 = 180;
inline constexpr KEY_CODE F3 = 181;
inline constexpr KEY_CODE F4 = 182;
inline constexpr KEY_CODE F5 = 183;
inline constexpr KEY_CODE F6 = 184;
inline constexpr KEY_CODE F7 = 185;
inline constexpr KEY_CODE F8 = 186;
inline constexpr KEY_CODE F9 = 187;
inline constexpr KEY_CODE F10 = 188;
inline constexpr KEY_CODE Home = 191;
inline constexpr KEY_CODE Up = 192;
inline constexpr KEY_CODE PgUp = 193;
inline constexpr KEY_CODE Left = 195;
inline constexpr KEY_CODE Right = 197;
inline constexpr KEY_CODE End = 199;
inline constexpr KEY_CODE Down = 200;
inline constexpr KEY_CODE PgDn = 201;
inline constexpr KEY_CODE Ins = 202;
inline constexpr KEY_CODE Del = 203;
inline constexpr KEY_CODE ShiftF1 = 204;
inline constexpr KEY_CODE AltF5 = 228;
inline constexpr KEY_CODE AltF6 = 229;
inline constexpr KEY_CODE AltF9 = 232;
inline constexpr KEY_CODE AltF10 = 233;
inline constexpr KEY_CODE CtrlLeft = 235;
inline constexpr KEY_CODE CtrlRight = 236;
inline constexpr KEY_CODE CtrlEnd = 237;
inline constexpr KEY_CODE CtrlPgDn = 238;
inline constexpr KEY_CODE CtrlHome = 239;
inline constexpr KEY_CODE CtrlPgUp = 252;

}  // namespace Key
}  // namespace talmerion
