#pragma once

#include <signal.h>

#include <chrono>
#include <optional>
#include <string>

#include "base/key_code.h"
#include "platform/console/key_decoder.h"

namespace talmerion {

// The keys on standard input, in the order typed. It reads no further than it must to tell where
// a key ends, so what is typed ahead is left for the program that runs next. Where telling took
// the start of the next key, it reads that key to its end when it closes, so that no part of a key
// reaches the next program, where the rest of "Esc [20~" would be typed text.
class KeyReader {
 public:
  static constexpr KEY_CODE NO_PC_KEY = 0;

  KeyReader();
  KeyReader(const KeyReader&) = delete;
  KeyReader& operator=(const KeyReader&) = delete;
  ~KeyReader();

  // From now on, reads the keys as this terminal sends them. Its erase character stays.
  void readAs(TerminalKeys terminal);

  // The next key if it is there already: NO_PC_KEY for one that a PC does not have.
  std::optional<KEY_CODE> poll();

  // Sleeps until there is input (true) or the terminal is resized (false). Throws EndOfInput.
  bool await();

 private:
  std::optional<char> nextByte(std::chrono::milliseconds patience);

  TerminalKeys terminal_;
  // Bytes read that belong to the next keys, in the order typed.
  std::string putBack_;
  bool ended_ = false;
  struct sigaction earlierOnResize_ {};
  sigset_t earlierMask_{};
};

}  // namespace talmerion
