#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_directory.h"

namespace talmerion {

struct TerminalSize {
  int columns = 80;
  int rows = 25;
};

// Keys that a user presses or texts that are typed, and a text that then appears.
struct Turn {
  std::vector<std::string> keys;
  std::string answer;
};

// A real terminal, a tmux server of its own, that runs one shell command. The workbench's programs
// are on the PATH and the locale is C.UTF-8. Whatever waits does so for a generous time, and fails
// with the screen in its message:
//
//   Terminal terminal("itemedit S: A", project.path());
//   ASSERT_TRUE(terminal.shows("Data item"));
//   terminal.press({"Escape"});
//   EXPECT_TRUE(terminal.endsCleanly());
class Terminal {
 public:
  // `command` is one simple command; variables are set with "env NAME=value program".
  Terminal(const std::string& command, const std::filesystem::path& directory,
           TerminalSize size = {});
  ~Terminal();

  void type(const std::string& text);
  // Keys by their tmux names: "Enter", "Escape", "F9", "BTab", "IC", "DC", "C-Left", "M-1". A
  // terminal cannot tell Esc and a prompt letter from Alt and that letter: after "Escape", wait
  // for its effect before typing.
  void press(const std::vector<std::string>& keys);
  void resize(TerminalSize size);
  void signal(int number);
  // Takes the terminal away from under the program, as closing its window does.
  void hangUp();

  // The rows as they are now, in UTF-8; with the codes of their colours if asked.
  std::string screen(bool withColours = false) const;
  std::string row(int number) const;
  // A tmux format expanded, such as "#{cursor_y},#{cursor_x}".
  std::string query(const std::string& format) const;
  int processId() const;

  testing::AssertionResult shows(const std::string& text) const;
  testing::AssertionResult hides(const std::string& text) const;
  // Takes the turns in order, up to the first whose answer does not come.
  testing::AssertionResult answers(const std::vector<Turn>& turns);
  testing::AssertionResult eventually(const std::function<bool()>& condition) const;

  // Waits for the end; 128 and the number after a signal, nothing when it does not end.
  std::optional<int> exitStatus() const;
  // Waits for the end; then the modes, the main screen and the cursor must be as at the start.
  testing::AssertionResult isRestored() const;
  // The same, and the exit status must be 0.
  testing::AssertionResult endsCleanly() const;

 private:
  std::string tmux(const std::vector<std::string>& arguments) const;
  std::optional<int> awaitNumberIn(const std::string& file) const;

  TemporaryDirectory files_;
};

}  // namespace talmerion
