/*
 * Puts the terminal back when a fatal signal arrives, then raises the signal again under its
 * earlier action, so that the process still ends as it would have. The constructor fills the
 * global state before it installs the handler, since a signal may come at once.
 */
#include "platform/console/terminal_rescue.h"

#include <signal.h>
#include <unistd.h>

#include <array>

namespace talmerion {
namespace {

constexpr int FATAL_SIGNALS[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE, SIGALRM,
                                 SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGABRT, SIGSEGV,
                                 SIGBUS,  SIGFPE,  SIGILL,  SIGTRAP};
// SIGTERM, which is 15, gives 143, as a shell would report it.
constexpr int STATUS_AFTER_SIGNAL = 128;

// A signal handler takes no arguments of ours, so what it needs has to be global.
struct {
  termios modes;
  std::array<char, 256> codes;
  std::size_t codesLength;
  int drawing;
  std::array<struct sigaction, NSIG> earlier;
  std::array<char, 65536> stack;  // to run on when the program's own has overflowed
} rescue;

void onFatalSignal(int number) {
  ::close(rescue.drawing);
  ::tcsetattr(STDOUT_FILENO, TCSANOW, &rescue.modes);
  [[maybe_unused]] const auto ignored =
      ::write(STDOUT_FILENO, rescue.codes.data(), rescue.codesLength);
  ::sigaction(number, &rescue.earlier[number], nullptr);
  ::raise(number);
  ::_exit(STATUS_AFTER_SIGNAL + number);  // a container's first process outlives the raise
}

}  // namespace

TerminalRescue::TerminalRescue(const termios& modes, std::string_view codes, int drawing) {
  rescue.modes = modes;
  rescue.codesLength = codes.copy(rescue.codes.data(), rescue.codes.size());
  rescue.drawing = drawing;

  // An alternate stack that is already set up is kept; the setting belongs to the calling thread
  // alone.
  if (stack_t stack{}; ::sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
    stack = {.ss_sp = rescue.stack.data(), .ss_size = rescue.stack.size()};
    ::sigaltstack(&stack, nullptr);
  }
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  // SA_NODEFER leaves the signal unblocked in its own handler. Otherwise the raise would stay
  // pending and _exit would end the process instead.
  action.sa_flags = SA_ONSTACK | SA_NODEFER;
  for (const int number : FATAL_SIGNALS) {
    ::sigaction(number, nullptr, &rescue.earlier[number]);
    // An ignored signal stays ignored, as SIGHUP does under nohup.
    if (rescue.earlier[number].sa_handler != SIG_IGN) ::sigaction(number, &action, nullptr);
  }
}

TerminalRescue::~TerminalRescue() {
  for (const int number : FATAL_SIGNALS) ::sigaction(number, &rescue.earlier[number], nullptr);
}

}  // namespace talmerion
