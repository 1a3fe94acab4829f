#include "schema/reference.h"

#include "base/text.h"

namespace talmerion {

Reference referenceOf(int number) { return rightAligned(number, Reference::capacity()); }

int referenceNumber(std::string_view reference) {
  return static_cast<int>(parseInteger(reference).value_or(0));
}

std::optional<Reference> referenceAfter(std::string_view reference) {
  const int number = referenceNumber(reference);
  if (number >= HIGHEST_REFERENCE) return std::nullopt;
  return referenceOf(number + 1);
}

}  // namespace talmerion
