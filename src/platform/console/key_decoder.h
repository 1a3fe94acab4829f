#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "base/key_code.h"

namespace talmerion {

// What the bytes that a terminal sent so far stand for.
struct DecodedKey {
  enum class Kind {
    Key,         // `key`
    Unknown,     // something that is no key of a PC
    Unfinished,  // the start of something; if no more follows, `key`, or nothing when that is 0
    CutShort     // `key`, or nothing when that is 0, ended before the bytes `ahead`
  };

  Kind kind;
  KEY_CODE key = 0;
  // How many of the last bytes start the next key: for CutShort, and for Unfinished when no
  // more follows.
  std::size_t ahead = 0;
};

// How the running terminal sends its keys.
struct TerminalKeys {
  // The sequences that its entry in the terminal database names, with their keys; 0 for a key
  // that a PC does not have. Where terminals differ on what a sequence means, these decide.
  std::map<std::string, KEY_CODE, std::less<>> sequences;
  // The character that its erase key sends.
  char erase = '\177';

  // The keys of the named entry; only the common forms below when the database lacks it.
  static TerminalKeys ofEntry(const std::string& terminalType);
};

// Decodes the bytes of one key: by the terminal's own sequences first, then by the forms of
// xterm, rxvt, Konsole and the Linux console. An Esc before a character or before a key's
// sequence is Alt with it; before an Esc, or an Alt key that is an Esc with something, it is an
// Esc of its own. A character outside ASCII is a character, whatever the terminal.
DecodedKey decodeKey(std::string_view bytes, const TerminalKeys& terminal);

}  // namespace talmerion
