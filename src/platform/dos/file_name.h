#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/byte_set.h"

namespace talmerion {

// The characters that a DOS name and extension may hold. Lower-case letters stand for upper-case.
inline constexpr BYTE_SET DOS_NAME_CHARACTERS = LETTERS | DIGITS | BYTE_SET::of("!#$%&'()-@^_`{}~");

// The name in upper case and without a point at its end; nothing when it is not an 8.3 name.
std::optional<std::string> dosNameOf(std::string_view name);

// True when a DOS name fits an 8.3 pattern: "?" is any character or none, and "*" fills the rest
// of the name or of the extension with "?".
bool matchesPattern(std::string_view dosName, std::string_view pattern);

}  // namespace talmerion
