#pragma once

#include <string>
#include <string_view>

#include "services/picture_names.h"

namespace talmerion::diagcopy {

inline constexpr int BAD_PROCESS_NUMBER = -1;

// 0 for a DFD_PROCESS_NUMBER (isProcessNumber), BAD_PROCESS_NUMBER for any other text.
int FD_CHECK_NUMBER(std::string_view number);

inline bool FD_IS_TOP(std::string_view number) { return number == TOP_PROCESS; }

// The picture name of a process, and back; the number is empty for a name that has none.
inline std::string FD_NUMBER_TO_NAME(std::string_view setName, std::string_view number) {
  return DFD_PICTURE_NAME(setName, number);
}
inline std::string FD_NAME_TO_NUMBER(std::string_view setName, std::string_view pictureName) {
  return processNumberOf(setName, pictureName);
}

// "A:PLAN\-1A.DFD" for process 1.10 of the set A:PLAN.
std::string FD_PICTURE_PATH(std::string_view set, std::string_view number);

// The first line of the picture of a process.
std::string PICTURE_HEADER_LINE(std::string_view number);

}  // namespace talmerion::diagcopy
