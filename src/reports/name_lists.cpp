// The lists of all data item names and of all LDS diagrams. They ask nothing, so they also run
// without a terminal.

#include "base/text.h"
#include "reports/report_run.h"
#include "reports/reports.h"
#include "schema/names.h"

namespace talmerion::reports {
namespace {

constexpr ReportStyle ITEM_STYLE{.title = "DATA INVENTORY ITEM NAME LIST", .titleColumn = 24};
constexpr ReportStyle DIAGRAM_STYLE{.title = "DIAGRAM NAME LIST",
                                    .titleColumn = 30,
                                    .labelModes = {PrintMode::NormalType},
                                    .valueModes = {PrintMode::DoubleStrike}};

constexpr int LINES_FOR_NAME = 4;
constexpr int NAME_COLUMN = 10;
constexpr int REFERENCE_COLUMN = 42;
constexpr int USAGE_COLUMN = 52;
constexpr int USAGE_WIDTH = 15;

// The mark of a name that has a member in the set.
struct UsageMark {
  std::string_view set;
  int column;
  std::string_view text;
};
// The marks start five columns apart, at 52, 57 and 62. The last ends at 64, within the underline
// of 15 columns that runs from 52 to 66; a mark added at 67 would need a larger USAGE_WIDTH.
constexpr UsageMark USAGE_MARKS[] = {{"RAWSYN", USAGE_COLUMN, "RAW"},
                                     {"RLNSYN", USAGE_COLUMN + 5, "TNF"},
                                     {"EDISYN", USAGE_COLUMN + 10, "ENT"}};

// Down to the head of the column of names, whose line is left open.
void printListHeading(ReportFrame& frame, std::string_view head) {
  frame.ruledHeading();
  frame.endLines(3);
  frame.label(NAME_COLUMN, head);
}

void ITEM_PAGE_HEADER(ReportFrame& frame) {
  printListHeading(frame, "Data Item");
  frame.label(44, "Ref");
  frame.label(56, "Usage");
  frame.endLines();
  frame.underline(NAME_COLUMN, MAX_NAME_LENGTH);
  frame.underline(REFERENCE_COLUMN, Reference::capacity());
  frame.underline(USAGE_COLUMN, USAGE_WIDTH);
  frame.endLines();
}

// The name is the current member of DSLINKS.
void ITEM_PRINT_NAME(ReportRun& run, std::string_view name) {
  run.frame.value(NAME_COLUMN, name);
  run.frame.value(REFERENCE_COLUMN, ownerItem(run.db, "DIREF", "DSLINKS"));
  for (const UsageMark& mark : USAGE_MARKS) {
    // One member is enough for the mark, so the set is not walked further.
    if (findFirstOwned(run.db, mark.set, "DSLINKS")) run.frame.value(mark.column, mark.text);
  }
  run.frame.endLines();
}

void ITEM_RUN(Session& session) {
  ReportRun run(session, ScreenMsg::ItemNameListTitle, ITEM_STYLE);
  run.library.switchOffHotKeysAndLegend();
  run.show(ScreenMsg::ChoiceOver);
  run.show(ScreenMsg::Working);
  const Walk names{OBJECT_KIND::DataItemName};
  // The first name is sought before the report is begun, so that an empty inventory gives a
  // message and no page with a bare heading.
  if (!found(run.lists.finder.AC_STEP_OBJECT(names, Move::First))) {
    run.show(ScreenMsg::WorkDone);
    return run.library.tell(Prompt::NothingToReport);
  }
  run.frame.run([&] {
    ITEM_PAGE_HEADER(run.frame);
    std::string previous;
    do {
      const std::string name = memberItem(run.db, "DSNAME", "DSNAMES");
      // A blank line parts the names by first character: BALANCE after ACCOUNT gets one, ADDRESS
      // does not. Before the first name `previous` is empty, every name starts with the empty
      // text, and no blank line is printed. The blank line comes before the page check, so that it
      // is counted as used.
      if (!name.starts_with(cutTo(previous, 1))) run.frame.endLines();
      if (run.printer.LP_NEED_LINES(LINES_FOR_NAME)) ITEM_PAGE_HEADER(run.frame);
      ITEM_PRINT_NAME(run, name);
      // Looking up the owner and the usage marks moves the currency, so the next step starts from
      // this name and not from the current record.
      previous = name;
    } while (found(run.lists.finder.AC_STEP_OBJECT(names, Move::Next, previous)) &&
             !run.frame.cancelled());
  });
}

void DIAG_PAGE_HEADER(ReportFrame& frame) {
  printListHeading(frame, "Diagram Name");
  frame.endLines();
  frame.underline(NAME_COLUMN, MAX_NAME_LENGTH);
  frame.endLines();
}

void DIAG_PRINT_NAME(ReportRun& run) {
  run.frame.value(NAME_COLUMN, memberItem(run.db, "LDNAME", "LDSDIAGS"));
  run.frame.endLines();
}

void DIAG_RUN(Session& session) {
  ReportRun run(session, ScreenMsg::DiagramNameListTitle, DIAGRAM_STYLE);
  run.library.switchOffHotKeysAndLegend();
  // Found outside the report for the same reason as in ITEM_RUN, then handed to forEachMember as
  // the first diagram to print.
  const DbStatus first = run.db.DML_FIND_FIRST("LDSDIAGS");
  if (!found(first)) return run.library.tell(Error::NoDiagrams);
  run.frame.run([&] {
    DIAG_PAGE_HEADER(run.frame);
    // A plain walk of the set will do here, because printing a diagram's name reads the current
    // member of LDSDIAGS and finds no other record.
    run.forEachMember("LDSDIAGS", first, [&] {
      if (run.printer.LP_NEED_LINES(LINES_FOR_NAME)) DIAG_PAGE_HEADER(run.frame);
      DIAG_PRINT_NAME(run);
    });
  });
}

}  // namespace

const Transaction ITEMPRINT = transaction("itemprint", ITEM_RUN, true);
const Transaction DIAGPRINT = transaction("diagprint", DIAG_RUN, true);

}  // namespace talmerion::reports
