/*
 * Maps a process number to a check result, a picture path and a header line, leaving the rules for
 * numbers and names to the picture-name service.
 */
#include "diagcopy/process_numbers.h"

#include "services/file_spec.h"

namespace talmerion::diagcopy {

int FD_CHECK_NUMBER(std::string_view number) {
  return isProcessNumber(number) ? 0 : BAD_PROCESS_NUMBER;
}

std::string FD_PICTURE_PATH(std::string_view set, std::string_view number) {
  const FileSpec parts = FS_PARSE(set).parts;
  // The set's own name becomes the last directory, so A:PLAN leads to files inside A:PLAN\.
  return FS_JOIN({.drive = parts.drive,
                  .directory = FS_JOIN({.directory = parts.directory, .name = parts.name}),
                  .name = FD_NUMBER_TO_NAME(parts.name, number),
                  .extension = std::string(PICTURE_EXTENSION)});
}

std::string PICTURE_HEADER_LINE(std::string_view number) {
  return std::string("VW picture <").append(FD_IS_TOP(number) ? "" : number).append(">");
}

}  // namespace talmerion::diagcopy
