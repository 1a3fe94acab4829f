#pragma once

// The rules for names and roles.

#include <string>
#include <string_view>

namespace talmerion {

inline constexpr int MAX_NAME_LENGTH = 30;

// A name and its role are shown together, with "_{" and "}", in the 31 characters of one name.
inline constexpr int MAX_NAME_AND_ROLE_LENGTH = 28;

// 1 to 30 capitals, digits and single inner underscores, with at least one letter: without one it
// could be taken for a reference number.
bool isName(std::string_view text);

// The words of a typed name, which blanks and separators part, joined by single separators.
std::string normalisedName(std::string_view text, char separator = '_');

// Whether a data item name leaves room for the role. Every name leaves room for no role.
bool roleFits(std::string_view name, std::string_view role);

// NAME_{ROLE}, as relation fields are stored and as lists and reports show an entity's item.
// The name alone when the role is empty. The result is not cut.
std::string nameWithRole(std::string_view name, std::string_view role);

// The two parts of NAME_{ROLE} or NAME{ROLE}, which refer to the text.
struct NameAndRole {
  std::string_view name;
  std::string_view role;
};
NameAndRole splitNameWithRole(std::string_view text);

// NAME{ROLE}, as the entity editor and the schema generator show it.
std::string nameWithRoleUnspaced(std::string_view name, std::string_view role);

}  // namespace talmerion
