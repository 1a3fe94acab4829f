#pragma once

#include <termios.h>

#include <string_view>

namespace talmerion {

// While it lives, a signal that ends the process first puts the terminal back as it was found.
// There can be only one at a time.
class TerminalRescue {
 public:
  // `codes` undo what was sent to the terminal. `drawing` is the descriptor that the screen is
  // drawn through; it is closed first, so that no other thread draws after the rescue.
  TerminalRescue(const termios& modes, std::string_view codes, int drawing);
  TerminalRescue(const TerminalRescue&) = delete;
  TerminalRescue& operator=(const TerminalRescue&) = delete;
  ~TerminalRescue();
};

}  // namespace talmerion
