/*
 * Drives the text screen by filling register blocks for the BIOS video interrupt; the bell goes
 * through DOS instead. Cells are read and written one by one, and reaching a cell moves the real
 * cursor there, so methods that leave the cursor in place fetch its position first and set it
 * again afterwards. The remembered mode decides the lowest cursor line, so it has to be recorded
 * before a shape is set.
 */
#include "services/screen.h"

#include <algorithm>

#include "platform/dos/machine.h"

namespace talmerion {
namespace {

constexpr int NARROW_COLOUR_MODE = 1;
constexpr int GREY_MODE = 2;
constexpr int COLOUR_MODE = 3;

constexpr int LAST_COLOUR_SCAN_LINE = 7;
constexpr int LAST_MONOCHROME_SCAN_LINE = 13;

constexpr std::uint8_t low(int value) { return static_cast<std::uint8_t>(value); }

// The next cell in reading order: {3, 79} leads to {4, 0}, and {24, 79} back to {0, 0}.
Position following(Position position) {
  if (position.column < LAST_COLUMN) return {position.row, position.column + 1};
  return {position.row < LAST_ROW ? position.row + 1 : 0, 0};
}

}  // namespace

REGISTER_BLOCK Screen::video(REGISTER_BLOCK registers) {
  return machine_.DOS_INTERRUPT(VIDEO_INTERRUPT, registers);
}

void Screen::DS_VIDEO_START() {
  // Starts from the default state, so a saved position or hidden flag from earlier is dropped. The
  // mode must be in place before the shape calls below, because lastScanLine() reads it.
  video_ = {.mode = DS_GET_VIDEO_MODE()};
  if (video_.mode == MONOCHROME_MODE) {
    DS_SET_CURSOR_SHAPE(LAST_MONOCHROME_SCAN_LINE - 2, LAST_MONOCHROME_SCAN_LINE - 1);
    return;
  }
  // Mode 1 becomes 3; anything other than 1 and 3 ends in mode 2. Monochrome has already returned
  // with its mode untouched.
  const bool colour = video_.mode == NARROW_COLOUR_MODE || video_.mode == COLOUR_MODE;
  DS_SET_VIDEO_MODE(colour ? COLOUR_MODE : GREY_MODE);
  DS_SET_CURSOR_SHAPE(LAST_COLOUR_SCAN_LINE - 1, LAST_COLOUR_SCAN_LINE);
}

int Screen::DS_GET_VIDEO_MODE() { return video({.AH = VideoService::GetMode}).AL; }

void Screen::DS_SET_VIDEO_MODE(int mode) {
  video({.AL = low(mode), .AH = VideoService::SetMode});
  video_.mode = mode;
}

Attribute Screen::DS_GET_ATTRIBUTE(int slot) const { return isSlot(slot) ? attributes_[slot] : 0; }

void Screen::DS_SET_ATTRIBUTE(Attribute attribute, int slot) {
  if (isSlot(slot)) attributes_[slot] = attribute;
}

void Screen::DS_SET_CURSOR(int row, int column) {
  video({.AH = VideoService::SetCursor, .DL = low(column), .DH = low(row)});
}

Position Screen::DS_GET_CURSOR() {
  const REGISTER_BLOCK registers = video({.AH = VideoService::GetCursor});
  return {registers.DH, registers.DL};
}

int Screen::lastScanLine() const {
  return video_.mode == MONOCHROME_MODE ? LAST_MONOCHROME_SCAN_LINE : LAST_COLOUR_SCAN_LINE;
}

void Screen::DS_SET_CURSOR_SHAPE(int topLine, int bottomLine) {
  if (bottomLine > lastScanLine()) {
    bottomLine = lastScanLine();
    topLine = bottomLine - 1;
  }
  setCursorLines(topLine, bottomLine);
}

void Screen::setCursorLines(int topLine, int bottomLine) {
  video({.AH = VideoService::SetCursorShape, .CL = low(bottomLine), .CH = low(topLine)});
  video_.cursorTop = topLine;
  video_.cursorBottom = bottomLine;
}

void Screen::DS_CURSOR_OFF() {
  // The remembered shape stays as it was; overwriting it here would leave DS_CURSOR_ON nothing to
  // bring back.
  video({.AH = VideoService::SetCursorShape, .CH = CURSOR_HIDDEN});
  video_.cursorVisible = false;
}

void Screen::DS_CURSOR_ON() {
  DS_SET_CURSOR_SHAPE(video_.cursorTop, video_.cursorBottom);
  video_.cursorVisible = true;
}

void Screen::DS_SAVE_CURSOR() { video_.savedCursor = DS_GET_CURSOR(); }

void Screen::DS_RESTORE_CURSOR() { DS_SET_CURSOR(video_.savedCursor); }

Cell Screen::DS_READ_CELL(int row, int column) {
  DS_SET_CURSOR(row, column);
  const REGISTER_BLOCK registers = video({.AH = VideoService::ReadCell});
  return {static_cast<char>(registers.AL), registers.AH};
}

void Screen::writeCell(int row, int column, Cell cell) {
  DS_SET_CURSOR(row, column);
  // The BIOS writes at the cursor and does not advance it, so callers work out each next position
  // themselves. CL is the repeat count.
  video({.AL = low(cell.character), .AH = VideoService::WriteCell, .BL = cell.attribute, .CL = 1});
}

void Screen::DS_WRITE_TEXT(int row, int column, Attribute attribute, std::string_view text) {
  Position at{row, column};
  for (const char character : text) {
    writeCell(at.row, at.column, {character, attribute});
    at = following(at);
  }
}

void Screen::DS_SET_ATTRIBUTES(int row, int column, int count, Attribute attribute) {
  for (Position at{row, column}; count > 0; --count, at = following(at)) {
    writeCell(at.row, at.column, {DS_READ_CELL(at.row, at.column).character, attribute});
  }
}

void Screen::DS_WRITE_ROW(int row, const CellRow& cells) {
  const Position cursor = DS_GET_CURSOR();
  for (int column = 0; column < SCREEN_COLUMNS; ++column) writeCell(row, column, cells[column]);
  DS_SET_CURSOR(cursor);
}

void Screen::DS_WRITE_CHAR(int row, int column, Attribute attribute, char character) {
  const Position at = row < 0 || column < 0 ? DS_GET_CURSOR() : Position{row, column};
  // Has to come before the write, which would otherwise replace the cell's attribute with 0.
  if (attribute == 0) attribute = DS_READ_CELL(at.row, at.column).attribute;
  writeCell(at.row, at.column, {character, attribute});
}

void Screen::DS_BELL() {
  machine_.DOS_INTERRUPT(DOS_FUNCTION_INTERRUPT, {.AH = DosFunction::ConsoleInOut, .DL = '\a'});
}

void Screen::scroll(std::uint8_t service, int lines, Area area, Attribute attribute) {
  video({.AL = low(lines),
         .AH = service,
         .BH = attribute,
         .CL = low(area.left),
         .CH = low(area.top),
         .DL = low(area.right),
         .DH = low(area.bottom)});
}

void Screen::DS_CLEAR_SCREEN(Attribute attribute) { DS_CLEAR_WINDOW(WHOLE_SCREEN, attribute); }

void Screen::DS_CLEAR_WINDOW(Area area, Attribute attribute) {
  // To the BIOS, a count of 0 lines means blanking the whole area rather than moving it.
  scroll(VideoService::ScrollUp, 0, area, attribute);
}

void Screen::DS_CLEAR_ROW(int row, Attribute attribute) {
  DS_CLEAR_WINDOW({row, 0, row, LAST_COLUMN}, attribute);
}

void Screen::DS_CLEAR_TO_LINE_END(Attribute attribute) {
  const auto [row, column] = DS_GET_CURSOR();
  DS_CLEAR_WINDOW({row, column, row, LAST_COLUMN}, attribute);
}

void Screen::DS_CLEAR_TO_SCREEN_END(Attribute attribute) {
  DS_CLEAR_TO_LINE_END(attribute);
  // Clearing does not move the cursor, so this still finds the starting row. From row 10, rows 11
  // to 24 follow; from row 24 the limit prevents a start at row 25.
  const int nextRow = std::min(DS_GET_CURSOR().row + 1, LAST_ROW);
  DS_CLEAR_WINDOW({nextRow, 0, LAST_ROW, LAST_COLUMN}, attribute);
}

void Screen::DS_SCROLL_WINDOW(bool down, Area area, Attribute attribute) {
  scroll(down ? VideoService::ScrollDown : VideoService::ScrollUp, 1, area, attribute);
}

void Screen::DS_SCROLL_SCREEN_UP(Attribute attribute) {
  DS_SCROLL_WINDOW(false, WHOLE_SCREEN, attribute);
}

void Screen::DS_SCROLL_SCREEN_DOWN(Attribute attribute) {
  DS_SCROLL_WINDOW(true, WHOLE_SCREEN, attribute);
}

Cells Screen::readCells() {
  const Position cursor = DS_GET_CURSOR();
  Cells cells;
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
      cells[row][column] = DS_READ_CELL(row, column);
    }
  }
  DS_SET_CURSOR(cursor);
  return cells;
}

void Screen::writeCells(const Cells& cells) {
  for (int row = 0; row < SCREEN_ROWS; ++row) DS_WRITE_ROW(row, cells[row]);
}

ScreenImage Screen::DS_SAVE_SCREEN() {
  // Copied before the cursor is hidden: taken later, it would say the cursor was off, and
  // DS_RESTORE_SCREEN would leave it so.
  const VideoState before = video_;
  DS_CURSOR_OFF();
  // The braces evaluate in order, and readCells() puts the cursor back, so the position is the one
  // the caller left.
  const ScreenImage image{readCells(), before, DS_GET_CURSOR()};
  DS_CLEAR_SCREEN(attributes_[Slot::Report]);
  return image;
}

void Screen::DS_RESTORE_SCREEN(const ScreenImage& image) {
  DS_CURSOR_OFF();
  writeCells(image.cells);
  DS_SET_CURSOR(image.cursor);
  // Comes after DS_CURSOR_OFF, which has just cleared cursorVisible, and before the test below,
  // which needs the image's flag and shape. No mode is set on the display, so an image belongs in
  // the mode it was taken in.
  video_ = image.video;
  if (video_.cursorVisible) DS_CURSOR_ON();
}

}  // namespace talmerion
