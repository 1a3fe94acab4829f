#pragma once

#include <optional>
#include <string_view>

#include "base/counted_string.h"

namespace talmerion {

// A reference number as it is stored: five characters, the digits right-justified with blanks, so
// that a set sorted by its bytes is in numerical order.
using Reference = CountedString<5>;

inline constexpr int HIGHEST_REFERENCE = 99999;

// The stored form of a number from 0 to HIGHEST_REFERENCE.
Reference referenceOf(int number);

// The number in a reference; 0 when it holds none.
int referenceNumber(std::string_view reference);

// The reference that follows, or nothing after five nines. A shorter text counts as
// right-justified, so an empty one is followed by the first.
std::optional<Reference> referenceAfter(std::string_view reference);

}  // namespace talmerion
