#pragma once

// The parts from which the pages about one entity, relationship or data item name are made.

#include <functional>
#include <string>
#include <string_view>

#include "platform/database/database.h"
#include "reports/report_run.h"
#include "schema/reference.h"
#include "services_a/reporting/report_frame.h"

namespace talmerion::reports {

// Where a value follows a label at the start of its line, and where a reference follows the name.
inline constexpr int VALUE_COLUMN = 16;
inline constexpr int REF_LABEL_COLUMN = 54;
inline constexpr int REF_COLUMN = 59;

// The style of the reports on the objects of one LDS diagram.
constexpr ReportStyle diagramReportStyle(std::string_view title, int column, int indent,
                                         Prompt afterCancelling) {
  return {.title = title,
          .titleColumn = column,
          .profileTitleIndent = indent,
          .dateLabelColumn = 65,
          .labelModes = {PrintMode::NormalType},
          .valueModes = {PrintMode::DoubleStrike, PrintMode::NormalType},
          .afterCancelling = afterCancelling};
}

// Their page heading, down to its second rule, which is left open.
void printDiagramHeading(ReportFrame& frame, std::string_view diagram);

// A label, a name and its reference, on a line that is left open.
void printNamed(ReportFrame& frame, std::string_view label, std::string_view name,
                std::string_view reference, int refLabelColumn = REF_LABEL_COLUMN);

// The line that names the object being printed. Its repetitions on later pages are numbered.
struct ObjectLine {
  Name name;
  Reference reference;
  int continuation = 0;

  void print(ReportFrame& frame, std::string_view label, int refLabelColumn = REF_LABEL_COLUMN);
};

// A head, and a row for each member that the object owns in a set.
struct Block {
  std::string_view set;
  // The lines that must be left on the page for the block to start there, and for each row.
  int linesWhenEmpty = 4;
  int linesWithRows = 5;
  int linesForRow = 1;
  std::function<void()> pageHeader;
  std::function<void()> head;
  std::function<void()> row;  // of the run unit; leaves the set's current member as it is
};

// A block that goes on to a new page repeats the page header and its head there.
void printBlock(ReportRun& run, CURRENCY_SLOT object, const Block& block);

// The row of a line of description.
void printDescriptionLine(ReportRun& run);

}  // namespace talmerion::reports
