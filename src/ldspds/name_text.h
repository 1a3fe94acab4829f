#pragma once

// Text routines for turning the names of an LDS into those of a schema.

#include <string>
#include <string_view>

namespace talmerion::ldspds {

// What stands between the words of a name.
inline constexpr char LDS_SEPARATOR = '_';
inline constexpr char SCHEMA_SEPARATOR = '-';

struct TextPair {
  std::string_view first;
  std::string_view second;
};

std::string SS_REPLACE_CHAR(std::string_view text, char from, char to);
// The separator is left out when it is 0 or there is no second text.
std::string SS_JOIN(std::string_view first, char separator, std::string_view second);
// Splits at the first separator; without one, the second text is empty.
TextPair SS_SPLIT(std::string_view text, char separator);
// The characters `from` to `to`, counted from 1, as far as the text has them.
std::string_view SS_SUBSTRING(std::string_view text, int from, int to);
// NAME{ROLE}, or the name alone; and the way back.
std::string SS_COMPOSE_ROLE(std::string_view name, std::string_view role);
TextPair SS_SPLIT_ROLE(std::string_view text);
// Cuts a longer text, and drops one separator that the cut leaves at its end.
std::string_view SS_TRUNCATE(std::string_view text, int length, char separator);

// An LDS name as a schema spells it.
std::string hyphenated(std::string_view name);

}  // namespace talmerion::ldspds
