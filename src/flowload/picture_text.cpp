/*
 * Cuts fields out of picture lines and brings names into their stored form. Field and bracket
 * functions return views into the caller's text, which must outlive them; the name functions
 * return new strings. Normalising trims first, so that the test of the first character does not
 * meet a leading blank.
 */
#include "flowload/picture_text.h"

#include "base/byte_set.h"
#include "base/text.h"
#include "services/words.h"

namespace talmerion::flowload {
namespace {

constexpr std::size_t FIRST_FIELD_AT = 2;
constexpr std::size_t NONE = std::string_view::npos;

// A ">" that ends the line closes the protected region only when it is the only one.
std::size_t protectedRegionEnd(std::string_view fields) {
  // When the only ">" ends the line, the search finds nothing and gives NONE, the largest
  // position, so the region reaches to the end. The caller passes at least one character, which
  // keeps the subtraction from wrapping.
  return fields.substr(0, fields.size() - 1).rfind('>');
}

}  // namespace

std::string_view UT_FIELD(std::string_view line, int n) {
  if (line.size() <= FIRST_FIELD_AT) return {};
  const std::string_view fields = line.substr(FIRST_FIELD_AT);
  const std::size_t regionStart = fields.find('<');
  const std::size_t regionEnd = protectedRegionEnd(fields);

  std::size_t start = 0;
  for (std::size_t comma = fields.find(','); comma != NONE; comma = fields.find(',', comma + 1)) {
    // In "I,1,<A,B>,C" the comma between A and B is skipped, so field 2 is "<A,B>" and field 3 is
    // "C". Without a "<", regionStart is NONE and no comma is protected.
    if (comma > regionStart && comma < regionEnd) continue;
    if (--n == 0) return fields.substr(start, comma - start);
    start = comma + 1;
  }
  // No comma follows the last field, so it is picked up here; a number beyond it gives an empty
  // view.
  return n == 1 ? fields.substr(start) : std::string_view();
}

std::string_view UT_STRIP_BRACKETS(std::string_view text) {
  if (text.size() < 2) return text;
  if (text.starts_with('<')) text.remove_prefix(1);
  if (text.ends_with('>')) text.remove_suffix(1);
  return text;
}

std::string UT_TRIM(std::string_view text) { return ST_TRIM(text, Trim::Both, " "); }

std::string UT_UPPER(std::string_view text) { return upperCase(text); }

std::string UT_SINGLE_BLANKS(std::string text) {
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    if (text[at] == ' ' && text[at + 1] == ' ') text.erase(at, 1);
  }
  return text;
}

NormalisedName UT_NORMALISE_NAME(std::string_view text) {
  std::string name = UT_SINGLE_BLANKS(UT_UPPER(UT_TRIM(text)));
  // Judged before the name is moved out below. The text is returned either way, so callers can
  // report an invalid name such as "ORDER_".
  const bool valid = !name.empty() && UPPER_CASE_LETTERS.contains(name.front()) &&
                     !name.ends_with('_') && name.find("__") == NONE;
  return {std::move(name), valid};
}

std::string UT_JOIN(std::string_view first, std::string_view second, char separator) {
  std::string joined(first);
  // An empty part brings no separator with it, so a name on one line gains no stray blank.
  if (!first.empty() && !second.empty()) joined += separator;
  return joined.append(second);
}

}  // namespace talmerion::flowload
