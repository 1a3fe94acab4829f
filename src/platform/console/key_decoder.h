#pragma once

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
    CutShort     // the same, ended by the last byte, which starts the next key
  };

  Kind kind;
  KEY_CODE key = 0;
};

// How the running terminal sends its keys.
struct TerminalKeys {
  // The sequences that its entry in the terminal database names, with their keys; 0 for a key
  // that a PC does not have. Where terminals differ on what a sequence means, these decide.
  std::map<std::string, KEY_CODE, std::less<>> sequences;
  // The character that its erase key sends.
  char erase = '\177';
  // Alt may arrive as the character with its eighth bit set, which nobody could ask it not to do.
  bool altSetsEighthBit = false;

  // The keys of the named entry; only the common forms below when the database lacks it.
  static TerminalKeys ofEntry(const std::string& terminalType);
};

// Decodes the bytes of one key: by the terminal's own sequences first, then by the forms of
// xterm, rxvt, Konsole and the Linux console. An Esc before a key is Alt with that key.
DecodedKey decodeKey(std::string_view bytes, const TerminalKeys& terminal);

}  // namespace talmerion
