#pragma once

#include <functional>
#include <map>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "services_a/library/key_legend.h"
#include "services_a/library/video.h"

namespace talmerion::earlier {

// Reads keys and offers, wherever it does, the hot keys and the Alt legend.
class HotKeyboard {
 public:
  HotKeyboard(Keyboard& keyboard, Screen& screen, Video& video, KeyLegend& legend)
      : keyboard_(keyboard), screen_(screen), video_(video), legend_(legend) {}

  void defineHotKey(KEY_CODE key, std::function<void()> action);

  // Waits for one of the allowed keys; any other rings the bell. A hot key does its work, or rings
  // while the hot keys are off, and is then returned if it is allowed.
  KEY_CODE KB_GET_KEY_WITH_HELP(const BYTE_SET& allowed);

 private:
  KEY_CODE nextKey();

  Keyboard& keyboard_;
  Screen& screen_;
  Video& video_;
  KeyLegend& legend_;
  std::map<KEY_CODE, std::function<void()>> hotKeys_;
};

}  // namespace talmerion::earlier
