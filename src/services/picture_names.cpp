/*
 * Converts between dotted process numbers and the names of picture files, and checks numbers that
 * are to be used in one. UT_PROCESS_LEVELS splits a number into integers, DFD_PICTURE_NAME writes
 * each as one base-36 digit after the mark, and processNumberOf walks those digits back. Process 0
 * stands apart in both directions, because its picture bears the name of the set.
 */
#include "services/picture_names.h"

#include <algorithm>
#include <charconv>

#include "base/byte_set.h"
#include "base/text.h"
#include "services/file_spec.h"

namespace talmerion {
namespace {

constexpr std::string_view LEVEL_DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(LEVEL_DIGITS.size() == HIGHEST_LEVEL_VALUE + 1);
constexpr int MOST_LEVELS = 7;  // with the mark before them they fill a file name

bool isLevel(std::string_view text) {
  const auto value = parseInteger(text);
  return DIGITS.containsAll(text) && value && *value <= HIGHEST_LEVEL_VALUE;
}

}  // namespace

bool isProcessNumber(std::string_view number) {
  // Seven two-digit levels with six points take 20 characters, so this also refuses some numbers
  // whose levels are all in range.
  if (lengthOf(number) > LONGEST_PROCESS_NUMBER) return false;
  for (int level = 1; level <= MOST_LEVELS; ++level) {
    const std::size_t point = number.find('.');
    if (!isLevel(number.substr(0, point))) break;
    if (point == std::string_view::npos) return true;
    number.remove_prefix(point + 1);
  }
  return false;
}

std::vector<int> UT_PROCESS_LEVELS(std::string_view processNumber) {
  std::vector<int> levels;
  if (processNumber == TOP_PROCESS) return levels;
  // With <= a point at the end still yields a part: "1." gives 1 and 0.
  for (std::size_t start = 0; start <= processNumber.size();) {
    const std::size_t end = std::min(processNumber.find('.', start), processNumber.size());
    std::from_chars(processNumber.data() + start, processNumber.data() + end,
                    levels.emplace_back());
    start = end + 1;
  }
  return levels;
}

std::string DFD_PICTURE_NAME(std::string_view setName, std::string_view processNumber) {
  if (processNumber == TOP_PROCESS) return std::string(setName);
  std::string name{EXPANSION_MARK};
  // at() throws for a level above 35 instead of reading past the digits.
  for (const int level : UT_PROCESS_LEVELS(processNumber)) name += LEVEL_DIGITS.at(level);
  return name;
}

std::string picturePath(std::string_view directory, std::string_view pictureName) {
  return pathIn(directory, withExtension(pictureName, PICTURE_EXTENSION));
}

std::string processNumberOf(std::string_view setName, std::string_view pictureName) {
  // This test comes first, so a set whose own name starts with the mark still gets its top
  // process.
  if (pictureName == setName) return std::string(TOP_PROCESS);
  if (!pictureName.starts_with(EXPANSION_MARK)) return {};
  std::string number;
  for (const char digit : pictureName.substr(1)) {
    const std::size_t level = LEVEL_DIGITS.find(digit);
    if (level == std::string_view::npos) return {};
    if (!number.empty()) number += '.';
    number += std::to_string(level);
  }
  return number;
}

}  // namespace talmerion
