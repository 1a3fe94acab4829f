#pragma once

#include "services/report_printer.h"
#include "services/transaction.h"
#include "services_a/conventions.h"
#include "services_a/help.h"
#include "services_a/line_editor.h"
#include "services_a/messages.h"
#include "services_a/name_checks.h"
#include "services_a/options.h"

namespace talmerion::earlier {

// A program of this generation. Its command tail is the system directory and the printer profile.
constexpr Transaction transaction(std::string_view name, void (*body)(Session&)) {
  return {name,
          "PROGTAIL",
          body,
          {.banner = "*****     A00  TALMERION FATAL ERROR      *****",
           .stopText = "TALMERION Error  ",
           .stopBase = 3000,
           .promptEndsLine = true}};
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
