#pragma once

// The loader's two forms.

#include <optional>
#include <string>
#include <string_view>

#include "flowload/temporary_set.h"
#include "services/services.h"

namespace talmerion::flowload {

inline constexpr char LOAD = 'L';
inline constexpr char RELOAD = 'R';
inline constexpr char DELETE = 'D';

struct Command {
  char letter = ' ';
  std::string setName;
  std::string directory;  // of the pictures
};

// Asks for a command that can be carried out; nothing after Esc.
std::optional<Command> HLF_COMMAND_FORM(Services& services);

// Lets the user amend the options, and remembers the set; nothing after Esc.
std::optional<SetOptions> HLF_SET_OPTIONS_FORM(Services& services, std::string_view setName,
                                               SetOptions options);

// Says on the message row what the program is busy with.
void showProgress(Forms& forms, std::string_view text);

}  // namespace talmerion::flowload
