/*
 * Reads the system parameter file and turns its lines into screen attributes and printer codes. A
 * line starts with a two-character key; attributes and control codes follow as three-digit decimal
 * values, which byteValues() turns into raw bytes, while page measures are parsed as numbers. Each
 * reader passes over keys it does not know, so the same lines can serve both.
 */
#include "services/system_parameters.h"

#include <map>

#include "base/text.h"
#include "platform/dos/dos.h"
#include "services/file_spec.h"

namespace talmerion {
namespace {

constexpr std::size_t KEY_LENGTH = 2;
constexpr std::size_t VALUE_DIGITS = 3;

std::string_view after(std::string_view line, std::size_t count) {
  // substr throws for a start beyond the end; the limit makes a short line give an empty rest.
  return line.substr(std::min(count, line.size()));
}

// Up to `most` three-digit values, one separator apart, each modulo 256. The last may be shorter.
std::string byteValues(std::string_view text, std::size_t most) {
  std::string values;
  text = trimmedRight(text);
  // Steps over four characters, whatever the fourth is: "027,300" gives the bytes 27 and 44, the
  // latter being 300 - 256.
  for (; !text.empty() && values.size() < most; text = after(text, VALUE_DIGITS + 1)) {
    int value = 0;
    for (const char digit : text.substr(0, VALUE_DIGITS)) value = 10 * value + (digit - '0');
    values += static_cast<char>(value);
  }
  return values;
}

// A page measure; one that is not a positive number would leave no room to print.
int measure(std::string_view text, int otherwise) {
  const std::int64_t value = parseInteger(text.substr(0, VALUE_DIGITS)).value_or(0);
  return value > 0 ? static_cast<int>(value) : otherwise;
}

}  // namespace

std::optional<std::vector<std::string>> readSystemParameters(Dos& dos, std::string_view directory) {
  auto [error, lines] = dos.readLines(pathIn(directory, SYSTEM_PARAMETER_FILE));
  if (error != DOS_OK) return std::nullopt;
  return std::move(lines);
}

void applyAttributeLines(Screen& screen, const std::vector<std::string>& lines,
                         const AttributeLineRules& rules) {
  constexpr int SLOTS_PER_LINE = ATTRIBUTE_SLOTS / 2;
  for (const std::string_view whole : lines) {
    const std::string_view line = whole.substr(0, rules.lineLength);
    if (!line.starts_with("S1") && !line.starts_with("S2")) continue;
    int slot = line.starts_with("S1") ? 0 : SLOTS_PER_LINE;
    const std::string_view values = after(line, KEY_LENGTH);
    const std::size_t first = values.find_first_not_of(rules.skippedBeforeFirstValue);
    // On a line without values, first is npos, which after() cuts to the end, so no slot is set.
    for (const char value : byteValues(after(values, first), SLOTS_PER_LINE)) {
      screen.DS_SET_ATTRIBUTE(static_cast<Attribute>(value), slot++);
    }
  }
}

PrinterCodes printerCodesOf(const std::vector<std::string>& lines) {
  constexpr std::size_t LONG_CODE = 40;
  constexpr std::size_t SHORT_CODE = 10;

  PrinterCodes codes{.modeOff = {}, .sendsPageLength = false};
  // Drops the built-in mode codes but the last, which is read before the array is overwritten.
  codes.modeOn = {"", "", "", "", "", codes.modeOn.back()};
  auto& on = codes.modeOn;
  auto& off = codes.modeOff;
  // The pointers lead into codes, so the lines below fill it directly; a key that comes twice
  // keeps its last values.
  const std::map<std::string_view, std::string*> codeLines{
      {"PI", &codes.start}, {"PX", &codes.exit}, {"NL", &codes.newLine}, {"TF", &codes.newPage},
      {"CO", &on[0]},       {"CX", &off[0]},     {"EO", &on[1]},         {"EX", &off[1]},
      {"BO", &on[2]},       {"BX", &off[2]},     {"DO", &on[3]},         {"DX", &off[3]},
      {"UO", &on[4]},       {"UX", &off[4]},     {"NT", &on[5]}};

  for (const std::string_view line : lines) {
    const std::string_view key = line.substr(0, KEY_LENGTH);
    const std::string_view value = after(line, KEY_LENGTH + 1);
    if (const auto found = codeLines.find(key); found != codeLines.end()) {
      *found->second = byteValues(value, key == "PI" || key == "PX" ? LONG_CODE : SHORT_CODE);
    } else if (key == "PC") {
      codes.pageColumns = measure(value, codes.pageColumns);
    } else if (key == "PL") {
      // "PL 072" gives 72 lines; "PL 000" keeps the length so far, 66 at first.
      codes.pageLength = measure(value, codes.pageLength);
    } else if (key == "PT") {
      codes.sendsPageLength = value.starts_with('Y');
    }
  }
  return codes;
}

}  // namespace talmerion
