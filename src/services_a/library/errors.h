#pragma once

#include <string>

#include "services/keyboard.h"
#include "services/screen.h"
#include "services_a/library/hot_keyboard.h"
#include "services_a/library/run_state.h"
#include "services_a/library/video.h"

namespace talmerion {
class Dos;
}

namespace talmerion::earlier {

enum class ErrorKind { Fatal, Ordinary };

// Ends the transaction on the fatal-error screen.
[[noreturn]] void ER_FATAL_SCREEN(int errorCode, int databaseCode, const std::string& description);

// The numbered error texts of ERFILE.VX.
class Errors {
 public:
  Errors(Dos& dos, RunState& state, Screen& screen, Video& video, Keyboard& keyboard,
         HotKeyboard& keys)
      : dos_(dos),
        state_(state),
        screen_(screen),
        video_(video),
        keyboard_(keyboard),
        keys_(keys) {}

  // A file that is missing is noticed only when a text is wanted, and then stops the program.
  void ER_OPEN();
  void ER_CLOSE() { texts_.clear(); }

  // Rings and drops the keys typed ahead. An ordinary error waits on the status row for Enter; a
  // fatal one ends the transaction with its text. NO_ERROR shows a general text.
  void ER_SHOW_ERROR(Error error, ErrorKind kind = ErrorKind::Ordinary);
  void ER_CLEAR_STATUS();
  // The text alone, without the Enter key that dismisses it.
  std::string textToRead(Error error) const;

 private:
  std::string textOf(Error error) const;

  Dos& dos_;
  RunState& state_;
  Screen& screen_;
  Video& video_;
  Keyboard& keyboard_;
  HotKeyboard& keys_;
  std::string texts_;
};

}  // namespace talmerion::earlier
