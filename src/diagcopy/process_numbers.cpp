#include "diagcopy/process_numbers.h"

#include "base/byte_set.h"
#include "base/text.h"
#include "services/file_spec.h"

namespace talmerion::diagcopy {
namespace {

constexpr int MOST_LEVELS = 7;  // with the mark before them they fill a file name

bool isLevel(std::string_view text) {
  const auto value = parseInteger(text);
  return DIGITS.containsAll(text) && value && *value <= HIGHEST_LEVEL_VALUE;
}

}  // namespace

int FD_CHECK_NUMBER(std::string_view number) {
  if (lengthOf(number) > LONGEST_PROCESS_NUMBER) return BAD_PROCESS_NUMBER;
  for (int level = 1; level <= MOST_LEVELS; ++level) {
    const std::size_t point = number.find('.');
    if (!isLevel(number.substr(0, point))) break;
    if (point == std::string_view::npos) return 0;
    number.remove_prefix(point + 1);
  }
  return BAD_PROCESS_NUMBER;
}

std::string FD_PICTURE_PATH(std::string_view set, std::string_view number) {
  const FileSpec parts = FS_PARSE(set).parts;
  return FS_JOIN({.drive = parts.drive,
                  .directory = FS_JOIN({.directory = parts.directory, .name = parts.name}),
                  .name = FD_NUMBER_TO_NAME(parts.name, number),
                  .extension = std::string(PICTURE_EXTENSION)});
}

std::string PICTURE_HEADER_LINE(std::string_view number) {
  return std::string("VW picture <").append(FD_IS_TOP(number) ? "" : number).append(">");
}

}  // namespace talmerion::diagcopy
