#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/console/console.h"
#include "platform/dos/registers.h"

namespace talmerion {

// The screen's cells, the cursor and the keyboard, with the services that programs reach them by.
class Bios {
 public:
  explicit Bios(Console& console) : console_(console) {}

  // The services of registers.h. Cells outside the screen read as blanks and take no writing.
  REGISTER_BLOCK videoService(REGISTER_BLOCK registers);
  REGISTER_BLOCK keyboardService(REGISTER_BLOCK registers);

  // Writes the character in DL. With FFh there it reads a waiting character into AL instead, and
  // AH is FFh when there was none.
  REGISTER_BLOCK consoleInOut(REGISTER_BLOCK registers);

  // Calls the hook, then sleeps until a key is waiting or the Alt state has changed.
  void awaitInput();
  void beforeWaiting(std::function<void()> hook) { beforeWaiting_ = std::move(hook); }

  // Writes at the cursor as a teletype does: '\n' ends a line and the screen scrolls. Without a
  // terminal the text also goes to standard error.
  void writeConsole(std::string_view text);

  // Reads and echoes a line. Until breaks are disabled, Ctrl-Break throws BreakAtPrompt.
  std::string readConsoleLine(int maxLength);
  void disableBreak() { breakEnabled_ = false; }

  // Lays a line over the cells until the next key is read.
  void showNotice(std::string text);

  bool hasTerminal() const { return console_.hasTerminal(); }
  const Display& display() const { return display_; }

 private:
  void scroll(const REGISTER_BLOCK& window, int linesUp);
  void setCursorShape(std::uint8_t top, std::uint8_t bottom);
  Cell* cellAfterCursor(int distance);
  void teletype(char character);
  void newLine();

  void take(KeyEvent event);
  bool keyWaiting();
  KEY_CODE readKey();

  Console& console_;
  Display display_;
  std::uint8_t videoMode_ = 3;
  std::uint8_t cursorTop_ = 6;
  std::uint8_t cursorBottom_ = 7;

  std::optional<KEY_CODE> waitingKey_;
  std::uint8_t shiftState_ = 0;
  bool breakEnabled_ = true;
  bool breakUnread_ = false;  // a break leaves its character for the next console input
  std::function<void()> beforeWaiting_;
};

}  // namespace talmerion
