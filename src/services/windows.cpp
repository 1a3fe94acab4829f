/*
 * Draws framed windows over the text screen and puts back what they covered. Opening stores the
 * corners and each covered cell in the caller's WINDOW_SAVE, and later calls work from that
 * record, so it has to outlive the window. Overlapping windows have to be closed in reverse order,
 * as each puts back the cells it found.
 */
#include "services/windows.h"

#include "base/text.h"

namespace talmerion {
namespace {

constexpr char TOP_LEFT = '\xC9';
constexpr char TOP_RIGHT = '\xBB';
constexpr char BOTTOM_LEFT = '\xC8';
constexpr char BOTTOM_RIGHT = '\xBC';
constexpr char HORIZONTAL = '\xCD';
constexpr char VERTICAL = '\xBA';

// Keeps the cursor out of sight while a window is drawn.
class HiddenCursor {
 public:
  explicit HiddenCursor(Screen& screen)
      : screen_(screen), wasVisible_(screen.videoState().cursorVisible) {
    // Only a cursor that was on is turned off and on again, so a caller that had hidden it finds
    // it still hidden.
    if (wasVisible_) screen_.DS_CURSOR_OFF();
  }
  ~HiddenCursor() {
    if (wasVisible_) screen_.DS_CURSOR_ON();
  }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  Screen& screen_;
  bool wasVisible_;
};

bool fitsScreen(Area area) {
  // The strict comparisons ask for at least two rows and two columns, room for the four corners.
  return isOnScreen(area.top, area.left) && isOnScreen(area.bottom, area.right) &&
         area.top < area.bottom && area.left < area.right;
}

// The corners may have been written by another program.
bool isShown(const WINDOW_SAVE& window) { return fitsScreen(window.corners.area()); }

Area insideOf(const WINDOW_SAVE& window) {
  const Area area = window.corners.area();
  return {area.top + 1, area.left + 1, area.bottom - 1, area.right - 1};
}

}  // namespace

void showMoreBeyond(Screen& screen, int firstRow, int lastRow, int column, Attribute attribute,
                    bool above, bool below) {
  constexpr char MORE_ABOVE = '\x1E';
  constexpr char MORE_BELOW = '\x1F';
  if (above) screen.DS_WRITE_CHAR(firstRow, column, attribute, MORE_ABOVE);
  if (below) screen.DS_WRITE_CHAR(lastRow, column, attribute, MORE_BELOW);
}

WindowCorners WindowCorners::of(Area area) {
  const auto word = [](int value) { return static_cast<std::int16_t>(value); };
  return {word(area.bottom), word(area.left), word(area.top), word(area.right)};
}

void DW_OPEN_WINDOW(Screen& screen, WINDOW_SAVE& window, Area area, Attribute attribute) {
  if (!fitsScreen(area)) return;
  window.corners = WindowCorners::of(area);
  const HiddenCursor hidden(screen);
  const auto drawRow = [&](int row, char left, char middle, char right) {
    for (int column = area.left; column <= area.right; ++column) {
      // Has to be read before the row is drawn. The index is the screen position, not the place in
      // the window.
      window.covered[row][column] = screen.DS_READ_CELL(row, column);
    }
    screen.DS_WRITE_TEXT(row, area.left, attribute,
                         left + repeated(middle, area.right - area.left - 1) + right);
  };
  drawRow(area.top, TOP_LEFT, HORIZONTAL, TOP_RIGHT);
  for (int row = area.top + 1; row < area.bottom; ++row) drawRow(row, VERTICAL, ' ', VERTICAL);
  drawRow(area.bottom, BOTTOM_LEFT, HORIZONTAL, BOTTOM_RIGHT);
}

void DW_CLOSE_WINDOW(Screen& screen, WINDOW_SAVE& window) {
  if (!isShown(window)) return;
  const Area area = window.corners.area();
  const HiddenCursor hidden(screen);
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int column = area.left; column <= area.right; ++column) {
      const Cell& cell = window.covered[row][column];
      // One cell at a time, since neighbours may differ in attribute.
      screen.DS_WRITE_TEXT(row, column, cell.attribute, {&cell.character, 1});
    }
  }
  // There is no row -1, so isShown() now refuses the window and a second close does nothing.
  window.corners.lastRow = -1;
}

void DW_CLEAR_INSIDE(Screen& screen, const WINDOW_SAVE& window, Attribute attribute) {
  if (isShown(window)) screen.DS_CLEAR_WINDOW(insideOf(window), attribute);
}

void DW_WRITE_TEXT(Screen& screen, const WINDOW_SAVE& window, int row, int column,
                   Attribute attribute, std::string_view text) {
  const Area area = window.corners.area();
  // Offset 0 is the frame. With top 5 and bottom 10, rows 1 to 4 take text; row 5 would land on
  // the lower frame.
  if (!isShown(window) || row < 1 || column < 1 || area.top + row >= area.bottom) return;
  // With left 10, right 20 and column 3 there is room for 7 characters, in screen columns 13 to
  // 19.
  screen.DS_WRITE_TEXT(area.top + row, area.left + column, attribute,
                       cutWithMark(text, area.right - area.left - column));
}

void DW_SCROLL(Screen& screen, const WINDOW_SAVE& window, Scroll direction, Attribute attribute) {
  if (!isShown(window)) return;
  screen.DS_SCROLL_WINDOW(direction != Scroll::Up, insideOf(window), attribute);
}

Area DW_GET_CORNERS(const WINDOW_SAVE& window) {
  return (window.isOpen() ? window.corners : WindowCorners{}).area();
}

std::string cutWithMark(std::string_view text, int width) {
  std::string visible(cutTo(text, width));
  // "ABCDEF" at width 4 shows ABC and the mark; at width 0 there is no last character to replace.
  if (!visible.empty() && visible.size() < text.size()) visible.back() = CUT_MARK;
  return visible;
}

}  // namespace talmerion
