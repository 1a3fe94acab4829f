/*
 * Reads keys through BIOS and DOS interrupts and turns each into one key code. KB_GET_KEY repeats
 * wait and take until an allowed key arrives, then echoes it. The steps share state_, where the
 * last key and the shift flags are noted.
 */
#include "services/keyboard.h"

#include "base/text.h"
#include "platform/dos/machine.h"
#include "services/screen.h"

namespace talmerion {

KEY_CODE Keyboard::KB_GET_KEY(const BYTE_SET& allowed) {
  for (;;) {
    awaitInput();
    const KEY_CODE key = takeKey();
    // A refused key is already in lastKey here, so KB_LAST_WAS_ESC can be true for an Esc that
    // only rang the bell.
    if (allowed.contains(key)) {
      echo(key);
      return key;
    }
    screen_.DS_BELL();
  }
}

void Keyboard::awaitInput() {
  machine_.bios().awaitInput();
  noteShiftState();
}

KEY_CODE Keyboard::takeKey() {
  const auto [character, scanCode] = KB_READ_KEY();
  // Noted again because awaitInput also returns on a mere shift change, and the read may then wait
  // while the shift keys change further.
  noteShiftState();
  auto key = static_cast<KEY_CODE>(character != 0 ? character : EXTENDED_KEY_BASE + scanCode);
  if (state_.upperCase) key = upperCase(static_cast<char>(key));
  state_.lastKey = key;
  return key;
}

void Keyboard::echo(KEY_CODE key) {
  if (state_.echo && state_.classes.echoed.contains(key)) {
    screen_.DS_WRITE_CHAR(-1, -1, 0, static_cast<char>(key));
  }
}

void Keyboard::noteShiftState() {
  state_.shiftState = KB_SHIFT_STATE();
  state_.insert = (state_.shiftState & ShiftBit::Insert) != 0;
  state_.capsLock = (state_.shiftState & ShiftBit::CapsLock) != 0;
  state_.numLock = (state_.shiftState & ShiftBit::NumLock) != 0;
}

RawKey Keyboard::KB_READ_KEY() {
  const REGISTER_BLOCK key =
      machine_.DOS_INTERRUPT(KEYBOARD_INTERRUPT, {.AH = KeyboardService::ReadKey});
  // Character and scan code both 0 mean Ctrl-Break; an extended key has only the character 0.
  if (key.AL != 0 || key.AH != 0) return {key.AL, key.AH};
  DOS_CONSOLE_INPUT();  // DOS keeps its own copy of a break
  return {Key::CtrlBreak, 0};
}

std::uint8_t Keyboard::KB_SHIFT_STATE() {
  return machine_.DOS_INTERRUPT(KEYBOARD_INTERRUPT, {.AH = KeyboardService::ShiftState}).AL;
}

bool Keyboard::DOS_KEY_WAITING() {
  return machine_.DOS_INTERRUPT(KEYBOARD_INTERRUPT, {.AH = KeyboardService::KeyWaiting}).AL != 0;
}

std::optional<char> Keyboard::DOS_CONSOLE_INPUT() {
  const REGISTER_BLOCK input = machine_.DOS_INTERRUPT(
      DOS_FUNCTION_INTERRUPT, {.AH = DosFunction::ConsoleInOut, .DL = CONSOLE_READ});
  if (input.AH == NO_CHARACTER) return std::nullopt;
  return static_cast<char>(input.AL);
}

// Asks before each read, since KB_READ_KEY would wait for a key. lastKey stays as it was.
void Keyboard::FM_FLUSH_KEYS() {
  while (KB_KEY_WAITING()) KB_READ_KEY();
}

}  // namespace talmerion
