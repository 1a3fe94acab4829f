#pragma once

// The fields of a picture's lines, and the names in them.

#include <string>
#include <string_view>

namespace talmerion::flowload {

// Field `n`, counted from 1, of the comma-separated fields that start at column 3; empty when the
// line has fewer. Commas between "<" and ">" do not separate.
std::string_view UT_FIELD(std::string_view line, int n);

// A text of two or more characters without its leading "<" and its trailing ">".
std::string_view UT_STRIP_BRACKETS(std::string_view text);

std::string UT_TRIM(std::string_view text);
std::string UT_UPPER(std::string_view text);

// Drops one blank of each pair: two blanks become one, three become two.
std::string UT_SINGLE_BLANKS(std::string text);

struct NormalisedName {
  std::string text;    // trimmed, in upper case, with single blanks
  bool valid = false;  // it starts with a letter, and no "_" is last or follows another
};
NormalisedName UT_NORMALISE_NAME(std::string_view text);

// The two texts, with the separator between them when both are there.
std::string UT_JOIN(std::string_view first, std::string_view second, char separator);

}  // namespace talmerion::flowload
