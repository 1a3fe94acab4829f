#pragma once

#include <cstdint>
#include <string_view>

#include "base/key_code.h"
#include "base/message_layout.h"
#include "services/message_records.h"

namespace talmerion {

class Dos;
class Keyboard;
class Screen;

// The messages by name are in "messages/msg.h", which msgc makes from system/messages.
enum class Msg : std::int16_t;

// MSFILE.KZ: every title, label, legend, error and help page, by number.
class MessageFile {
 public:
  MessageFile(Dos& dos, Screen& screen, Keyboard& keyboard)
      : dos_(dos), screen_(screen), keyboard_(keyboard) {
    MS_INIT();
  }

  // Sets the module up with no file open.
  void MS_INIT();
  // Stops the program when the file is missing or too short to hold its index.
  void MS_OPEN(std::string_view directory);
  void MS_CLOSE() { file_ = {}; }

  // An empty message shows nothing. One whose records are not in the file stops the program.
  void MS_SHOW(Msg message);
  // Shows a message that defines a choice and waits for one of its letters, from "A" on, or Esc.
  KEY_CODE MS_CHOICE(Msg message);

 private:
  void run(const MessageLayout::SCREEN_OP& op);

  Dos& dos_;
  Screen& screen_;
  Keyboard& keyboard_;
  RecordFile file_;
  int optionCount_ = 0;
};

}  // namespace talmerion
