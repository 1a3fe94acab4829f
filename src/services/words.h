#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace talmerion {

// Positions count from 1. `spaces` are the characters that separate words.

// The first position from `start` that is not a space; 0 when there is none.
int ST_SKIP_SPACE(std::string_view text, int start, std::string_view spaces = WHITE_SPACE);

// The first position from `start` that is a space; one past the text when there is none.
int ST_FIND_SPACE(std::string_view text, int start, std::string_view spaces = WHITE_SPACE);

enum class Trim { Leading = 0, Trailing = 1, Both = 2 };
std::string ST_TRIM(std::string_view text, Trim mode, std::string_view spaces = WHITE_SPACE);

std::string ST_BLANKS_TO_UNDERSCORES(std::string_view text);

// Word `n` of the text, cut to the capacity; empty when the text has fewer words.
std::string CO_WORD_OF(std::string_view text, int n, int capacity = 80,
                       std::string_view spaces = WHITE_SPACE);

}  // namespace talmerion
