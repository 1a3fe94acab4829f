#include "schema/reference.h"

#include "base/text.h"

namespace talmerion {

Reference referenceOf(int number) { return rightAligned(number, Reference::capacity()); }

int referenceNumber(std::string_view reference) {
  return static_cast<int>(parseInteger(reference).value_or(0));
}

// Counted up character by character from the right, as a clerk would: "00012" gives "00013" and
// stays in order among references written with zeros, and blanks left of the last carry stay
// blanks.
std::optional<Reference> referenceAfter(std::string_view reference) {
  std::string next = rightAligned(reference, static_cast<int>(Reference::capacity()));
  next.resize(Reference::capacity());
  bool carry = true;
  for (auto place = next.rbegin(); carry && place != next.rend(); ++place) {
    char raised = static_cast<char>((*place == ' ' ? '0' : *place) + 1);
    carry = raised > '9';
    if (carry) raised = '0';
    if (raised >= '0') *place = raised;
  }
  if (carry) return std::nullopt;
  return Reference(next);
}

}  // namespace talmerion
