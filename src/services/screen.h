#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/attribute_slots.h"
#include "platform/console/display.h"
#include "platform/dos/registers.h"

namespace talmerion {

class Machine;

using ATTRIBUTE_TABLE = std::array<Attribute, ATTRIBUTE_SLOTS>;

struct Position {
  int row = 0;
  int column = 0;
};

// A rectangle of the screen, its borders included.
struct Area {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};
inline constexpr Area WHOLE_SCREEN{0, 0, LAST_ROW, LAST_COLUMN};

constexpr bool isOnScreen(int row, int column) {
  return row >= 0 && row <= LAST_ROW && column >= 0 && column <= LAST_COLUMN;
}

// Stands in for the end of a text that does not fit.
inline constexpr char CUT_MARK = 16;

struct VideoState {
  int cursorBottom = 7;
  int cursorTop = 6;
  bool cursorVisible = true;
  Position savedCursor;
  int mode = 3;
};

struct ScreenImage {
  Cells cells;
  VideoState video;
  Position cursor;
};

// The text screen of 25 rows by 80 columns, counted from 0, driven through the BIOS.
class Screen {
 public:
  static constexpr int MONOCHROME_MODE = 7;

  explicit Screen(Machine& machine) : machine_(machine) {}

  // Chooses the 80 x 25 text mode that suits the display, and a line cursor.
  void DS_VIDEO_START();
  int DS_GET_VIDEO_MODE();
  void DS_SET_VIDEO_MODE(int mode);
  const VideoState& videoState() const { return video_; }

  // A slot that does not exist reads as 0 and cannot be set.
  Attribute DS_GET_ATTRIBUTE(int slot) const;
  void DS_SET_ATTRIBUTE(Attribute attribute, int slot);

  void DS_SET_CURSOR(int row, int column);
  void DS_SET_CURSOR(Position position) { DS_SET_CURSOR(position.row, position.column); }
  Position DS_GET_CURSOR();
  // A shape that reaches below the mode's last scan line becomes its last two lines.
  void DS_SET_CURSOR_SHAPE(int topLine, int bottomLine);
  // The same without that correction.
  void setCursorLines(int topLine, int bottomLine);
  int lastScanLine() const;
  void DS_CURSOR_OFF();
  void DS_CURSOR_ON();
  // One position is remembered.
  void DS_SAVE_CURSOR();
  void DS_RESTORE_CURSOR();

  Cell DS_READ_CELL(int row, int column);
  // These two go on at the start of the next row after column 79, and at row 0 after row 24. The
  // cursor stays on the last cell.
  void DS_WRITE_TEXT(int row, int column, Attribute attribute, std::string_view text);
  void DS_SET_ATTRIBUTES(int row, int column, int count, Attribute attribute);
  // Leaves the cursor where it was.
  void DS_WRITE_ROW(int row, const CellRow& cells);
  // Writes at the cursor for a negative row or column; attribute 0 keeps the cell's own.
  void DS_WRITE_CHAR(int row, int column, Attribute attribute, char character);
  void DS_BELL();

  void DS_CLEAR_SCREEN(Attribute attribute);
  void DS_CLEAR_WINDOW(Area area, Attribute attribute);
  void DS_CLEAR_ROW(int row, Attribute attribute);
  void DS_CLEAR_TO_LINE_END(Attribute attribute);
  // From the cursor on; with the cursor on the last row, all of that row.
  void DS_CLEAR_TO_SCREEN_END(Attribute attribute);

  // One line; the line that comes free is blank in the attribute.
  void DS_SCROLL_WINDOW(bool down, Area area, Attribute attribute);
  void DS_SCROLL_SCREEN_UP(Attribute attribute);
  void DS_SCROLL_SCREEN_DOWN(Attribute attribute);

  // Every cell; both leave the cursor where it was.
  Cells readCells();
  void writeCells(const Cells& cells);

  // Takes an image of the screen, then hides the cursor and clears the screen. See SavedScreen.
  [[nodiscard]] ScreenImage DS_SAVE_SCREEN();
  void DS_RESTORE_SCREEN(const ScreenImage& image);

 private:
  REGISTER_BLOCK video(REGISTER_BLOCK registers);
  void writeCell(int row, int column, Cell cell);
  void scroll(std::uint8_t service, int lines, Area area, Attribute attribute);

  Machine& machine_;
  ATTRIBUTE_TABLE attributes_{};
  VideoState video_;
};

// Gives a cleared screen for as long as it lives, then puts back what was there. These nest.
class SavedScreen {
 public:
  explicit SavedScreen(Screen& screen) : screen_(screen), image_(screen.DS_SAVE_SCREEN()) {}
  ~SavedScreen() { screen_.DS_RESTORE_SCREEN(image_); }
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

 private:
  Screen& screen_;
  ScreenImage image_;
};

}  // namespace talmerion
