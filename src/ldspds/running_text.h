#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/report_printer.h"

namespace talmerion::ldspds {

// One paragraph, printed from the start of a line and wrapped between words. Texts that meet
// without a blank form one word, whatever their print modes.
class RunningText {
 public:
  explicit RunningText(ReportPrinter& printer) : printer_(printer) {}

  void SR_PUT_WORDS(std::string_view text, const PRINT_MODES& modes);
  // Prints the last word and ends its line.
  void finish();

 private:
  struct Segment {
    std::string text;
    PRINT_MODES modes;
  };

  void printWord();

  ReportPrinter& printer_;
  int column_ = 1;
  std::vector<Segment> word_;  // not printed until its length is known
};

}  // namespace talmerion::ldspds
