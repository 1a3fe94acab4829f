/*
 * Checks, tidies, joins and splits the names of things and the roles that go with them. Both
 * joining functions go through one helper and differ only in the opening they pass, and
 * splitNameWithRole undoes either form.
 */
#include "schema/names.h"

#include <algorithm>

#include "base/text.h"

namespace talmerion {
namespace {

bool isCapital(char character) { return character >= 'A' && character <= 'Z'; }

bool isNameCharacter(char character) {
  return isCapital(character) || (character >= '0' && character <= '9') || character == '_';
}

std::string joined(std::string_view name, std::string_view opening, std::string_view role) {
  std::string text(name);
  if (!role.empty()) text.append(opening).append(role).append("}");
  return text;
}

}  // namespace

bool isName(std::string_view text) {
  // The search for a capital also turns down empty text, which the other tests would let through.
  return lengthOf(text) <= MAX_NAME_LENGTH && std::ranges::any_of(text, isCapital) &&
         std::ranges::all_of(text, isNameCharacter) && !text.starts_with('_') &&
         !text.ends_with('_') && text.find("__") == std::string_view::npos;
}

std::string normalisedName(std::string_view text, char separator) {
  std::string name;
  for (const char character : text) {
    if (character != ' ' && character != separator) {
      name += character;
    } else if (!name.empty() && name.back() != separator) {
      name += separator;
    }
  }
  if (name.ends_with(separator)) name.pop_back();
  return name;
}

bool roleFits(std::string_view name, std::string_view role) {
  return role.empty() || lengthOf(name) + lengthOf(role) <= MAX_NAME_AND_ROLE_LENGTH;
}

std::string nameWithRole(std::string_view name, std::string_view role) {
  return joined(name, "_{", role);
}

NameAndRole splitNameWithRole(std::string_view text) {
  const std::size_t brace = text.find('{');
  if (brace == std::string_view::npos) return {text, {}};
  NameAndRole parts = {text.substr(0, brace), text.substr(brace + 1)};
  // "ORDER_{MAIN}" is cut into "ORDER_" and "MAIN}" before both ends are trimmed. A text that lost
  // its closing brace still yields its role.
  if (parts.name.ends_with('_')) parts.name.remove_suffix(1);
  if (parts.role.ends_with('}')) parts.role.remove_suffix(1);
  return parts;
}

std::string nameWithRoleUnspaced(std::string_view name, std::string_view role) {
  return joined(name, "{", role);
}

}  // namespace talmerion
