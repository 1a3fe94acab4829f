#pragma once

// The rules for process numbers and data store references.

#include <string_view>

namespace talmerion::flowload {

// Up to five levels from 1 to 35, without leading zeros, separated by dots.
bool UT_CHECK_PROCESS_NUMBER(std::string_view text);

// D, M or T and a number, which for a store inside a process follows the process's number and a
// "/": D1, M12, D1.2/3.
bool UT_CHECK_STORE_REFERENCE(std::string_view text);

// One or two digits.
bool UT_TOP_LEVEL_NUMBER(std::string_view text);

// How process `lower` stands to process `upper`.
enum class Descent { None, Child, DeeperOrSame };
Descent UT_PROCESS_DESCENT(std::string_view upper, std::string_view lower);

// The loading order, in which a picture comes before the expansions of its processes.
bool UT_PROCESS_BEFORE(std::string_view first, std::string_view second);

}  // namespace talmerion::flowload
