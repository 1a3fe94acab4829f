/*
 * Collects characters into words and gives each word a line and column before anything is printed.
 * finish() has to be called before print(), or the last word is missing.
 */
#include "ldspds/running_text.h"

#include <utility>

#include "base/text.h"

namespace talmerion::ldspds {

void RunningText::SR_PUT_WORDS(std::string_view text, const PRINT_MODES& modes) {
  for (const char character : text) {
    if (character == ' ') {
      placeWord();
      ++column_;
      continue;
    }
    // A change of print modes starts a new segment, not a new word.
    if (pending_.empty() || pending_.back().modes != modes) pending_.push_back({"", modes});
    pending_.back().text += character;
  }
}

int RunningText::finish() {
  placeWord();
  return static_cast<int>(lines_.size());
}

void RunningText::print(ReportPrinter& printer) const {
  for (const Line& line : lines_) {
    for (const Word& word : line) {
      printer.LP_TAB_TO(word.column);
      for (const Segment& segment : word.segments) {
        printer.LP_SET_MODE(segment.modes);
        printer.LP_PUT_TEXT(segment.text);
      }
    }
    printer.LP_NEW_LINE();
  }
}

void RunningText::placeWord() {
  if (pending_.empty()) return;
  int length = 0;
  for (const Segment& segment : pending_) length += lengthOf(segment.text);
  // In a width of 10, a word of 3 at column 8 ends in column 10 and fits; one of 4 would end in 11
  // and wraps.
  if (column_ + length - 1 > width_) {
    lines_.emplace_back();
    column_ = 1;
  }
  lines_.back().push_back({column_, std::exchange(pending_, {})});
  column_ += length;
}

}  // namespace talmerion::ldspds
