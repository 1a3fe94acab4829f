#pragma once

#include "services/message_records.h"
#include "services_a/library/errors.h"
#include "services_a/library/key_legend.h"
#include "services_a/library/run_state.h"
#include "services_a/library/video.h"

namespace talmerion::earlier {

inline constexpr RecordFormat MESSAGE_FORMAT{.textCapacity = 41, .slotIsOneByte = true};

// The screens, legends and prompts of MSFILE.VX. Showing one leaves the cursor as it was.
class Messages {
 public:
  Messages(Dos& dos, RunState& state, Video& video, KeyLegend& legend, Errors& errors)
      : dos_(dos), state_(state), video_(video), legend_(legend), errors_(errors) {}

  void MS_LOAD_INDEX();

  void MS_SHOW_MESSAGE(ScreenMsg screen) { MS_SHOW_MESSAGE('S', static_cast<int>(screen)); }
  // Replaces both legends.
  void MS_SHOW_MESSAGE(Legend legend) { MS_SHOW_MESSAGE('F', static_cast<int>(legend)); }
  // In the form that the user has chosen. It becomes the prompt context, which F1 explains.
  void MS_SHOW_MESSAGE(Prompt prompt) { MS_SHOW_MESSAGE('P', static_cast<int>(prompt)); }
  // Another type than these three is a fatal error, and so is a message without contents.
  void MS_SHOW_MESSAGE(char type, int number);

 private:
  int entryOfPrompt(int number) const;
  void show(RecordRun run);
  MESSAGE_RECORD record(int number) const;

  Dos& dos_;
  RunState& state_;
  Video& video_;
  KeyLegend& legend_;
  Errors& errors_;
  RecordFile file_;
};

}  // namespace talmerion::earlier
