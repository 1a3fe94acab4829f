/*
 * Cuts, joins and respells names. Functions that return a string_view or TextPair give views into
 * the caller's text, which must outlive them; those that return a string give a copy.
 */
#include "ldspds/name_text.h"

#include <algorithm>

#include "base/text.h"
#include "schema/names.h"

namespace talmerion::ldspds {

std::string SS_REPLACE_CHAR(std::string_view text, char from, char to) {
  std::string replaced(text);
  std::ranges::replace(replaced, from, to);
  return replaced;
}

std::string SS_JOIN(std::string_view first, char separator, std::string_view second) {
  std::string joined(first);
  if (separator != 0 && !second.empty()) joined += separator;
  return joined.append(second);
}

TextPair SS_SPLIT(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::string_view SS_SUBSTRING(std::string_view text, int from, int to) {
  text = cutTo(text, to);
  // Clamping keeps substr from throwing: a `from` below 1 starts at the first character, and one
  // past the end gives an empty text.
  return text.substr(std::clamp(from - 1, 0, lengthOf(text)));
}

std::string SS_COMPOSE_ROLE(std::string_view name, std::string_view role) {
  return nameWithRoleUnspaced(name, role);
}

TextPair SS_SPLIT_ROLE(std::string_view text) {
  TextPair parts = SS_SPLIT(text, '{');
  // A role without its closing brace is taken as it stands.
  if (parts.second.ends_with('}')) parts.second.remove_suffix(1);
  return parts;
}

std::string_view SS_TRUNCATE(std::string_view text, int length, char separator) {
  if (lengthOf(text) <= length) return text;
  text = cutTo(text, length);
  // The result can be shorter than `length`: ORDER-LINE cut to 6 is ORDER-, which becomes ORDER.
  if (text.ends_with(separator)) text.remove_suffix(1);
  return text;
}

std::string hyphenated(std::string_view name) {
  return SS_REPLACE_CHAR(name, LDS_SEPARATOR, SCHEMA_SEPARATOR);
}

}  // namespace talmerion::ldspds
