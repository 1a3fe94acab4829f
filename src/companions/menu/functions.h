#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talmerion {
class Dos;
}

namespace talmerion::menu {

inline constexpr std::string_view FLOWLOAD = "flowload";
inline constexpr std::string_view DIAGCOPY = "diagcopy";

// One entry of the menu.
struct Function {
  char key = ' ';  // starts it; a blank when there was none left
  std::string label;
  std::string purpose;
  std::string program;
  std::string argument;  // follows the system directory on the command tail
};

struct FunctionGroup {
  int column = 0;  // of the menu's two
  std::string heading;
  std::vector<Function> functions;
};

// Every program but DIAGCOPY, which keeps to the diagram files, opens the repository to write.
inline bool usesRepository(const Function& function) { return function.program != DIAGCOPY; }

// All that the workbench can do, with an entry for each diagram type that has a type file.
std::vector<FunctionGroup> workbenchFunctions(Dos& dos);

}  // namespace talmerion::menu
