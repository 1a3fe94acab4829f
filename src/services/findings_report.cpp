#include "services/findings_report.h"

#include <utility>

#include "base/text.h"

namespace talmerion {
namespace {

constexpr int DATE_LABEL_COLUMN = 53;
constexpr int DATE_COLUMN = 59;
constexpr int PAGE_LABEL_COLUMN = 73;
constexpr int PAGE_COLUMN = 77;
constexpr int PAGE_NUMBER_WIDTH = 4;

}  // namespace

bool FindingsReport::beginEntry(int lines) {
  if (std::exchange(open_, true)) return printer_.LP_NEED_LINES(lines);
  printer_.LP_START_REPORT();
  return true;
}

void FindingsReport::printHeading(std::initializer_list<Subject> subjects) {
  const PRINTER_STATE& state = printer_.state();
  printRule();
  printer_.LP_PUT_TEXT_AT(1, style_.title, PLAIN_TYPE);
  print(DATE_LABEL_COLUMN, "Date", DATE_COLUMN, state.date);
  print(PAGE_LABEL_COLUMN, "Page", PAGE_COLUMN, rightAligned(state.pageNumber, PAGE_NUMBER_WIDTH));
  printer_.LP_NEW_LINE();
  for (const Subject& subject : subjects) {
    print(1, subject.label, style_.subjectColumn, subject.name);
    printer_.LP_NEW_LINE();
  }
  printRule();
  printer_.LP_SKIP_LINES(style_.emptyLines);
}

void FindingsReport::print(int labelColumn, std::string_view label, int valueColumn,
                           std::string_view value) {
  printer_.LP_PUT_TEXT_AT(labelColumn, label, PLAIN_TYPE);
  printer_.LP_PUT_TEXT_AT(valueColumn, value, style_.valueModes);
}

void FindingsReport::end() {
  if (std::exchange(open_, false)) printer_.LP_END_REPORT();
}

void FindingsReport::printRule() {
  printer_.LP_SET_MODE(PLAIN_TYPE);
  printer_.LP_PUT_REPEATED('-', printer_.state().pageColumns);
  printer_.LP_NEW_LINE();
}

}  // namespace talmerion
