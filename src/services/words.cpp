/*
 * Finds, trims and copies words by positions that count from 1, which leaves 0 free to mean that
 * no word was found. CO_WORD_OF steps from word to word with the two searches.
 */
#include "services/words.h"

#include <algorithm>

namespace talmerion {

int ST_SKIP_SPACE(std::string_view text, int start, std::string_view spaces) {
  const std::size_t found = text.find_first_not_of(spaces, std::max(start, 1) - 1);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

int ST_FIND_SPACE(std::string_view text, int start, std::string_view spaces) {
  const std::size_t found = text.find_first_of(spaces, std::max(start, 1) - 1);
  return static_cast<int>(std::min(found, text.size())) + 1;
}

std::string ST_TRIM(std::string_view text, Trim mode, std::string_view spaces) {
  if (mode != Trim::Trailing) {
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
  }
  // When only spaces are left, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty.
  if (mode != Trim::Leading) text = text.substr(0, text.find_last_not_of(spaces) + 1);
  return std::string(text);
}

std::string ST_BLANKS_TO_UNDERSCORES(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), ' ', '_');
  return result;
}

std::string CO_WORD_OF(std::string_view text, int n, int capacity, std::string_view spaces) {
  int start = ST_SKIP_SPACE(text, 1, spaces);
  for (; n > 1 && start != 0; --n) {
    // Word 2 of "RUN FAST NOW": the first word ends at 4, the next starts at 5 and ends at 9, so 4
    // characters are copied.
    start = ST_SKIP_SPACE(text, ST_FIND_SPACE(text, start, spaces), spaces);
  }
  if (start == 0) return {};
  const int length = ST_FIND_SPACE(text, start, spaces) - start;
  return std::string(text.substr(start - 1, std::min(length, capacity)));
}

}  // namespace talmerion
