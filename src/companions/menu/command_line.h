#pragma once

#include <string>
#include <vector>

namespace talmerion::menu {

// Does what `talmerion` is asked to with these arguments, and returns its exit status. A failure
// is one line on standard error.
int runCommand(const std::vector<std::string>& arguments);

}  // namespace talmerion::menu
