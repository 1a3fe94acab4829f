/*
 * Puts a message up and has the next key, whichever it is, clear it again.
 */
#include "services/action_notice.h"

namespace talmerion {

void ActionNotice::show(Msg message) {
  constexpr BYTE_SET ANY_KEY = BYTE_SET::range(0, 255);
  // The watch of an earlier notice ends before the new message goes up.
  untilNextKey_.reset();
  services_.forms.FM_SHOW_MESSAGE(message);
  untilNextKey_.emplace(services_.keyboard, ANY_KEY, [this] { services_.clearNotice(); });
}

void ActionNotice::show(Msg message, Field place, std::string_view name) {
  show(message);
  services_.forms.showFixed(place, name);
}

}  // namespace talmerion
