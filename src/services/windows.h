#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/far_memory.h"
#include "services/far_block.h"
#include "services/screen.h"

namespace talmerion {

// The corners of a window in the order that the pick-list programs read them.
struct WindowCorners {
  std::int16_t lastRow = -1;  // -1: the window is closed
  std::int16_t firstColumn = -1;
  std::int16_t firstRow = -1;
  std::int16_t lastColumn = -1;

  static WindowCorners of(Area area);
  Area area() const { return {firstRow, firstColumn, lastRow, lastColumn}; }
};

// A framed window and the cells that it covers, each at its place on the screen.
struct WINDOW_SAVE {
  WindowCorners corners;
  Cells covered;

  bool isOpen() const { return corners.lastRow != -1; }
};
static_assert(sizeof(WINDOW_SAVE) == 4008 && offsetof(WINDOW_SAVE, covered) == 8);

// A closed window in memory that another program can reach; not set when there is no room.
inline FarBlock<WINDOW_SAVE> DW_NEW_WINDOW(FarMemory& memory) {
  return FarBlock<WINDOW_SAVE>(memory);
}
inline void DW_FREE_WINDOW(FarBlock<WINDOW_SAVE>& window) { window.reset(); }

// The routines below do nothing on a closed window.

// Saves the cells of the area, clears it and frames it. An area off the screen opens nothing.
void DW_OPEN_WINDOW(Screen& screen, WINDOW_SAVE& window, Area area, Attribute attribute);
// Puts back what the window covered.
void DW_CLOSE_WINDOW(Screen& screen, WINDOW_SAVE& window);
void DW_CLEAR_INSIDE(Screen& screen, const WINDOW_SAVE& window, Attribute attribute);
// Rows and columns count from 1 inside the frame. A text that reaches the frame is cut, with a
// mark.
void DW_WRITE_TEXT(Screen& screen, const WINDOW_SAVE& window, int row, int column,
                   Attribute attribute, std::string_view text);
enum class Scroll { Down = 0, Up = 1 };
void DW_SCROLL(Screen& screen, const WINDOW_SAVE& window, Scroll direction, Attribute attribute);
// All -1 for a closed window.
Area DW_GET_CORNERS(const WINDOW_SAVE& window);

// The signs that a list goes on beyond what it shows: one in the column beside its first row when
// more lies above, one beside its last row when more lies below.
void showMoreBeyond(Screen& screen, int firstRow, int lastRow, int column, Attribute attribute,
                    bool above, bool below);

// The text cut to a width, with CUT_MARK as its last character when something is left out.
std::string cutWithMark(std::string_view text, int width);

}  // namespace talmerion
