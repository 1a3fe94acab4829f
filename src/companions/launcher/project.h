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

// Gives the project on the machine's current drive, in that host directory, a repository and the
// plain-text printer profile unless it has them. The title heads its printouts. Throws
// std::runtime_error with a line for the user.
void prepareProject(Machine& machine, const std::filesystem::path& project, std::string_view title);

}  // namespace talmerion
