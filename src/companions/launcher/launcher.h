#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "services/transaction.h"

namespace talmerion {

// Runs a transaction on a machine and a project's repository, with the pick lists at its call.
// Returns the lines of its error stop, if it has one.
std::string runOnProject(const Transaction& transaction, Machine& machine,
                         const std::filesystem::path& project, std::string_view commandTail);

// The whole of a transaction's `main`: runs it in the terminal on the current directory.
int launch(const Transaction& transaction, int argc, char** argv);

}  // namespace talmerion
