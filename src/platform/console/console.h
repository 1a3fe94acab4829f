#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/key_code.h"
#include "platform/console/display.h"

namespace talmerion {

// Thrown when a key is awaited and none can ever come. It is no std::exception, so that nothing
// but the program's frame catches it.
struct EndOfInput {};

// Thrown by Ctrl-Break at the prompt for a command tail, where it still ends the program.
struct BreakAtPrompt : EndOfInput {};

// What happened at the keyboard.
struct KeyEvent {
  enum class Kind { Key, AltHeld, AltReleased };

  KEY_CODE key = 0;
  Kind kind = Kind::Key;
};

// The user's screen and keyboard.
class Console {
 public:
  virtual ~Console() = default;

  // False when nobody sees the display: the program runs from a script.
  virtual bool hasTerminal() const = 0;

  // Takes the display as it now is. It is cheap, and the user sees the result soon.
  virtual void show(const Display& display) = 0;
  virtual void bell() = 0;

  // An event that has already happened, if there is one.
  virtual std::optional<KeyEvent> pollEvent() = 0;

  // Brings the screen up to date and sleeps until the next event. Throws EndOfInput.
  virtual KeyEvent awaitEvent() = 0;

  // Writes UTF-8 text on standard error.
  virtual void writeError(std::string_view text) = 0;

  // Leaves the screen and the keyboard to another process while `borrower` runs, and takes them
  // back in whatever state they were left.
  virtual void lend(const std::function<void()>& borrower) { borrower(); }
};

}  // namespace talmerion
