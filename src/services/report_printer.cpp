/*
 * Composes a report page by page and sends it to the printer, or to the screen once the user gives
 * up on the printer. Opening loads the codes and the page size, LP_START_REPORT resets the
 * counters, and the LP_PUT methods all end in LP_PUT_TEXT, which sends the bytes and moves
 * column_. A failed write asks the user what to do, and Esc there makes takeScreen switch the rest
 * of the report over. Then printerActive_ is false and restoreScreen_ is set, which is how the
 * other methods know where the text goes.
 */
#include "services/report_printer.h"

#include <algorithm>
#include <utility>

#include "base/error_stop.h"
#include "base/text.h"
#include "platform/dos/machine.h"
#include "services/calendar.h"
#include "services/file_spec.h"
#include "services/keyboard.h"
#include "services/windows.h"

namespace talmerion {
namespace {

constexpr int LONGEST_TITLE = 40;
constexpr std::string_view PAGE_LENGTH_COMMAND = "\033C";

constexpr Area SCREEN_PAGE{2, 0, 21, LAST_COLUMN};
constexpr int PAGE_PROMPT_ROW = 23;

constexpr PRINT_MODES BRIGHT_MODES{PrintMode::Bold, PrintMode::DoubleStrike};

// Three lines, of which the second is not used.
struct PRINTER_PROFILE {
  std::string parameterDirectory;
  std::string title;
};

std::optional<PRINTER_PROFILE> readProfile(Dos& dos, std::string_view name) {
  auto [error, lines] = dos.readLines(withExtension(name, "PTR"));
  if (error != DOS_OK) return std::nullopt;
  // Makes a short file three lines long with empty ones, so that front() and back() exist and the
  // title is always the third line.
  lines.resize(3);
  return PRINTER_PROFILE{std::string(trimmed(lines.front())),
                         std::string(cutTo(lines.back(), LONGEST_TITLE))};
}

}  // namespace

void ReportPrinter::LP_OPEN_PRINTER(std::string_view profileName) {
  const auto slot = [this](int number) { return screen_.DS_GET_ATTRIBUTE(number); };
  LP_OPEN_PRINTER(profileName, {.text = slot(Slot::Report),
                                .boldText = slot(Slot::Highlight),
                                .notReadyPrompt = slot(Slot::Prompt),
                                .banner = slot(Slot::Banner),
                                .pagePrompt = slot(Slot::Prompt),
                                .clearsPromptRow = true,
                                .awaitEnterOrEsc =
                                    [this] {
                                      return keyboard_.KB_GET_KEY({Key::Enter, Key::Esc});
                                    },
                                .saveScreen =
                                    [this] {
                                      // The image is kept inside the returned function, so it
                                      // lives until restoreScreen_ is emptied.
                                      return [this, image = screen_.DS_SAVE_SCREEN()] {
                                        screen_.DS_RESTORE_SCREEN(image);
                                      };
                                    }});
}

// Everything is reset before the profile is read, so a missing profile leaves the built-in codes
// and an empty title. A profile that is there but names unreadable parameters stops the program
// instead.
void ReportPrinter::LP_OPEN_PRINTER(std::string_view profileName, ReportManners manners) {
  manners_ = std::move(manners);
  codes_ = {};
  state_ = {.date = CO_GET_DATE(machine_, manners_.dateFiller)};
  modes_ = {PrintMode::NormalType};
  bold_ = false;

  const std::optional<PRINTER_PROFILE> profile = readProfile(machine_.dos(), profileName);
  if (!profile) return;
  const auto lines = readSystemParameters(machine_.dos(), profile->parameterDirectory);
  if (!lines) {
    const std::string path = pathIn(profile->parameterDirectory, SYSTEM_PARAMETER_FILE);
    throw ErrorStop("Cannot read " + path + ", which the printer profile names",
                    DOS_FILE_NOT_FOUND);
  }
  codes_ = printerCodesOf(*lines);
  state_.title = profile->title;
  state_.pageColumns = codes_.pageColumns;
  state_.linesPerPage = codes_.pageLength;
}

void ReportPrinter::LP_START_REPORT() {
  state_.pageNumber = line_ = column_ = 1;
  // A former report that moved to the screen has left its shorter page length here.
  state_.linesPerPage = codes_.pageLength;
  cancelled_ = suspended_ = false;
  printerActive_ = true;
  machine_.dos().beginPrintout();
  send(codes_.start);
  if (codes_.sendsPageLength) {
    // The length follows as a single byte, not as digits: 66 lines go out as the character with
    // code 66.
    send(std::string(PAGE_LENGTH_COMMAND) + static_cast<char>(codes_.pageLength));
  }
  send(codes_.modeOn[PrintMode::NormalType]);
}

void ReportPrinter::LP_END_REPORT() {
  LP_NEW_PAGE();
  // The last characters are still held back, and writing them may fail like any other.
  untilWritten([this] { return machine_.dos().flushPrintout(); });
  if (isOnScreen()) std::exchange(restoreScreen_, nullptr)();
  machine_.dos().endPrintout();
}

// The closing codes follow the report, so after Esc at the printer question there is no text for
// the screen: the codes left are not sent, and the screen goes back to the program at once.
void ReportPrinter::LP_SEND_EXIT_CODE() {
  send(codes_.exit);
  if (isOnScreen()) std::exchange(restoreScreen_, nullptr)();
}

// Empties the key queue, so keys other than Esc are lost. The answer stays true until the next
// LP_START_REPORT, and Esc at a screen page prompt sets it too.
bool ReportPrinter::LP_CHECK_CANCEL() {
  while (keyboard_.KB_KEY_WAITING()) {
    if (keyboard_.KB_READ_KEY().character == Key::Esc) cancelled_ = true;
  }
  return cancelled_;
}

void ReportPrinter::LP_CANCEL_REPORT() {
  constexpr int TEXT_WIDTH = 32;
  constexpr int GAP_LINES = 2;
  constexpr int BOX_LINES = 3;
  const int width = state_.pageColumns;
  // Asks for the gap and the box together, so that the box is not split between pages.
  LP_NEED_LINES(GAP_LINES + BOX_LINES);
  LP_SKIP_LINES(GAP_LINES);
  LP_PUT_REPEATED('*', width);
  LP_NEW_LINE();
  LP_PUT_REPEATED('*', (width - TEXT_WIDTH) / 2);
  LP_PUT_FIELD("Report cancelled by user", TEXT_WIDTH, Align::Centre);
  // Rounds up where the left side rounds down, so that an odd width is filled: 81 columns give 24
  // stars, 32 of text and 25 stars.
  LP_PUT_REPEATED('*', (width - TEXT_WIDTH + 1) / 2);
  LP_NEW_LINE();
  LP_PUT_REPEATED('*', width);
  LP_NEW_LINE();
  LP_END_REPORT();
}

void ReportPrinter::LP_PUT_TEXT(std::string_view text) {
  if (text.empty()) return;
  LP_NEED_LINES(1);
  // A text that fails halfway through is shown whole on the screen, because send returns false for
  // it and takeScreen has already set line and column back to 1.
  if (!send(text) && isOnScreen()) showOnScreen(text);
  column_ += lengthOf(text);
}

// The page check comes first because a new page changes column_, and so the room that is left. At
// column 71 of 80 a width of 20 becomes 10. Centring "abc" in 8 puts 2 blanks before it and 3
// after.
void ReportPrinter::LP_PUT_FIELD(std::string_view text, int width, Align alignment) {
  LP_NEED_LINES(1);
  width = std::min(width, state_.pageColumns - column_ + 1);
  text = cutTo(text, width);
  const int spare = width - lengthOf(text);
  const int before = alignment == Align::Right ? spare : alignment == Align::Centre ? spare / 2 : 0;
  LP_PUT_TEXT(leftAligned(repeated(' ', before).append(text), width));
}

void ReportPrinter::LP_PUT_INT(std::int64_t value, int width) {
  LP_PUT_TEXT(rightAligned(value, width));
}

void ReportPrinter::LP_PUT_CHAR(char character) { LP_PUT_TEXT({&character, 1}); }

void ReportPrinter::LP_PUT_REPEATED(char character, int count) {
  LP_PUT_TEXT(repeated(character, count));
}

void ReportPrinter::LP_TAB_TO(int column) {
  LP_NEED_LINES(1);
  LP_PUT_REPEATED(' ', column - column_);
}

void ReportPrinter::LP_PUT_TEXT_AT(int column, std::string_view text, const PRINT_MODES& modes) {
  // The blanks go out before the modes change, so an underline meant for the text does not run
  // through the gap.
  LP_TAB_TO(column);
  LP_SET_MODE(modes);
  LP_PUT_TEXT(text);
}

void ReportPrinter::LP_PUT_INT_AT(int column, std::int64_t value, int width,
                                  const PRINT_MODES& modes) {
  LP_PUT_TEXT_AT(column, rightAligned(value, width), modes);
}

void ReportPrinter::LP_PUT_CHAR_AT(int column, char character, const PRINT_MODES& modes) {
  LP_PUT_TEXT_AT(column, {&character, 1}, modes);
}

// Sends codes only for modes that differ, those switched off first. The order also matters for
// bold_: going from Bold to DoubleStrike clears it and then sets it again, so the screen stays
// bright.
void ReportPrinter::LP_SET_MODE(const PRINT_MODES& modes) {
  const auto switchModes = [this](const PRINT_MODES& changing, const auto& codes, bool bold) {
    for (int mode = 0; mode < PRINT_MODE_COUNT; ++mode) {
      if (!changing.contains(mode)) continue;
      send(codes[mode]);
      if (BRIGHT_MODES.contains(mode)) bold_ = bold;
    }
  };
  switchModes(modes_ - modes, codes_.modeOff, false);
  switchModes(modes - modes_, codes_.modeOn, true);
  modes_ = modes;
}

// On the last line no code is sent; line_ just goes one past the page, from 66 to 67, which marks
// it as full. The next text then makes LP_NEED_LINES send the page code.
void ReportPrinter::LP_NEW_LINE() {
  if (line_ < state_.linesPerPage) {
    send(codes_.newLine);
    column_ = 1;
  }
  if (line_ <= state_.linesPerPage) ++line_;
}

void ReportPrinter::LP_SKIP_LINES(int count) {
  for (; count > 0; --count) LP_NEW_LINE();
}

bool ReportPrinter::LP_NEED_LINES(int count) {
  if (line_ + count - 1 <= state_.linesPerPage) return false;
  LP_NEW_PAGE();
  return true;
}

void ReportPrinter::LP_NEW_PAGE() {
  // Nothing has been put on this page, so a second call in a row ejects no blank sheet.
  if (line_ == 1 && column_ == 1) return;
  send(codes_.newPage);
  if (isOnScreen()) awaitNextScreenPage();
  ++state_.pageNumber;
  line_ = column_ = 1;
}

// Until resumeScreenOutput is called, text goes nowhere: the printer is inactive and
// restoreScreen_ is empty.
void ReportPrinter::suspendScreenOutput() {
  if (!isOnScreen()) return;
  LP_NEW_PAGE();
  std::exchange(restoreScreen_, nullptr)();
  suspended_ = true;
}

bool ReportPrinter::resumeScreenOutput() {
  if (!std::exchange(suspended_, false)) return false;
  // Saves the screen afresh, so the end of the report brings back what the dialogue left there.
  takeScreen();
  return true;
}

// Bytes go one at a time, so after Enter only the byte that failed is tried again. Once the screen
// is taken, untilWritten skips those that remain.
bool ReportPrinter::send(std::string_view bytes) {
  for (const char byte : bytes) {
    untilWritten([this, byte] { return machine_.dos().DOS_PRINT_CHAR(byte); });
  }
  return printerActive_;
}

void ReportPrinter::untilWritten(const std::function<int()>& write) {
  while (printerActive_ && write() != DOS_OK) LP_PRINTER_NOT_READY();
}

void ReportPrinter::LP_PRINTER_NOT_READY() {
  std::string prompt = "Please check the printer  (" + std::string(ENTER_SYMBOL) +
                       " - Continue/Esc - Output to screen)";
  screen_.DS_BELL();
  if (manners_.clearsPromptRow) {
    screen_.DS_CLEAR_ROW(MESSAGE_ROW, manners_.text);
    prompt += ' ';
  }
  screen_.DS_WRITE_TEXT(MESSAGE_ROW, 0, manners_.notReadyPrompt, prompt);
  const KEY_CODE key = manners_.awaitEnterOrEsc();
  // The prompt is wiped before takeScreen saves the screen, or restoring it would bring the prompt
  // back.
  screen_.DS_CLEAR_ROW(MESSAGE_ROW, manners_.text);
  if (key == Key::Esc) takeScreen();
}

// The screen is saved before it is cleared. Rows 2 to 21 make a page of 20 lines, and the text
// goes on at the top of it, whatever line the printer had reached.
void ReportPrinter::takeScreen() {
  restoreScreen_ = manners_.saveScreen();
  screen_.DS_CLEAR_WINDOW({0, 0, PAGE_PROMPT_ROW, LAST_COLUMN}, manners_.text);
  screen_.DS_WRITE_TEXT(0, 0, manners_.banner, " OUTPUT REDIRECTED FROM PRINTER ");
  state_.linesPerPage = SCREEN_PAGE.bottom - SCREEN_PAGE.top + 1;
  line_ = column_ = 1;
  printerActive_ = false;
}

void ReportPrinter::showOnScreen(std::string_view text) {
  const int row = SCREEN_PAGE.top + line_ - 1;
  const Attribute attribute = bold_ ? manners_.boldText : manners_.text;
  // Text that starts beyond the edge only leaves the mark in the last column, to show that the
  // line goes on. At column 75 there is still room for 6 characters.
  if (column_ > SCREEN_COLUMNS) {
    screen_.DS_WRITE_CHAR(row, LAST_COLUMN, attribute, CUT_MARK);
  } else {
    screen_.DS_WRITE_TEXT(row, column_ - 1, attribute,
                          cutWithMark(text, SCREEN_COLUMNS - column_ + 1));
  }
}

void ReportPrinter::awaitNextScreenPage() {
  screen_.DS_WRITE_TEXT(PAGE_PROMPT_ROW, 0, manners_.pagePrompt,
                        " " + std::string(ENTER_SYMBOL) + " to continue ");
  // Esc only notes the wish; the report goes on until its caller asks LP_CHECK_CANCEL.
  if (manners_.awaitEnterOrEsc() == Key::Esc) cancelled_ = true;
  screen_.DS_CLEAR_ROW(PAGE_PROMPT_ROW, manners_.text);
  screen_.DS_CLEAR_WINDOW(SCREEN_PAGE, manners_.text);
}

}  // namespace talmerion
