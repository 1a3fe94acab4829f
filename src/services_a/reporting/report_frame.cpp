/*
 * Prints what reports share: their start and end, the page heading, and text in the label and
 * value modes of one style. run() goes through a whole report: it opens the printer, lets the
 * caller's function print the body, and then either closes normally or has the user acknowledge a
 * cancellation. The heading is built from the same small helpers that a report's body can use.
 */
#include "services_a/reporting/report_frame.h"

#include "base/text.h"

namespace talmerion::earlier {
namespace {

constexpr int PROFILE_TITLE_MARGIN = 10;  // what its field leaves free at the right
constexpr int PAGE_LABEL_COLUMN = 71;
constexpr int PAGE_NUMBER_COLUMN = 77;
constexpr int PAGE_NUMBER_WIDTH = 4;
constexpr int DATE_COLUMN = 71;

}  // namespace

void ReportFrame::open() {
  library_.LP_OPEN_PRINTER();
  printer_.LP_START_REPORT();
}

void ReportFrame::close() {
  printer_.LP_END_REPORT();
  printer_.LP_SEND_EXIT_CODE();
}

std::optional<KEY_CODE> ReportFrame::run(const std::function<void()>& print) {
  open();
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::Printing);
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::EscCancels);
  print();
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::WorkDone);
  // A cancelled report skips close(), but the exit code is sent on both paths.
  if (!cancelled()) {
    close();
    return std::nullopt;
  }
  const KEY_CODE key = acknowledgeCancellation();
  printer_.LP_CANCEL_REPORT();
  printer_.LP_SEND_EXIT_CODE();
  return key;
}

// The prompt covers two lines of a report that is on the screen, so they are put back.
KEY_CODE ReportFrame::acknowledgeCancellation() {
  const Cells covered = library_.screen.readCells();
  const KEY_CODE key = library_.ask(style_.afterCancelling);
  library_.screen.writeCells(covered);
  return key;
}

void ReportFrame::REPORT_HEADING() {
  const PRINTER_STATE& page = printer_.state();
  rule();
  endLines();
  // On an 80-column page with the default indent of 7, the title's field is 80 - 10 - 7 = 63 wide.
  // It fills columns 8 to 70 and stops just before "Page" in column 71.
  printer_.LP_PUT_REPEATED(' ', style_.profileTitleIndent);
  printer_.LP_PUT_FIELD(page.title,
                        page.pageColumns - PROFILE_TITLE_MARGIN - style_.profileTitleIndent,
                        Align::Centre);
  label(PAGE_LABEL_COLUMN, "Page");
  value(PAGE_NUMBER_COLUMN, rightAligned(page.pageNumber, PAGE_NUMBER_WIDTH));
  endLines(2);
  label(style_.titleColumn, style_.title);
  label(style_.dateLabelColumn, "Date");
  value(DATE_COLUMN, page.date);
}

void ReportFrame::ruledHeading() {
  REPORT_HEADING();
  // The heading leaves its date line open, so without this the rule would not start on a line of
  // its own.
  endLines();
  rule();
}

void ReportFrame::label(int column, std::string_view text) {
  printer_.LP_PUT_TEXT_AT(column, text, style_.labelModes);
}

void ReportFrame::value(int column, std::string_view text) {
  printer_.LP_PUT_TEXT_AT(column, text, style_.valueModes);
}

void ReportFrame::rule() { label(1, repeated('-', printer_.state().pageColumns)); }

void ReportFrame::underline(int column, int width) {
  printer_.LP_TAB_TO(column);
  printer_.LP_PUT_REPEATED('-', width);
}

}  // namespace talmerion::earlier
