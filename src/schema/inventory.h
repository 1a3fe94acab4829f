#pragma once

// The data inventory: data items and their names.

#include <cstddef>
#include <cstdint>

#include "schema/reference.h"
#include "schema/values.h"

namespace talmerion {

// A data item. As it starts out it is the empty item; a blank flag says nothing either way.
struct DITEM {
  DateText DIAMEND;
  Reference DIREF;
  std::int16_t DILENGTH = 0;   // 0: not given
  CountedString<32> DIFORMAT;  // words such as NUM COMP-3
  alignas(2) CountedString<16> picture;
  alignas(2) CountedString<16> text1;
  alignas(2) CountedString<16> text2;
  alignas(2) char justification = ' ';  // L, C or R
  alignas(2) char rounding = ' ';       // Y or N, as are the next two
  alignas(2) char packing = ' ';
  alignas(2) char sign = ' ';
};
static_assert(sizeof(DITEM) == 114 && offsetof(DITEM, DIREF) == 10 &&
              offsetof(DITEM, DILENGTH) == 16 && offsetof(DITEM, DIFORMAT) == 18 &&
              offsetof(DITEM, picture) == 52 && offsetof(DITEM, text1) == 70 &&
              offsetof(DITEM, text2) == 88 && offsetof(DITEM, justification) == 106 &&
              offsetof(DITEM, rounding) == 108 && offsetof(DITEM, packing) == 110 &&
              offsetof(DITEM, sign) == 112);

// The data item that stands behind a name which is used before anyone has defined it.
constexpr DITEM undefinedItem(const Reference& reference, const DateText& today) {
  return {.DIAMEND = today, .DIREF = reference, .DIFORMAT = "UNDEFINED"};
}

// One name of its owner in DSLINKS. Everything that uses a data item does so through a name.
struct DSYNONYM {
  Name DSNAME;
};
static_assert(sizeof(DSYNONYM) == 32);

}  // namespace talmerion
