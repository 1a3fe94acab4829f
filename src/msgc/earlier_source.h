#pragma once

#include <string>
#include <vector>

#include "msgc/source.h"

namespace talmerion::msgc {

// The help viewer's own pages come first in the page file.
inline constexpr int FRAME_PAGES = 9;

// An error's text shares its 44 characters with its number and the Enter symbol. A stop waits
// for no key, so it has no Enter symbol.
inline constexpr int LONGEST_ERROR = 38;
inline constexpr int LONGEST_STOP = 41;

// What F1 can be pressed on: a prompt, an error, or neither.
struct Topic {
  Message heading;  // its number, name and place
  Message standard{};
  Message terse{};
  std::string errorText{};
  bool endsRun = false;  // an error that is only shown as the run's last words
  std::vector<Message> pages{};
  std::string sharesHelpOf{};
};

struct EarlierTexts {
  std::vector<Message> screens;
  std::vector<Message> legends;
  std::vector<Message> framePages;
  std::vector<Topic> prompts;
  std::vector<Topic> errors;
  std::vector<Topic> fallbacks;
};

// Adds the texts of one source of the earlier generation. docs/messages.md describes the language.
void parseEarlierSource(const std::string& fileName, const std::string& source,
                        EarlierTexts& texts);

}  // namespace talmerion::msgc
