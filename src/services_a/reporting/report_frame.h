#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/key_code.h"
#include "services/report_printer.h"
#include "services_a/library/library.h"

namespace talmerion::earlier {

// What sets one report's heading and type apart from another's. Columns count from 1.
struct ReportStyle {
  std::string_view title;
  int titleColumn;
  int profileTitleIndent = 7;
  int dateLabelColumn = 64;
  PRINT_MODES labelModes{PrintMode::DoubleStrike};
  PRINT_MODES valueModes{PrintMode::NormalType};
  // Acknowledges a cancelled report, and says what Enter and Esc then do.
  Prompt afterCancelling = Prompt::ReportCancelled;
};

// What all reports have in common: their start and end, the page heading, labels and values.
class ReportFrame {
 public:
  ReportFrame(Library& library, const ReportStyle& style)
      : library_(library), printer_(library.printer), style_(style) {}

  // Opens the printer and starts a report on page 1.
  void open();
  // Ends the report and sends the printer's closing codes.
  void close();

  // One whole report that Esc can cancel; `print` asks cancelled() after each object. Returns the
  // key, Enter or Esc, with which the user acknowledged a cancellation, if there was one.
  std::optional<KEY_CODE> run(const std::function<void()>& print);
  bool cancelled() { return printer_.LP_CHECK_CANCEL(); }

  // A rule, the profile's title with the page number, and the report's title with the date. That
  // last line is left open.
  void REPORT_HEADING();
  // The same with a rule right under it, which is left open.
  void ruledHeading();

  void label(int column, std::string_view text);
  void value(int column, std::string_view text);
  // A line of "-" across the page, left open.
  void rule();
  // Dashes under a heading, in the modes of what was printed last.
  void underline(int column, int width);
  // For what follows, such as an underline, unless it chooses its own.
  void useValueModes() { printer_.LP_SET_MODE(style_.valueModes); }
  // Ends the open line and leaves `count` - 1 blank ones; after an ended line, `count` blank ones.
  void endLines(int count = 1) { printer_.LP_SKIP_LINES(count); }

 private:
  KEY_CODE acknowledgeCancellation();

  Library& library_;
  ReportPrinter& printer_;
  ReportStyle style_;
};

}  // namespace talmerion::earlier
