/*
 * Assembles keys from standard input one byte at a time. poll() hands a growing string to
 * decodeKey() until a key is complete or the wait for more runs out. Bytes that belong to the next
 * key return to putBack_, which nextByte() empties before it reads on. await() sleeps in between,
 * the one place where SIGWINCH gets through.
 */
#include "platform/console/key_reader.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/console/console.h"

namespace talmerion {
namespace {

using namespace std::chrono_literals;

// A user waits for the effect of an Esc. The rest of a longer sequence is certain to come, and a
// slow connection may delay it.
constexpr auto PATIENCE_AFTER_ESC = 15ms;
constexpr auto PATIENCE_IN_SEQUENCE = 250ms;

}  // namespace

KeyReader::KeyReader() {
  if (termios modes{}; ::tcgetattr(STDIN_FILENO, &modes) == 0) {
    terminal_.erase = static_cast<char>(modes.c_cc[VERASE]);
  }
  // A resize is held back until await() sleeps, so it is never missed and interrupts nothing else.
  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  ::pthread_sigmask(SIG_BLOCK, &resize, &earlierMask_);
  // By default SIGWINCH is ignored and would not end ppoll(); an empty handler is enough to do so.
  struct sigaction wake {};
  wake.sa_handler = [](int) {};
  ::sigaction(SIGWINCH, &wake, &earlierOnResize_);
}

// The handler goes back before the mask, so a resize still held back is dealt with the earlier
// way.
KeyReader::~KeyReader() {
  while (!putBack_.empty()) poll();
  ::sigaction(SIGWINCH, &earlierOnResize_, nullptr);
  ::pthread_sigmask(SIG_SETMASK, &earlierMask_, nullptr);
}

void KeyReader::readAs(TerminalKeys terminal) {
  // ofEntry() leaves erase at its default; the constructor took the real one from the terminal's
  // modes.
  terminal.erase = terminal_.erase;
  terminal_ = std::move(terminal);
}

std::optional<KEY_CODE> KeyReader::poll() {
  std::optional<char> byte = nextByte(0ms);
  if (!byte) return std::nullopt;
  for (std::string bytes(1, *byte);; bytes += *byte) {
    const auto [kind, key, ahead] = decodeKey(bytes, terminal_);
    const bool unfinished = kind == DecodedKey::Kind::Unfinished;
    // A lone Esc is already a key and waits 15 ms; "Esc [" is none yet and waits 250 ms.
    if (unfinished) byte = nextByte(key == NO_PC_KEY ? PATIENCE_IN_SEQUENCE : PATIENCE_AFTER_ESC);
    if (!unfinished || !byte) {
      // After two Escs and silence, ahead is 1: the first is returned, the second put back.
      putBack_.insert(0, bytes, bytes.size() - ahead);
      return key;
    }
  }
}

bool KeyReader::await() {
  if (!putBack_.empty()) return true;
  if (ended_) throw EndOfInput{};
  sigset_t mask = earlierMask_;
  sigdelset(&mask, SIGWINCH);
  pollfd input{STDIN_FILENO, POLLIN};
  // End of input also gives true: poll() then finds it and sets ended_, and the next await()
  // throws.
  return ::ppoll(&input, 1, nullptr, &mask) > 0;
}

std::optional<char> KeyReader::nextByte(std::chrono::milliseconds patience) {
  if (!putBack_.empty()) {
    const char byte = putBack_.front();
    putBack_.erase(0, 1);
    return byte;
  }
  pollfd input{STDIN_FILENO, POLLIN};
  if (ended_ || ::poll(&input, 1, static_cast<int>(patience.count())) <= 0) return std::nullopt;
  char byte = 0;
  const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
  if (count == 1) return byte;
  // An interrupted or empty read leaves the input open for another try.
  ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);
  return std::nullopt;
}

}  // namespace talmerion
