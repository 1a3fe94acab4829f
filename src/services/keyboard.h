#pragma once

#include <cstdint>
#include <optional>

#include "base/byte_set.h"
#include "base/key_code.h"

namespace talmerion {

class Machine;
class Screen;

// The character classes that programs pass as the data characters of their fields.
struct CharacterClasses {
  BYTE_SET lowerCase = LOWER_CASE_LETTERS;
  BYTE_SET upperCase = UPPER_CASE_LETTERS;
  BYTE_SET digits = DIGITS;
  BYTE_SET printable = BYTE_SET::range(' ', '}');
  BYTE_SET namePunctuation = BYTE_SET::of(" -_{}");
  BYTE_SET letters = LETTERS;
  BYTE_SET lettersAndDigits = LETTERS | DIGITS;
  BYTE_SET echoed = BYTE_SET::range(' ', '}');
  BYTE_SET path = LETTERS | DIGITS | BYTE_SET{':'};
};

struct KEY_STATE {
  bool echo = false;
  KEY_CODE lastKey = 0;  // returned or refused
  std::uint8_t shiftState = 0;
  bool insert = false;
  bool capsLock = false;
  bool numLock = false;
  bool upperCase = false;
  CharacterClasses classes;
};

// A key as the BIOS gives it: an extended key has the character 0.
struct RawKey {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;
};

class Keyboard {
 public:
  Keyboard(Machine& machine, Screen& screen) : machine_(machine), screen_(screen) {}

  // Waits for one of the allowed keys. Every other key rings the bell.
  KEY_CODE KB_GET_KEY(const BYTE_SET& allowed);
  bool KB_LAST_WAS_ESC() const { return state_.lastKey == Key::Esc; }
  void KB_FORGET_KEY() { state_.lastKey = 0; }
  void KB_UPPER_CASE_ON() { state_.upperCase = true; }
  void KB_UPPER_CASE_OFF() { state_.upperCase = false; }
  KEY_STATE& state() { return state_; }

  // Waits for any key. Ctrl-Break comes back as character 3.
  RawKey KB_READ_KEY();
  bool KB_KEY_WAITING() { return DOS_KEY_WAITING(); }
  std::uint8_t KB_SHIFT_STATE();
  bool DOS_KEY_WAITING();
  // The character of the key that is waiting, if one is; 0 for an extended key.
  std::optional<char> DOS_CONSOLE_INPUT();
  // Drops the keys that were typed ahead.
  void FM_FLUSH_KEYS();

  // The steps of KB_GET_KEY, for a caller that has work of its own to do between them.

  // Sleeps until a key is waiting or the shift state changes, and notes the shift state.
  void awaitInput();
  // Reads a key as a code, folded to upper case when that is on, and notes it as the last key.
  KEY_CODE takeKey();
  // Writes the key at the cursor when echo is on.
  void echo(KEY_CODE key);

 private:
  void noteShiftState();

  Machine& machine_;
  Screen& screen_;
  KEY_STATE state_;
};

}  // namespace talmerion
