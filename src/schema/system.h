#pragma once

// The records that every area uses: remembered defaults and lines of description.

#include <cstddef>

#include "schema/values.h"

namespace talmerion {

// A remembered default.
struct SYSPARAM {
  CountedString<5> SYSKEY;
  TextLine SYSVAL;
};
static_assert(sizeof(SYSPARAM) == 72 && offsetof(SYSPARAM, SYSVAL) == 6);

// One line of the description of its owner in DESCRIPS.
struct DESCLINE {
  TextLine DESCTEXT;
};
static_assert(sizeof(DESCLINE) == 66);

inline constexpr int MAX_DESCRIPTION_LINES = 50;

}  // namespace talmerion
