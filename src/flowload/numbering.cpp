/*
 * Checks the written form of process numbers and store references, and works out how two process
 * numbers stand to each other. The store check reuses the process check for what stands before the
 * slash. Descent is judged on the separate levels of a number, while the loading order compares
 * the plain text.
 */
#include "flowload/numbering.h"

#include <algorithm>

#include "base/byte_set.h"
#include "services/picture_names.h"

namespace talmerion::flowload {
namespace {

constexpr int MAX_LEVELS = 5;
constexpr BYTE_SET STORE_KINDS = BYTE_SET::of("DMT");

bool isCountingNumber(std::string_view text) {
  return !text.empty() && text.front() != '0' && DIGITS.containsAll(text);
}

}  // namespace

bool UT_CHECK_PROCESS_NUMBER(std::string_view text) {
  int levels = 1;
  int value = 0;
  for (const char character : text) {
    if (character == '.') {
      value = 0;
      if (++levels > MAX_LEVELS) return false;
    } else {
      if (!DIGITS.contains(character)) return false;
      value = 10 * value + (character - '0');
      // Testing after each digit refuses a leading zero, as in "01", at once and returns long
      // before a run of digits could overflow the int.
      if (value == 0 || value > HIGHEST_LEVEL_VALUE) return false;
    }
  }
  return !text.empty() && !text.ends_with('.');
}

bool UT_CHECK_STORE_REFERENCE(std::string_view text) {
  if (text.empty() || !STORE_KINDS.contains(text.front())) return false;
  text.remove_prefix(1);
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return isCountingNumber(text);
  const std::string_view process = text.substr(0, slash);
  return (process == TOP_PROCESS || UT_CHECK_PROCESS_NUMBER(process)) &&
         isCountingNumber(text.substr(slash + 1));
}

bool UT_TOP_LEVEL_NUMBER(std::string_view text) {
  return !text.empty() && text.size() <= 2 && DIGITS.containsAll(text);
}

Descent UT_PROCESS_DESCENT(std::string_view upper, std::string_view lower) {
  const std::vector<int> above = UT_PROCESS_LEVELS(upper);
  const std::vector<int> below = UT_PROCESS_LEVELS(lower);
  // The mismatch reaches the end of the upper levels only if the lower number starts with all of
  // them: 1.2 against 1.2.3 gives Child, against 1.3 None.
  if (std::ranges::mismatch(above, below).in1 != above.end()) return Descent::None;
  return below.size() == above.size() + 1 ? Descent::Child : Descent::DeeperOrSame;
}

bool UT_PROCESS_BEFORE(std::string_view first, std::string_view second) {
  // Shorter text goes first, so 2 comes before 10, and a number comes before its own parts because
  // it is a shorter prefix of them.
  return first.size() == second.size() ? first < second : first.size() < second.size();
}

}  // namespace talmerion::flowload
