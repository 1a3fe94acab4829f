/*
 * Supplies the heading, the naming line and the paging loop that the object reports share.
 * printBlock decides when a page is full and calls back for the page header, the head and the
 * rows, in that order. It reaches the object through a currency slot, so rows may move the run
 * unit.
 */
#include "reports/object_pages.h"

#include "base/text.h"

namespace talmerion::reports {
namespace {

constexpr int CONTINUATION_LABEL_COLUMN = 74;
constexpr int CONTINUATION_COLUMN = 79;
constexpr int CONTINUATION_WIDTH = 2;

}  // namespace

void printDiagramHeading(ReportFrame& frame, std::string_view diagram) {
  frame.REPORT_HEADING();
  frame.endLines(2);
  frame.label(1, "LDS Diagram");
  frame.value(VALUE_COLUMN, diagram);
  frame.endLines();
  frame.rule();
}

void printNamed(ReportFrame& frame, std::string_view label, std::string_view name,
                std::string_view reference, int refLabelColumn) {
  frame.label(1, label);
  frame.value(VALUE_COLUMN, name);
  frame.label(refLabelColumn, "Ref");
  // Keeps the reference as far from its label as in the default layout: a label at 55 puts it at
  // 55 + 59 - 54 = 60.
  frame.value(refLabelColumn + REF_COLUMN - REF_LABEL_COLUMN, reference);
}

void ObjectLine::print(ReportFrame& frame, std::string_view label, int refLabelColumn) {
  printNamed(frame, label, name, reference, refLabelColumn);
  frame.label(CONTINUATION_LABEL_COLUMN, "Con");
  // The first print leaves the number blank, the second shows 1.
  if (continuation > 0) {
    frame.value(CONTINUATION_COLUMN, rightAligned(continuation, CONTINUATION_WIDTH));
  }
  ++continuation;
}

void printBlock(ReportRun& run, CURRENCY_SLOT object, const Block& block) {
  // Looked up before the page check, because a block with rows needs more room than an empty one.
  bool more = found(run.db.DML_FIND_FIRST_OF_SLOT(block.set, object));
  if (run.printer.LP_NEED_LINES(more ? block.linesWithRows : block.linesWhenEmpty)) {
    block.pageHeader();
  }
  block.head();
  for (; more; more = found(run.db.DML_FIND_NEXT(block.set))) {
    if (run.printer.LP_NEED_LINES(block.linesForRow)) {
      block.pageHeader();
      block.head();
    }
    block.row();
  }
}

void printDescriptionLine(ReportRun& run) {
  run.frame.value(VALUE_COLUMN, required(run.db.DML_GET_ITEM("DESCTEXT")));
  run.frame.endLines();
}

}  // namespace talmerion::reports
