#pragma once

#include <string_view>

#include "flowload/report_entry.h"
#include "services/findings_report.h"
#include "services/report_printer.h"

namespace talmerion::flowload {

// The errors and warnings of one command. Nothing is printed until there is an entry.
class ErrorReport {
 public:
  explicit ErrorReport(ReportPrinter& printer);

  // Prints an entry about the picture of a process, or about the whole set when the number is
  // empty. `setText` names the set in the heading of a page that the entry starts.
  void HLF_REPORT_LINE(std::string_view processNumber, std::string_view setText,
                       const ReportEntry& entry);
  // The next entry starts a new report.
  void end() { pages_.end(); }

 private:
  void printEntryHeading(std::string_view processNumber, REPORT_CODE code);
  void printMessage(const ReportEntry& entry);
  void printDetails(const ReportEntry& entry);
  void printFlowEnds(std::string_view label, const ReportEntry& entry);
  void printOtherName(const ReportEntry& entry);
  void printStore(std::string_view label, int column, std::string_view name,
                  std::string_view reference);
  void printPlaceInFile(const ReportEntry& entry);

  // A label with its value right after it.
  void print(std::string_view label, std::string_view value) { pages_.print(1, label, 1, value); }

  ReportPrinter& printer_;
  FindingsReport pages_;
};

}  // namespace talmerion::flowload
