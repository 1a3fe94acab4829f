#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "services/screen.h"

namespace talmerion {

class Dos;

inline constexpr std::string_view SYSTEM_PARAMETER_FILE = "PARAMS.DAT";

// The lines of that file in a directory; none when it cannot be read.
std::optional<std::vector<std::string>> readSystemParameters(Dos& dos, std::string_view directory);

// How a library reads the "S1" and "S2" lines. The two generations differ only in these.
struct AttributeLineRules {
  std::size_t lineLength;                    // the characters of a line that are read
  std::string_view skippedBeforeFirstValue;  // the characters between the key and the first value
};
inline constexpr AttributeLineRules CURRENT_ATTRIBUTE_LINES{.lineLength = 255,
                                                            .skippedBeforeFirstValue = WHITE_SPACE};

// Sets the screen's attribute slots from the "S1" and "S2" lines. A short line sets fewer slots.
void applyAttributeLines(Screen& screen, const std::vector<std::string>& lines,
                         const AttributeLineRules& rules = CURRENT_ATTRIBUTE_LINES);

inline constexpr int PRINT_MODE_COUNT = 6;

// A printer's page and control codes. As constructed it is the built-in printer.
struct PrinterCodes {
  std::string start = "\x1B@";
  std::string exit;
  std::string newLine = "\r\n";
  std::string newPage = "\f";
  // By print mode. Normal type, the last, is never switched off.
  std::array<std::string, PRINT_MODE_COUNT> modeOn{"\x0F",  "\x1BW\x01", "\033E",
                                                   "\x1BG", "\x1B-\x01", "\x1BP"};
  std::array<std::string, PRINT_MODE_COUNT> modeOff{"\x12",  {"\x1BW\x00", 3}, "\033F",
                                                    "\x1BH", {"\x1B-\x00", 3}, ""};
  int pageColumns = 80;
  int pageLength = 66;
  bool sendsPageLength = true;
};

// The printer that the printer lines describe. The modes have no codes unless the lines give them;
// the rest is the built-in printer's.
PrinterCodes printerCodesOf(const std::vector<std::string>& lines);

}  // namespace talmerion
