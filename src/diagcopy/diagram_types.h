#pragma once

#include <string_view>

#include "services/picture_names.h"

namespace talmerion::diagcopy {

// The types whose diagrams are kept in set directories. A type is also its files' extension.
inline constexpr std::string_view DFD = PICTURE_EXTENSION;
inline constexpr std::string_view IDS = "IDS";
inline constexpr std::string_view TDS = "TDS";
inline constexpr std::string_view AAD = "AAD";

constexpr bool isSetType(std::string_view type) {
  return type == DFD || type == IDS || type == TDS || type == AAD;
}

// The type of the sets that hold a type's diagrams: TDS diagrams have no sets of their own.
constexpr std::string_view setTypeOf(std::string_view type) { return type == TDS ? IDS : type; }

}  // namespace talmerion::diagcopy
