#pragma once

#include <filesystem>
#include <string_view>

namespace talmerion {

class Machine;

// The drive of the system directory and the plain-text printer profile, as command tails name them.
inline constexpr std::string_view SYSTEM_DIRECTORY = "S:";
inline constexpr std::string_view PLAIN_TEXT_PROFILE = "TX";

// The repository of the project in a directory.
std::filesystem::path repositoryFile(const std::filesystem::path& project);

// Gives the project on the machine's current drive, in that host directory, the plain-text printer
// profile unless it has one. The title heads its printouts. Throws std::runtime_error with a line
// for the user. Open the repository first, so that a directory whose repository is refused stays
// as it was.
void givePrinterProfile(Machine& machine, const std::filesystem::path& project,
                        std::string_view title);

}  // namespace talmerion
