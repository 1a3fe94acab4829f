#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "services/screen.h"
#include "services/system_parameters.h"

namespace talmerion {

class Keyboard;
class Machine;

using PRINT_MODES = BYTE_SET;

namespace PrintMode {
inline constexpr std::uint8_t Condensed = 0;
inline constexpr std::uint8_t Expanded = 1;
inline constexpr std::uint8_t Bold = 2;
inline constexpr std::uint8_t DoubleStrike = 3;
inline constexpr std::uint8_t Underline = 4;
inline constexpr std::uint8_t NormalType = 5;
}  // namespace PrintMode

enum class Align { Left = 0, Right = 1, Centre = 2 };

// What a program needs to compose its page headings.
struct PRINTER_STATE {
  int linesPerPage = 66;
  int pageColumns = 80;
  int pageNumber = 1;
  std::string date;
  std::string title;
};

// How a library generation uses the screen and the keyboard for a report.
struct ReportManners {
  Attribute text = 0;  // also for clearing
  Attribute boldText = 0;
  Attribute notReadyPrompt = 0;
  Attribute banner = 0;
  Attribute pagePrompt = 0;
  // Whether the not-ready prompt clears its row first and ends with a blank.
  bool clearsPromptRow = false;
  char dateFiller = '-';  // see CO_GET_DATE
  std::function<KEY_CODE()> awaitEnterOrEsc;
  // Saves the screen and returns the routine that restores it.
  std::function<std::function<void()>()> saveScreen;
};

// Prints report pages, counting lines and columns from 1. When the printer is not ready the user
// may have the rest of the report on the screen, 20 lines at a time.
class ReportPrinter {
 public:
  ReportPrinter(Machine& machine, Screen& screen, Keyboard& keyboard)
      : machine_(machine), screen_(screen), keyboard_(keyboard) {}

  // Reads the PRINTER_PROFILE <name>.PTR and its printer lines; without one, the built-in printer.
  void LP_OPEN_PRINTER(std::string_view profileName);
  void LP_OPEN_PRINTER(std::string_view profileName, ReportManners manners);
  const PRINTER_STATE& state() const { return state_; }
  int line() const { return line_; }
  int column() const { return column_; }
  bool isOnScreen() const { return static_cast<bool>(restoreScreen_); }

  void LP_START_REPORT();
  void LP_END_REPORT();
  void LP_SEND_EXIT_CODE();
  // Reads the waiting keys: true once Esc has been pressed during this report.
  bool LP_CHECK_CANCEL();
  // Ends the report with a trailer which says that it was cancelled.
  void LP_CANCEL_REPORT();

  // Whatever is put on a full page starts a new one.
  void LP_PUT_TEXT(std::string_view text);
  // The field ends at the page's edge at the latest, and the text is cut to it.
  void LP_PUT_FIELD(std::string_view text, int width, Align alignment);
  void LP_PUT_INT(std::int64_t value, int width);
  void LP_PUT_CHAR(char character);
  void LP_PUT_REPEATED(char character, int count);
  void LP_TAB_TO(int column);
  void LP_PUT_TEXT_AT(int column, std::string_view text, const PRINT_MODES& modes);
  void LP_PUT_INT_AT(int column, std::int64_t value, int width, const PRINT_MODES& modes);
  void LP_PUT_CHAR_AT(int column, char character, const PRINT_MODES& modes);
  void LP_SET_MODE(const PRINT_MODES& modes);

  // Ending the last line fills the page; line ends on a full page are dropped.
  void LP_NEW_LINE();
  void LP_SKIP_LINES(int count);
  void LP_SKIP_TO_LINE(int line) { LP_SKIP_LINES(line - line_); }
  // Starts a new page when fewer lines are left; the caller then prints its heading again.
  bool LP_NEED_LINES(int count);
  void LP_NEW_PAGE();

  // For a dialogue in the middle of a report that is on the screen. The first ends the page, so
  // that the user reads it, and gives the screen back. The second takes it again, for a new page,
  // and says whether it had to. Neither touches a report on the printer.
  void suspendScreenOutput();
  bool resumeScreenOutput();

 private:
  // False when the report is on the screen, or has just been sent there.
  bool send(std::string_view bytes);
  // Each write that fails asks whether to try it again or to have the rest on the screen.
  void untilWritten(const std::function<int()>& write);
  void LP_PRINTER_NOT_READY();
  void takeScreen();
  void showOnScreen(std::string_view text);
  void awaitNextScreenPage();

  Machine& machine_;
  Screen& screen_;
  Keyboard& keyboard_;
  ReportManners manners_;
  PrinterCodes codes_;
  PRINTER_STATE state_;
  PRINT_MODES modes_{PrintMode::NormalType};
  int line_ = 1;
  int column_ = 1;
  bool printerActive_ = false;
  bool cancelled_ = false;
  bool bold_ = false;
  bool suspended_ = false;
  std::function<void()> restoreScreen_;
};

}  // namespace talmerion
