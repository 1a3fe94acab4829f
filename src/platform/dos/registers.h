#pragma once

#include <cstdint>

namespace talmerion {

// The registers of a BIOS or DOS call, going in and coming back.
struct REGISTER_BLOCK {
  std::uint8_t AL = 0;
  std::uint8_t AH = 0;
  std::uint8_t BL = 0;
  std::uint8_t BH = 0;
  std::uint8_t CL = 0;
  std::uint8_t CH = 0;
  std::uint8_t DL = 0;
  std::uint8_t DH = 0;
};
static_assert(sizeof(REGISTER_BLOCK) == 8);

constexpr void XI_CLEAR_REGISTERS(REGISTER_BLOCK& registers) { registers = {}; }

inline constexpr int VIDEO_INTERRUPT = 0x10;
inline constexpr int KEYBOARD_INTERRUPT = 0x16;
inline constexpr int DOS_FUNCTION_INTERRUPT = 0x21;

// The services of each interrupt, as AH chooses them.
namespace VideoService {
inline constexpr std::uint8_t SetMode = 0x00;         // AL
inline constexpr std::uint8_t SetCursorShape = 0x01;  // CH top line, CL bottom line
inline constexpr std::uint8_t SetCursor = 0x02;       // DH row, DL column
inline constexpr std::uint8_t GetCursor = 0x03;       // -> DH, DL, and the shape in CH, CL
inline constexpr std::uint8_t ScrollUp = 0x06;    // AL lines (0 clears), CH, CL to DH, DL, in BH
inline constexpr std::uint8_t ScrollDown = 0x07;  // the same
inline constexpr std::uint8_t ReadCell = 0x08;    // -> AL character, AH attribute
inline constexpr std::uint8_t WriteCell = 0x09;   // AL character, BL attribute, CX count
inline constexpr std::uint8_t GetMode = 0x0F;     // -> AL
}  // namespace VideoService

inline constexpr std::uint8_t CURSOR_HIDDEN = 0x20;  // as the top line of a shape

namespace KeyboardService {
inline constexpr std::uint8_t ReadKey = 0x00;     // -> AL character, AH scan code; 0, 0 is a break
inline constexpr std::uint8_t KeyWaiting = 0x01;  // -> AL 1 or 0
inline constexpr std::uint8_t ShiftState = 0x02;  // -> AL
}  // namespace KeyboardService

namespace ShiftBit {
inline constexpr std::uint8_t Alt = 0x08;
inline constexpr std::uint8_t NumLock = 0x20;
inline constexpr std::uint8_t CapsLock = 0x40;
inline constexpr std::uint8_t Insert = 0x80;
}  // namespace ShiftBit

namespace DosFunction {
inline constexpr std::uint8_t ConsoleInOut = 0x06;  // writes DL, or reads without waiting
inline constexpr std::uint8_t SelectDrive = 0x0E;   // DL, 0 for A
inline constexpr std::uint8_t GetDrive = 0x19;      // -> AL
inline constexpr std::uint8_t GetDate = 0x2A;       // -> CX year, DH month, DL day
inline constexpr std::uint8_t GetTime = 0x2C;       // -> CH hour, CL minute, DH second
inline constexpr std::uint8_t GetCountry = 0x38;    // -> BL 0 month, 1 day, 2 year first
}  // namespace DosFunction

inline constexpr std::uint8_t CONSOLE_READ = 0xFF;  // in DL of ConsoleInOut
inline constexpr std::uint8_t NO_CHARACTER = 0xFF;  // in AH after it

}  // namespace talmerion
