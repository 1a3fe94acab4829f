/*
 * Validates and compares 8.3 names after cutting them at the first point into base and extension.
 * Any further point stays in the extension, where the character check refuses it.
 */
#include "platform/dos/file_name.h"

#include <algorithm>

#include "base/text.h"

namespace talmerion {
namespace {

constexpr int BASE_LENGTH = 8;
constexpr int EXTENSION_LENGTH = 3;

struct NameParts {
  std::string_view base;
  std::string_view extension;
};

NameParts partsOf(std::string_view name) {
  const std::size_t point = name.find('.');
  if (point == std::string_view::npos) return {name};
  return {name.substr(0, point), name.substr(point + 1)};
}

bool partMatches(std::string_view part, std::string_view pattern, int length) {
  std::string wanted = upperCase(pattern);
  if (const std::size_t star = wanted.find('*'); star != std::string::npos) {
    wanted.resize(star);
    wanted += repeated('?', length - lengthOf(wanted));
  }
  return std::ranges::equal(leftAligned(part, length), leftAligned(wanted, length),
                            [](char has, char wants) { return wants == '?' || wants == has; });
}

}  // namespace

std::optional<std::string> dosNameOf(std::string_view name) {
  const auto [base, extension] = partsOf(name);
  if (base.empty() || lengthOf(base) > BASE_LENGTH || lengthOf(extension) > EXTENSION_LENGTH ||
      !DOS_NAME_CHARACTERS.containsAll(base) || !DOS_NAME_CHARACTERS.containsAll(extension)) {
    return std::nullopt;
  }
  // An empty extension drops the point too: "readme." becomes "README".
  return upperCase(extension.empty() ? base : name);
}

// A pattern without a point wants an empty extension: "*" fits "README" but not "README.TXT",
// while "*.*" fits both.
bool matchesPattern(std::string_view dosName, std::string_view pattern) {
  const NameParts has = partsOf(dosName);
  const NameParts wants = partsOf(pattern);
  return partMatches(has.base, wants.base, BASE_LENGTH) &&
         partMatches(has.extension, wants.extension, EXTENSION_LENGTH);
}

}  // namespace talmerion
