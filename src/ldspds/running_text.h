#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/report_printer.h"

namespace talmerion::ldspds {

// One paragraph, wrapped between words. Texts that meet without a blank form one word, whatever
// their print modes.
class RunningText {
 public:
  explicit RunningText(int width) : width_(width) {}

  void SR_PUT_WORDS(std::string_view text, const PRINT_MODES& modes);
  // Places the last word; gives the number of lines that the paragraph takes.
  int finish();
  // From the start of a line to the start of the next free one.
  void print(ReportPrinter& printer) const;

 private:
  struct Segment {
    std::string text;
    PRINT_MODES modes;
  };
  struct Word {
    int column;
    std::vector<Segment> segments;
  };
  using Line = std::vector<Word>;

  void placeWord();

  int width_;
  int column_ = 1;
  std::vector<Segment> pending_;  // not placed until its length is known
  std::vector<Line> lines_{Line{}};
};

}  // namespace talmerion::ldspds
