#pragma once

// How the picture files of a DFD set are named. The top picture, process "0", has the name of the
// set's directory. Every other has "-" and one base-36 digit for each level of its process number.

#include <string>
#include <string_view>
#include <vector>

namespace talmerion {

inline constexpr std::string_view TOP_PROCESS = "0";
inline constexpr std::string_view PICTURE_EXTENSION = "DFD";
inline constexpr char EXPANSION_MARK = '-';
inline constexpr int HIGHEST_LEVEL_VALUE = 35;
inline constexpr int LONGEST_PROCESS_NUMBER = 17;

// True for a number that a user may give: up to seven levels from 0 to 35 with points between them,
// in up to LONGEST_PROCESS_NUMBER characters.
bool isProcessNumber(std::string_view number);

// The values of the parts between the dots; none for "0". A part that is no number counts as 0.
std::vector<int> UT_PROCESS_LEVELS(std::string_view processNumber);

// The name, without extension, of a process's picture: "-1A3" for 1.10.3, `setName` for "0". No
// level may be above HIGHEST_LEVEL_VALUE.
std::string DFD_PICTURE_NAME(std::string_view setName, std::string_view processNumber);

// The file of a picture, or with "*" the pattern of them all.
std::string picturePath(std::string_view directory, std::string_view pictureName);

// The reverse of DFD_PICTURE_NAME. Empty for a name that is not the name of a picture of the set.
std::string processNumberOf(std::string_view setName, std::string_view pictureName);

}  // namespace talmerion
