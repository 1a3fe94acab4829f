#pragma once

#include <string_view>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "platform/database/database.h"
#include "services/keyboard.h"
#include "services/report_printer.h"
#include "services/screen.h"
#include "services/transaction.h"
#include "services_a/library/conventions.h"
#include "services_a/library/errors.h"
#include "services_a/library/help.h"
#include "services_a/library/hot_keyboard.h"
#include "services_a/library/key_legend.h"
#include "services_a/library/line_editor.h"
#include "services_a/library/messages.h"
#include "services_a/library/name_checks.h"
#include "services_a/library/options.h"
#include "services_a/library/run_state.h"
#include "services_a/library/video.h"

namespace talmerion::earlier {

// Colours that do not follow PARAMS.DAT.
inline constexpr Attribute WHITE = 0x07;
inline constexpr Attribute BRIGHT_WHITE = 0x0F;
inline constexpr Attribute BLACK_ON_WHITE = 0x70;

// A program of this generation. Its command tail is the system directory and the printer profile.
constexpr Transaction transaction(std::string_view name, void (*body)(Session&),
                                  bool onlyReads = false) {
  return {name,
          "PROGTAIL",
          body,
          {.banner = "*****     A00  TALMERION FATAL ERROR      *****",
           .stopText = "TALMERION Error  ",
           .stopBase = 3000,
           .promptEndsLine = true},
          onlyReads};
}

// The modules of the earlier generation's library, wired to each other for one run.
class Library {
 public:
  // Takes the command tail apart and touches nothing else.
  explicit Library(const Session& session);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // How every program begins: opens the repository, or fails with fatal error 5, then IN_STARTUP.
  void start();
  // Starts the screen and reads the system files and the user's options.
  void IN_STARTUP();

  // Opens `printer` with the run's profile and this generation's prompts and colours.
  void LP_OPEN_PRINTER();

  // Switches the hot keys and the Alt legend off. See also Video::setHotKeys.
  void switchOffHotKeysAndLegend();

  // Shows the prompt and waits for one of the answers.
  KEY_CODE ask(Prompt prompt, const BYTE_SET& answers = {Key::Enter, Key::Esc});
  // For a message that asks only to be read: it waits for Enter or Esc. Without a terminal, as when
  // a script runs the program, what it says goes to standard error instead, and nothing waits.
  void tell(Prompt prompt);
  void tell(Error error);
  // Writes a text in the colours of a slot.
  void write(int row, int column, int slot, std::string_view text);
  Attribute attribute(int slot) const { return screen.DS_GET_ATTRIBUTE(slot); }

  Machine& machine;
  Database& db;
  RunState state;
  Screen screen;
  Keyboard keyboard;  // for its state and the last key; keys are read through `keys`
  KeyLegend legend;
  Video video;
  HotKeyboard keys;
  Errors errors;
  Messages messages;
  Help help;
  Options options;
  LineEditor editor;
  NameChecks names;
  ReportPrinter printer;

 private:
  void DS_READ_PARAMS();
};

}  // namespace talmerion::earlier
