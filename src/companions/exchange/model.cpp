/*
 * Builds the text that tells where in a file a rule is broken, and throws it as an ExchangeError.
 */
#include "companions/exchange/model.h"

#include "base/text.h"
#include "companions/exchange/exchange.h"

namespace talmerion::exchange {

Place Place::inner(std::string_view noun, std::string_view name) const {
  Place place = *this;
  place.text_.append(isWholeFile_ ? ": " : ", ").append(noun).append(" ").append(name);
  // Cleared on the copy only, so deeper places go on with commas while this one can still start
  // others with a colon.
  place.isWholeFile_ = false;
  return place;
}

void Place::refuse(std::string_view rule) const {
  throw ExchangeError(text_ + ": " + std::string(rule));
}

std::string excerpt(std::string_view text) {
  constexpr int LONGEST = 40;
  std::string shown = "\"";
  for (const char character : cutTo(text, LONGEST))
    shown += isPrintable(character) ? character : '?';
  return shown + (lengthOf(text) > LONGEST ? "...\"" : "\"");
}

}  // namespace talmerion::exchange
