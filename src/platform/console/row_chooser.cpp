/*
 * Rates rows by what the user would lose without them, and picks the least. rowToLeaveOut()
 * remembers its choice and the top row between calls, while rowForNotice() keeps nothing and looks
 * for a row rated Nothing.
 */
#include "platform/console/row_chooser.h"

#include <algorithm>

#include "base/byte_set.h"

namespace talmerion {
namespace {

constexpr BYTE_SET BLANKS = {0, ' ', 255};
constexpr BYTE_SET RULES = BYTE_SET::of("-=\xC4\xCD");
constexpr BYTE_SET BOX_SIDES = BYTE_SET::of("\xB3\xBA");
// This range includes BOX_SIDES and part of RULES, so lossOf() tests the wide set first and then
// narrows it.
constexpr BYTE_SET BOX_PIECES = BYTE_SET::range(0xB3, 0xDA);

// What the user would lose with a row, from least to most.
enum Loss { Nothing, BoxSides, BoxEdge, EmptyField, Text };

bool holdsOnly(const CellRow& cells, const BYTE_SET& characters) {
  return std::ranges::all_of(cells, [&](Cell cell) { return characters.contains(cell.character); });
}

bool hasOneBackground(const CellRow& cells) {
  return std::ranges::all_of(
      cells, [&](Cell cell) { return cell.attribute >> 4 == cells.front().attribute >> 4; });
}

int lossOf(const Display& display, int row) {
  const CellRow& cells = display.cells[row];
  // A visible cursor scores 4 + 81 = 85, above a row full of text at 4 + 80 = 84.
  if (row == display.cursorRow && display.cursor != CursorLook::Hidden) {
    return Text + SCREEN_COLUMNS + 1;
  }
  if (!holdsOnly(cells, BLANKS | RULES | BOX_PIECES)) {
    return Text + static_cast<int>(std::ranges::count_if(
                      cells, [](Cell cell) { return !BLANKS.contains(cell.character); }));
  }
  if (!holdsOnly(cells, BLANKS | RULES | BOX_SIDES)) return BoxEdge;
  // Blanks on differing backgrounds count as a field. This comes before the test for sides because
  // EmptyField outranks BoxSides.
  if (!hasOneBackground(cells)) return EmptyField;
  if (!holdsOnly(cells, BLANKS | RULES)) return BoxSides;
  // A few dashes are somebody's text; a rule runs across the screen.
  const auto dashes =
      std::ranges::count_if(cells, [](Cell cell) { return RULES.contains(cell.character); });
  // Of 80 columns, 41 dashes make a rule. From 1 to 40 give 4, still less than other text, which
  // scores at least 5.
  return dashes == 0 || dashes > SCREEN_COLUMNS / 2 ? Nothing : Text;
}

}  // namespace

int RowChooser::rowToLeaveOut(const Display& display) {
  if (display.cells.front() != title_) chosen_ = LAST_ROW;
  title_ = display.cells.front();

  const auto consider = [&](int row) {
    // Only a smaller loss moves the choice. On a tie the earlier one stays, so a fresh search from
    // the bottom prefers the lower row.
    if (lossOf(display, row) < lossOf(display, chosen_)) chosen_ = row;
  };
  for (int row = LAST_ROW; row >= 0; --row) {
    if (row != MESSAGE_ROW) consider(row);
  }
  consider(MESSAGE_ROW);  // empty most of the time, but certain to be needed
  return chosen_;
}

int rowForNotice(const Display& display, int leftOut) {
  for (int row = LAST_ROW; row > 0; --row) {
    if (row != leftOut && lossOf(display, row) == Nothing) return row;
  }
  // Row 0 is covered whatever it holds, unless it is the one left out; then row 1 is the top one
  // shown.
  return leftOut == 0 ? 1 : 0;
}

}  // namespace talmerion
