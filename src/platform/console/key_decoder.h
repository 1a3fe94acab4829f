#pragma once

#include <string_view>

#include "base/key_code.h"

namespace talmerion {

// What the bytes that a terminal sent so far stand for.
struct DecodedKey {
  enum class Kind {
    Key,         // `key`
    Unknown,     // something that is no key of a PC
    Unfinished,  // the start of something; if no more follows, `key`, or nothing when that is 0
    CutShort     // the same, ended by the last byte, which starts the next key
  };

  Kind kind;
  KEY_CODE key = 0;
};

// Decodes the bytes of one key. The sequences of xterm, tmux, rxvt and the Linux console do not
// contradict each other, so all are understood whatever TERM says. `erase` is the character that
// the terminal's erase key sends.
DecodedKey decodeKey(std::string_view bytes, char erase);

}  // namespace talmerion
