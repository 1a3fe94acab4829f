/*
 * Gathers the messages of one source: a "message" directive starts a new one, and the directives
 * after it draw its strokes.
 */
#include "msgc/source.h"

#include <optional>

#include "msgc/drawing.h"

namespace talmerion::msgc {

std::vector<Message> parseSource(const std::string& fileName, const std::string& source) {
  std::vector<Message> messages;
  std::optional<Drawing> drawing;
  forEachDirective(fileName, source, [&](const std::string& directive, Words& words) {
    if (directive == "message") {
      // Braces fix the order of evaluation, so the number is read before the name.
      messages.push_back(
          {words.number(1, MessageLayout::MESSAGES), words.name(), words.place(), {}});
      // Must follow push_back, which may move the earlier messages.
      drawing.emplace(messages.back().strokes);
    } else if (drawing) {
      drawing->draw(directive, words);
    } else {
      words.fail("this belongs to no message");
    }
  });
  return messages;
}

}  // namespace talmerion::msgc
