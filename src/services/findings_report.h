#pragma once

#include <initializer_list>
#include <string_view>

#include "services/report_printer.h"

namespace talmerion {

inline constexpr PRINT_MODES PLAIN_TYPE{PrintMode::NormalType};

// The pages of a report on what a program came across in its work. It starts with its first entry,
// so work that goes well prints nothing.
class FindingsReport {
 public:
  struct Style {
    std::string_view title;
    PRINT_MODES valueModes;  // labels are in plain type
    int subjectColumn;
    int emptyLines;  // under the heading
  };

  // A line of the heading that names something the report is about.
  struct Subject {
    std::string_view label;
    std::string_view name;
  };

  FindingsReport(ReportPrinter& printer, const Style& style) : printer_(printer), style_(style) {}

  // Makes room for an entry. True when it is the first on its page, which then needs its heading.
  [[nodiscard]] bool beginEntry(int lines);
  void printHeading(std::initializer_list<Subject> subjects);
  // A label and its value. A column that the line has passed means where the line stands.
  void print(int labelColumn, std::string_view label, int valueColumn, std::string_view value);
  // The next entry starts a new report.
  void end();

 private:
  void printRule();

  ReportPrinter& printer_;
  Style style_;
  bool open_ = false;
};

}  // namespace talmerion
