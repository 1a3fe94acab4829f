/*
 * Waits for a key and carries out hot keys on the way, so that help and the options are on offer
 * wherever a program asks for one. KB_GET_KEY_WITH_HELP sorts the keys that nextKey delivers, and
 * nextKey keeps the legend and cursor current while it waits.
 */
#include "services_a/library/hot_keyboard.h"

#include <utility>

namespace talmerion::earlier {

void HotKeyboard::defineHotKey(KEY_CODE key, std::function<void()> action) {
  hotKeys_[key] = std::move(action);
}

KEY_CODE HotKeyboard::KB_GET_KEY_WITH_HELP(const BYTE_SET& allowed) {
  for (;;) {
    const KEY_CODE key = nextKey();
    const auto hotKey = hotKeys_.find(key);
    const bool isHot = hotKey != hotKeys_.end();
    if (isHot && video_.hotKeys()) {
      // The action runs inside this wait. With only Enter allowed, F1 shows the help and the loop
      // then goes on waiting for Enter.
      hotKey->second();
    } else if (isHot || !allowed.contains(key)) {
      screen_.DS_BELL();
    }
    if (allowed.contains(key)) {
      keyboard_.echo(key);
      return key;
    }
  }
}

// Meanwhile the legend follows the Alt key, and the cursor's shape the Insert state.
KEY_CODE HotKeyboard::nextKey() {
  const bool insertBefore = keyboard_.state().insert;
  bool altShown = false;
  while (!keyboard_.KB_KEY_WAITING()) {
    const bool altHeld = (keyboard_.KB_SHIFT_STATE() & ShiftBit::Alt) != 0;
    if (legend_.defined() && altHeld != altShown) {
      legend_.show(altHeld);
      altShown = altHeld;
    }
    keyboard_.awaitInput();
  }
  const KEY_CODE key = keyboard_.takeKey();
  // A hidden cursor stays hidden, since DS_CURSOR would turn it on.
  if (keyboard_.state().insert != insertBefore && video_.cursor().visible && video_.hotKeys()) {
    video_.DS_CURSOR(Cursor::On);
  }
  return key;
}

}  // namespace talmerion::earlier
