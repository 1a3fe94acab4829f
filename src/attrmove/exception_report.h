#pragma once

#include <string_view>

#include "attrmove/transfer_context.h"
#include "attrmove/transfer_screen.h"
#include "services/report_printer.h"
#include "services_a/library/library.h"
#include "services_a/reporting/report_frame.h"

namespace talmerion::attrmove {

enum class TRANSFER_EXCEPTION {
  SourceWithoutItems = 1,
  NoNamesake = 2,
  ItemExists = 3,
  TooManyGroups = 4,
  KeyItem = 5,
  DescriptionExists = 6,
};

// The report of what one run between two diagrams did not carry over. The first exception starts
// it, so a run without any prints nothing.
class ExceptionReport {
 public:
  ExceptionReport(Library& library, const TRANSFER_CONTEXT& context);

  // Prints an exception about the context's entities. May wait for a key.
  void ATTR_REPORT_EXCEPTION(TRANSFER_EXCEPTION code, std::string_view itemName = {});
  // When the report is on the screen: waits until the user has read it and gives the screen back.
  void pause() { printer_.suspendScreenOutput(); }
  // Does nothing when no report was started.
  void ATTR_CLOSE_REPORT();

 private:
  void ATTR_OPEN_REPORT();
  void ATTR_REPORT_HEADING();
  void printLine(std::string_view label, int valueColumn, std::string_view value);

  ReportFrame frame_;
  ReportPrinter& printer_;
  const TRANSFER_CONTEXT& context_;
  TransferScreen screen_;
  int count_ = 0;
};

}  // namespace talmerion::attrmove
