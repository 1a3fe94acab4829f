/*
 * Answers BIOS-style video, keyboard and console calls from a screen held in memory. Output
 * changes display_, which console_.show() then puts on the real console. Input arrives as events:
 * take() turns them into shift state or the one waiting key, and readKey() removes that key. The
 * functions for whole text and lines are built on teletype() and readKey().
 */
#include "platform/dos/bios.h"

#include <algorithm>
#include <utility>

#include "base/byte_set.h"
#include "base/text.h"
#include "platform/console/code_page.h"

namespace talmerion {
namespace {

constexpr int THINNEST_BLOCK = 4;  // in scan lines
constexpr KEY_CODE FIRST_EXTENDED_KEY = 128;

}  // namespace

REGISTER_BLOCK Bios::videoService(REGISTER_BLOCK registers) {
  // Zero asks for a cleared window: a shift by the full screen height leaves no source row inside
  // it.
  const int lines = registers.AL == 0 ? SCREEN_ROWS : registers.AL;
  switch (registers.AH) {
    // Queries return at once, while the cases that change the screen break out to the show() at
    // the end.
    case VideoService::GetMode:
      registers.AL = videoMode_;
      registers.AH = SCREEN_COLUMNS;
      return registers;
    case VideoService::GetCursor:
      registers.DH = static_cast<std::uint8_t>(display_.cursorRow);
      registers.DL = static_cast<std::uint8_t>(display_.cursorColumn);
      registers.CH = cursorTop_;
      registers.CL = cursorBottom_;
      return registers;
    case VideoService::ReadCell: {
      const Cell* const place = cellAfterCursor(0);
      const Cell cell = place ? *place : Cell{};
      registers.AL = static_cast<std::uint8_t>(cell.character);
      registers.AH = cell.attribute;
      return registers;
    }
    case VideoService::SetMode:
      videoMode_ = registers.AL;
      display_ = {};
      setCursorShape(6, 7);
      break;
    case VideoService::SetCursorShape: setCursorShape(registers.CH, registers.CL); break;
    case VideoService::SetCursor:
      display_.cursorRow = registers.DH;
      display_.cursorColumn = registers.DL;
      break;
    case VideoService::ScrollUp: scroll(registers, lines); break;
    case VideoService::ScrollDown: scroll(registers, -lines); break;
    case VideoService::WriteCell:
      // CH and CL form one 16-bit count: 1 and 4 mean 260 cells. The cursor stays put, and cells
      // past the end of the screen are skipped.
      for (int i = 0; i < registers.CH * 256 + registers.CL; ++i) {
        Cell* const cell = cellAfterCursor(i);
        if (cell) *cell = {static_cast<char>(registers.AL), registers.BL};
      }
      break;
  }
  console_.show(display_);
  return registers;
}

void Bios::scroll(const REGISTER_BLOCK& window, int linesUp) {
  const int top = window.CH;
  const int bottom = std::min<int>(window.DH, LAST_ROW);
  const int right = std::min<int>(window.DL, LAST_COLUMN);
  // A copy is needed because rows are filled from the top: scrolling down in place would read rows
  // already overwritten.
  const Cells before = display_.cells;
  for (int row = top; row <= bottom; ++row) {
    // A negative count moves text down. In a window of rows 2 to 5 scrolled up by 1, row 2 takes
    // row 3, and row 5 would take row 6, which is outside, so it turns blank in BH's attribute.
    const int from = row + linesUp;
    for (int column = window.CL; column <= right; ++column) {
      display_.cells[row][column] =
          from >= top && from <= bottom ? before[from][column] : Cell{' ', window.BH};
    }
  }
}

void Bios::setCursorShape(std::uint8_t top, std::uint8_t bottom) {
  cursorTop_ = top;
  cursorBottom_ = bottom;
  if (top & CURSOR_HIDDEN) {
    display_.cursor = CursorLook::Hidden;
  } else {
    display_.cursor = bottom - top + 1 >= THINNEST_BLOCK ? CursorLook::Block : CursorLook::Line;
  }
}

Cell* Bios::cellAfterCursor(int distance) {
  const int column = display_.cursorColumn + distance;
  const int row = display_.cursorRow + column / SCREEN_COLUMNS;
  // The column is tested by itself, since a cursor right of the screen would otherwise wrap onto
  // the next row. Within the screen, one step from the last column leads to the first of the next
  // row.
  if (display_.cursorColumn > LAST_COLUMN || row > LAST_ROW) return nullptr;
  return &display_.cells[row][column % SCREEN_COLUMNS];
}

void Bios::writeConsole(std::string_view text) {
  // SetCursor accepts positions off the screen, but teletype() stores into the cell without a
  // check.
  display_.cursorRow = std::min(display_.cursorRow, LAST_ROW);
  display_.cursorColumn = std::min(display_.cursorColumn, LAST_COLUMN);
  std::string utf8;
  for (const char character : text) {
    teletype(character);
    if (character == '\n') {
      utf8 += character;
    } else if (!BYTE_SET::of("\a\b\r").contains(character)) {
      utf8 += toUtf8({&character, 1});
    }
  }
  console_.show(display_);
  // Without a terminal the text goes to the error output, less the bell, backspace and carriage
  // return, which only steer a screen.
  if (!hasTerminal()) console_.writeError(utf8);
}

void Bios::teletype(char character) {
  switch (character) {
    case '\a': console_.bell(); break;
    case '\n': newLine(); break;
    case '\r': display_.cursorColumn = 0; break;
    case '\b':
      // Moves without erasing, back to the end of the previous row if need be; in the top left
      // corner nothing happens.
      if (display_.cursorColumn > 0) {
        --display_.cursorColumn;
      } else if (display_.cursorRow > 0) {
        --display_.cursorRow;
        display_.cursorColumn = LAST_COLUMN;
      }
      break;
    default:
      display_.cells[display_.cursorRow][display_.cursorColumn] = {character};
      // Wraps as soon as the last column is filled, so the cursor is on the screen for the next
      // character.
      if (++display_.cursorColumn > LAST_COLUMN) newLine();
  }
}

void Bios::newLine() {
  display_.cursorColumn = 0;
  if (display_.cursorRow < LAST_ROW) {
    ++display_.cursorRow;
  } else {
    // On the last row the whole screen moves up and the cursor stays in that row.
    scroll({.BH = Cell{}.attribute, .DL = LAST_COLUMN, .DH = LAST_ROW}, 1);
  }
}

void Bios::showNotice(std::string text) {
  display_.notice = std::move(text);
  console_.show(display_);
}

REGISTER_BLOCK Bios::keyboardService(REGISTER_BLOCK registers) {
  switch (registers.AH) {
    case KeyboardService::ReadKey: {
      const KEY_CODE key = readKey();
      const bool extended = key >= FIRST_EXTENDED_KEY;
      // Ctrl-Break is answered here as AL 0 and remembered, so that the next console read can
      // deliver it. Reading another key clears the mark.
      breakUnread_ = key == Key::CtrlBreak;
      registers.AL = extended || breakUnread_ ? 0 : key;
      // An extended key has AL 0 and its number in AH, less the base.
      registers.AH = extended ? key - EXTENDED_KEY_BASE : 0;
      break;
    }
    case KeyboardService::KeyWaiting: registers.AL = keyWaiting() ? 1 : 0; break;
    case KeyboardService::ShiftState: registers.AL = shiftState_; break;
  }
  return registers;
}

REGISTER_BLOCK Bios::consoleInOut(REGISTER_BLOCK registers) {
  if (registers.DL != CONSOLE_READ) {
    writeConsole(std::string(1, static_cast<char>(registers.DL)));
    return registers;
  }
  registers.AH = 0;
  registers.AL = 0;
  // A remembered Ctrl-Break comes before any waiting key. This call never waits: NO_CHARACTER in
  // AH says that there is no key, and an extended key is used up with both registers 0.
  if (std::exchange(breakUnread_, false)) {
    registers.AL = Key::CtrlBreak;
  } else if (!keyWaiting()) {
    registers.AH = NO_CHARACTER;
  } else if (const KEY_CODE key = readKey(); key < FIRST_EXTENDED_KEY) {
    registers.AL = key;
  }
  return registers;
}

void Bios::awaitInput() {
  // Runs before the screen is shown, so that its changes are visible during the wait.
  if (beforeWaiting_) beforeWaiting_();
  console_.show(display_);
  // Tested again because the callback may have left a key waiting, which a further event could
  // overwrite.
  if (!waitingKey_) take(console_.awaitEvent());
}

std::string Bios::readConsoleLine(int maxLength) {
  std::string line;
  for (KEY_CODE key = readKey(); key != Key::Enter; key = readKey()) {
    if (key == Key::CtrlBreak && breakEnabled_) throw BreakAtPrompt{};
    if (key == Key::Backspace && !line.empty()) {
      line.pop_back();
      // Backspace only moves the cursor, so a blank is written over the character and the cursor
      // steps back again.
      writeConsole("\b \b");
    } else if ((key == Key::Tab || TEXT_CHARACTERS.contains(key)) && lengthOf(line) < maxLength) {
      // A tab is kept as one space, so that a character fills one cell and one backspace removes
      // it.
      line += key == Key::Tab ? ' ' : static_cast<char>(key);
      writeConsole({&line.back(), 1});
    } else {
      console_.bell();
    }
  }
  writeConsole("\n");
  return line;
}

void Bios::take(KeyEvent event) {
  switch (event.kind) {
    case KeyEvent::Kind::Key: waitingKey_ = event.key; break;
    case KeyEvent::Kind::AltHeld: shiftState_ |= ShiftBit::Alt; break;
    case KeyEvent::Kind::AltReleased: shiftState_ &= ~ShiftBit::Alt; break;
  }
}

bool Bios::keyWaiting() {
  // Works through shift events until a key turns up or nothing is pending. Later events stay in
  // the console until this key is read.
  while (!waitingKey_) {
    const std::optional<KeyEvent> event = console_.pollEvent();
    if (!event) return false;
    take(*event);
  }
  return true;
}

KEY_CODE Bios::readKey() {
  while (!keyWaiting()) awaitInput();
  const KEY_CODE key = *std::exchange(waitingKey_, std::nullopt);
  // Toggled now rather than on arrival, so that keys typed ahead each see their own state.
  if (key == Key::Ins) shiftState_ ^= ShiftBit::Insert;
  // A notice stays up until the next key is read.
  if (!display_.notice.empty()) showNotice({});
  return key;
}

}  // namespace talmerion
