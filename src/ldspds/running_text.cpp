#include "ldspds/running_text.h"

#include "base/text.h"

namespace talmerion::ldspds {

void RunningText::SR_PUT_WORDS(std::string_view text, const PRINT_MODES& modes) {
  for (const char character : text) {
    if (character == ' ') {
      printWord();
      ++column_;
      continue;
    }
    if (word_.empty() || word_.back().modes != modes) word_.push_back({"", modes});
    word_.back().text += character;
  }
}

void RunningText::finish() {
  printWord();
  printer_.LP_NEW_LINE();
}

void RunningText::printWord() {
  if (word_.empty()) return;
  int length = 0;
  for (const Segment& segment : word_) length += lengthOf(segment.text);
  if (column_ + length - 1 > printer_.state().pageColumns) {
    printer_.LP_NEW_LINE();
    column_ = 1;
  }
  printer_.LP_TAB_TO(column_);
  for (const Segment& segment : word_) {
    printer_.LP_SET_MODE(segment.modes);
    printer_.LP_PUT_TEXT(segment.text);
  }
  column_ += length;
  word_.clear();
}

}  // namespace talmerion::ldspds
