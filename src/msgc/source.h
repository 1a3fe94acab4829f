#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/message_layout.h"

namespace talmerion::msgc {

// A text in code page 437 at its place on the screen.
struct PlacedText {
  int row = 0;
  int column = 0;
  int slot = 0;
  std::string text;
};

// Labels of function keys, with commas between them.
struct LegendLabels {
  char letter = 0;
  std::string labels;
};

using Stroke = std::variant<MessageLayout::SCREEN_OP, PlacedText, LegendLabels>;

struct Message {
  int number = 0;
  std::string name;
  std::string place;  // file and line, for errors
  std::vector<Stroke> strokes;
};

// Says where a source is wrong and how.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& place, const std::string& fault)
      : std::runtime_error(place + ": " + fault) {}
};

// The messages of one source file. docs/messages.md describes the language.
std::vector<Message> parseSource(const std::string& fileName, const std::string& source);

}  // namespace talmerion::msgc
