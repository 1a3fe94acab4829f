#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/console/display.h"
#include "platform/console/key_decoder.h"
#include "platform/console/row_chooser.h"
#include "platform/console/terminal_rescue.h"

struct screen;

namespace talmerion {

// The terminal on standard output, taken over by ncurses for as long as this object lives.
class CursesScreen {
 public:
  // Nothing when standard input and output are not a terminal.
  static std::unique_ptr<CursesScreen> open();

  explicit CursesScreen(const std::string& terminalType);
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;
  ~CursesScreen();

  // Draws the display to fit the terminal's present size.
  void paint(const Display& display);
  // Makes the next paint draw everything, for a terminal that may have lost some of it.
  void forgetContents();
  void ringBell();
  // False while the terminal is too small for the display, and asks to be enlarged.
  bool isLargeEnough();
  const TerminalKeys& keys() const { return keys_; }

  // Leaves the screen to another process. The next paint takes it back and draws everything.
  void leave();

 private:
  void followSize();
  void drawCells(const Display& display);
  void drawRow(int line, const CellRow& cells) const;
  void drawRequestToEnlarge();
  void setCursor(CursorLook look);
  void send(const std::string& codes);

  bool unicode_;
  TerminalKeys keys_;
  std::FILE* output_;
  termios usersModes_{};
  std::optional<TerminalRescue> rescue_;
  screen* screen_ = nullptr;
  RowChooser rowChooser_;
  std::optional<CursorLook> cursorShape_;  // nothing: the user's own
};

}  // namespace talmerion
