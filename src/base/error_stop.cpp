#include "base/error_stop.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "base/text.h"

namespace talmerion {

std::string ErrorStop::lines() const {
  constexpr int NUMBER_WIDTH = 5;
  // The text may quote a file's bytes, which must not reach the terminal as its own commands.
  std::string text = "? Error: " + shownSafely(what()) + "\n";
  text += "  Error Code" + rightAligned(number_, NUMBER_WIDTH);
  if (status_ != 0) {
    std::array<char, sizeof "FFFF"> hexadecimal{};
    std::snprintf(hexadecimal.data(), hexadecimal.size(), "%04X",
                  static_cast<std::uint16_t>(status_));
    text += std::string(", Status  ") + hexadecimal.data();
  }
  return text + "\n";
}

}  // namespace talmerion
