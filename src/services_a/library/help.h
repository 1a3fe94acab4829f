#pragma once

#include <optional>
#include <string_view>

#include "services/message_records.h"
#include "services/screen.h"
#include "services_a/library/hot_keyboard.h"
#include "services_a/library/run_state.h"
#include "services_a/library/video.h"

namespace talmerion {
class Dos;
}

namespace talmerion::earlier {

inline constexpr RecordFormat HELP_PAGE_FORMAT{
    .recordSize = MessageLayout::HELP_PAGE_RECORD_SIZE,
    .entriesPerRecord = MessageLayout::HELP_PAGES_PER_RECORD,
    .textCapacity = 81,
    .slotIsOneByte = true};

// The entry of a help index, given as the bytes of HELP.VX, that explains the error or, without
// one, the prompt. It is the first entry when no other does, and none when the index is empty.
std::optional<MessageLayout::HELP_INDEX_ENTRY> findHelp(std::string_view index, Prompt prompt,
                                                        Error error);

// The viewer behind F1.
class Help {
 public:
  Help(Dos& dos, const RunState& state, Screen& screen, Video& video, HotKeyboard& keys)
      : dos_(dos), state_(state), screen_(screen), video_(video), keys_(keys) {}

  void HP_OPEN_PAGES();
  // Lets the user page through the help for what is on the screen, then puts the screen back.
  // Without the help files, or without the page that it would show first, it only rings.
  void HP_SHOW_HELP();
  void HP_SHOW_PAGE(HelpPage page);

 private:
  void browse(const MessageLayout::HELP_INDEX_ENTRY& entry);
  bool holdsPage(int page) const;

  Dos& dos_;
  const RunState& state_;
  Screen& screen_;
  Video& video_;
  HotKeyboard& keys_;
  RecordFile pages_;  // the HELP_PAGE_INDEX, then the records of each page
};

}  // namespace talmerion::earlier
