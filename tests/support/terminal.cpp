/*
 * Runs a program in a tmux server private to the object and drives it by tmux command lines sent
 * through popen. The wrapper script reports back in files that files_ holds: the process number,
 * the terminal modes before and after, and the exit status. Methods that wait poll the screen or
 * these files until a deadline. When the program has ended, the script goes on as cat, so the last
 * screen and the state that tmux keeps can still be queried.
 */
#include "support/terminal.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "base/text.h"

namespace talmerion {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 30s;
constexpr auto BETWEEN_LOOKS = 10ms;

// Runs in the terminal: $1 is the directory for what it finds out, $2 the command. The trap lets
// it outlive a hang-up, and unlike an ignored signal is not inherited.
constexpr std::string_view WRAPPER = R"sh(
unset LC_ALL LC_CTYPE TALMERION_PRINTER
export LANG=C.UTF-8
ulimit -c 0
trap : HUP
stty -g >"$1/modes-before"
sh -c 'echo $$ >"$0/pid"; eval "exec $1"' "$1" "$2"
status=$?
stty -g >"$1/modes-after"
printf '\033]2;ended\007'
echo $status >"$1/status"
exec cat
)sh";

// Inside single quotes the shell leaves all else alone, so only the quote itself is closed,
// escaped and reopened: it's becomes 'it'\''s'.
std::string forShell(const std::string& word) {
  std::string text = "'";
  for (const char character : word) {
    text += character == '\'' ? "'\\''" : std::string(1, character);
  }
  return text + "'";
}

}  // namespace

Terminal::Terminal(const std::string& command, const std::filesystem::path& directory,
                   TerminalSize size) {
  files_.write("tmux.conf", "set -g status off\nset -g default-terminal tmux-256color\n");
  // WRAPPER begins with a line break, which ends the assignment; without it the shell would read
  // the variable $PATHunset.
  files_.write("run.sh", "PATH=" + forShell(TALMERION_BIN_DIR) + ":$PATH" + std::string(WRAPPER));
  tmux({"-f", files_.path() / "tmux.conf", "new-session", "-d", "-x", std::to_string(size.columns),
        "-y", std::to_string(size.rows), "-c", directory, "sh", files_.path() / "run.sh",
        files_.path(), command});
  if (!awaitNumberIn("pid")) ADD_FAILURE() << "tmux did not start " << command;
}

// The server must go first: files_, destroyed after this body, holds its socket.
Terminal::~Terminal() { hangUp(); }

void Terminal::type(const std::string& text) {
  // As bytes, since tmux gives a ";" at the end of an argument a meaning of its own.
  std::vector<std::string> arguments{"send-keys", "-H"};
  // An unsigned byte keeps its value as an int, so é in UTF-8 is sent as c3 and a9, with no
  // sign-extended prefix.
  for (const unsigned char byte : text) {
    arguments.push_back((std::ostringstream() << std::hex << int{byte}).str());
  }
  tmux(arguments);
}

void Terminal::press(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments{"send-keys"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  tmux(arguments);
}

void Terminal::resize(TerminalSize size) {
  tmux({"resize-window", "-x", std::to_string(size.columns), "-y", std::to_string(size.rows)});
}

void Terminal::signal(int number) {
  // Number 0 stands for an unknown process here, and kill would take it as the test's own process
  // group.
  if (const int process = processId(); process > 0) ::kill(process, number);
}

void Terminal::hangUp() { tmux({"kill-server"}); }

std::string Terminal::screen(bool withColours) const {
  return tmux({"capture-pane", withColours ? "-pe" : "-p"});
}

std::string Terminal::row(int number) const {
  const std::string line = std::to_string(number);
  return std::string(trimmedRight(tmux({"capture-pane", "-p", "-S", line, "-E", line})));
}

std::string Terminal::query(const std::string& format) const {
  return std::string(trimmedRight(tmux({"display-message", "-p", format})));
}

// The inner shell writes its own number and then lets exec put the command in its place, so the
// number is the command's.
int Terminal::processId() const {
  return static_cast<int>(parseInteger(files_.read("pid")).value_or(0));
}

testing::AssertionResult Terminal::shows(const std::string& text) const {
  return eventually([&] { return screen().find(text) != std::string::npos; });
}

// A text that has yet to appear counts as hidden, so the first look can already succeed.
testing::AssertionResult Terminal::hides(const std::string& text) const {
  return eventually([&] { return screen().find(text) == std::string::npos; });
}

testing::AssertionResult Terminal::eventually(const std::function<bool()>& condition) const {
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure() << "the terminal stays at:\n" << screen();
    }
    std::this_thread::sleep_for(BETWEEN_LOOKS);
  }
  return testing::AssertionSuccess();
}

std::optional<int> Terminal::exitStatus() const { return awaitNumberIn("status"); }

testing::AssertionResult Terminal::isRestored() const {
  // The title changes once tmux has seen all that the program wrote.
  if (auto ended = eventually([&] { return query("#{pane_title}") == "ended"; }); !ended) {
    return ended << "and the program does not end";
  }
  // The script saves the modes before it sets the title, so both files are complete by now.
  if (files_.read("modes-before") != files_.read("modes-after")) {
    return testing::AssertionFailure() << "the terminal's modes have changed";
  }
  const std::string state = query("alternate screen #{alternate_on}, cursor #{cursor_flag}");
  if (state != "alternate screen 0, cursor 1") return testing::AssertionFailure() << state;
  return testing::AssertionSuccess();
}

std::string Terminal::tmux(const std::vector<std::string>& arguments) const {
  std::string command = "tmux -u -S " + forShell(files_.path() / "socket");
  for (const std::string& argument : arguments) command += " " + forShell(argument);
  std::string output;
  if (std::FILE* const pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) {
      output += static_cast<char>(byte);
    }
    ::pclose(pipe);
  }
  return output;
}

std::optional<int> Terminal::awaitNumberIn(const std::string& file) const {
  // The shell creates the file empty and then writes the number with its line break; the break
  // shows that the number is whole.
  if (!eventually([&] { return files_.read(file).ends_with('\n'); })) return std::nullopt;
  return parseInteger(files_.read(file));
}

testing::AssertionResult Terminal::answers(const std::vector<Turn>& turns) {
  for (const Turn& turn : turns) {
    press(turn.keys);
    if (testing::AssertionResult shown = shows(turn.answer); !shown) return shown;
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult Terminal::endsCleanly() const {
  const std::optional<int> status = exitStatus();
  // An empty optional is not equal to 0, so a program that does not end fails here as well.
  if (status == 0) return isRestored();
  return testing::AssertionFailure()
         << "The exit status is " << testing::PrintToString(status) << ":\n"
         << screen();
}

}  // namespace talmerion
