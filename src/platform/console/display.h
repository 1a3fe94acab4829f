#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace talmerion {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int LAST_ROW = SCREEN_ROWS - 1;
inline constexpr int LAST_COLUMN = SCREEN_COLUMNS - 1;

// Errors and questions appear on this row.
inline constexpr int MESSAGE_ROW = 22;

// The two characters that draw the Enter key.
inline constexpr std::string_view ENTER_SYMBOL = "\x11\xD9";

// A PC display attribute: the foreground colour in the low four bits, the background above them.
using Attribute = std::uint8_t;

// One place on the screen: a character of code page 437 and its colours.
struct Cell {
  char character = ' ';
  Attribute attribute = 7;

  friend bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) == 2);

using CellRow = std::array<Cell, SCREEN_COLUMNS>;
using Cells = std::array<CellRow, SCREEN_ROWS>;

enum class CursorLook { Hidden, Line, Block };

// Everything that the user is to see.
struct Display {
  Cells cells{};
  int cursorRow = 0;
  int cursorColumn = 0;
  CursorLook cursor = CursorLook::Line;
  std::string notice;  // laid over the cells when it is not empty
};

}  // namespace talmerion
