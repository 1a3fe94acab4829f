/*
 * Reads sources line by line and takes each line apart. A Words object keeps the part not yet read
 * in rest_, and its readers remove what they take from the left. Mismatches go through fail, which
 * adds the file and line. forEachDirective makes a Words for each line, reads the directive, hands
 * over the remainder and then insists that nothing is left.
 */
#include "msgc/words.h"

#include <map>
#include <sstream>
#include <utility>

#include "base/attribute_slots.h"
#include "base/byte_set.h"
#include "base/text.h"
#include "msgc/source.h"
#include "platform/console/code_page.h"
#include "platform/console/display.h"

namespace talmerion::msgc {

bool Words::atEnd() const { return trimmed(rest_).empty(); }

bool Words::atNumber() const { return !atEnd() && DIGITS.contains(trimmed(rest_).front()); }

bool Words::atText() const { return trimmed(rest_).starts_with('"'); }

// The blank after the word stays in rest_ until the next read skips it. The result is never empty,
// which lets name() look at its first character.
std::string Words::word() {
  if (atEnd()) fail("the line ends too early");
  rest_ = trimmedLeft(rest_);
  const std::string_view found = rest_.substr(0, rest_.find(' '));
  rest_.remove_prefix(found.size());
  return std::string(found);
}

int Words::number(int lowest, int highest) {
  const std::string found = word();
  // The value is compared in 64 bits, so one too large for an int is refused before the cast.
  const std::optional<std::int64_t> value = parseInteger(found);
  if (!value || *value < lowest || *value > highest) {
    fail(found + " is not a number from " + std::to_string(lowest) + " to " +
         std::to_string(highest));
  }
  return static_cast<int>(*value);
}

std::string Words::name() {
  const std::string found = word();
  if (!UPPER_CASE_LETTERS.contains(found.front()) || !(LETTERS | DIGITS).containsAll(found)) {
    fail(found + " is not a name like NoSuchDiagram");
  }
  return found;
}

int Words::row() { return number(0, LAST_ROW); }

int Words::column() { return number(0, LAST_COLUMN); }

// A style is optional before a text: "Hi" in quotes alone gives `otherwise`, while error "Hi"
// gives Slot::Error and leaves the text unread. Other words must be known styles, so a misspelt
// one is reported.
int Words::slotOr(int otherwise) {
  static const std::map<std::string, int> STYLES{
      {"error", Slot::Error},   {"legend", Slot::LegendLabel},
      {"report", Slot::Report}, {"field", Slot::Field},
      {"text", Slot::Text},     {"highlight", Slot::Highlight},
      {"prompt", Slot::Prompt}, {"banner", Slot::Banner},
      {"title", Slot::Title},   {"background", Slot::Background},
      {"rule", Slot::Rule},     {"key", Slot::LegendKey}};
  if (atEnd() || atText()) return otherwise;
  const std::string name = word();
  const auto style = STYLES.find(name);
  if (style == STYLES.end()) fail("there is no style " + name);
  return style->second;
}

std::string Words::text() {
  rest_ = trimmed(rest_);
  // The size is tested because a lone quote both starts and ends with one. Only the outer pair is
  // removed; quotes and blanks inside stay.
  if (rest_.size() < 2 || !rest_.starts_with('"') || !rest_.ends_with('"')) {
    fail("a text in double quotes is wanted");
  }
  rest_ = rest_.substr(1, rest_.size() - 2);
  return rest();
}

std::string Words::rest() {
  // Emptying rest_ marks the line as used up, which forEachDirective checks afterwards.
  const std::optional<std::string> characters = fromUtf8(std::exchange(rest_, {}));
  if (!characters) fail("a character is not in code page 437");
  return *characters;
}

void Words::fail(const std::string& fault) const { throw SourceError(place_, fault); }

void forEachDirective(const std::string& fileName, const std::string& source,
                      const std::function<void(const std::string&, Words&)>& take) {
  std::istringstream lines(source);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Skipped lines are counted too, so places match the source. Words only views `line`, so it
    // must not be kept beyond this pass.
    Words words(fileName + ":" + std::to_string(++number), trimmed(line));
    if (words.atEnd() || trimmed(line).starts_with('#')) continue;
    const std::string directive = words.word();
    take(directive, words);
    if (!words.atEnd()) words.fail("there is more on the line than " + directive + " takes");
  }
}

}  // namespace talmerion::msgc
