#pragma once

#include <array>
#include <string>
#include <string_view>

#include "messages/earlier.h"

namespace talmerion::earlier {

// The six switches of the option screen, as a new project has them.
struct USER_OPTIONS {
  static constexpr int COUNT = 6;
  static constexpr int STANDARD_PROMPTS = 5;  // the only one that the programs act on

  std::array<bool, COUNT> on{false, false, false, true, true, true};
};

inline constexpr Prompt NO_PROMPT{0};
// Also what ER_SHOW_ERROR takes for a refusal that has no text of its own.
inline constexpr Error NO_ERROR{0};

// What the library's modules share for the length of a run.
struct RunState {
  std::string systemDirectory;
  std::string printerProfile;
  USER_OPTIONS options{};
  Prompt promptContext = NO_PROMPT;  // the prompt last shown
  Error errorContext = NO_ERROR;     // the error that waits on the status row

  std::string systemFile(std::string_view name) const {
    return systemDirectory + "\\" + std::string(name);
  }
};

// Names are typed on this row, and errors appear to their right.
inline constexpr int STATUS_ROW = 23;

}  // namespace talmerion::earlier
