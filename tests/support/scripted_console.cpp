/*
 * Plays a script of keys and checks to a program in place of a user. play queues the steps, and
 * awaitEvent runs the checks at the head of the queue on the last screen shown before it hands out
 * a key, while pollEvent hands out only keys typed ahead. Both use takeEvent, which drops a step
 * once its last key is taken.
 */
#include "support/scripted_console.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/console/code_page.h"

namespace talmerion {
namespace {

std::string textFrom(const Display& display, int row, int column) {
  std::string text;
  for (; column < SCREEN_COLUMNS; ++column) text += display.cells.at(row).at(column).character;
  return toUtf8(text);
}

// The rows searched have lost their trailing blanks, so a text that ends in blanks is not found at
// a row's end. The notice is searched too.
bool isOnScreen(const Display& display, const std::string& text) {
  return screenText(display).find(text) != std::string::npos;
}

}  // namespace

std::string rowText(const Display& display, int row) {
  return std::string(trimmedRight(textFrom(display, row, 0)));
}

std::string screenText(const Display& display) {
  std::string text;
  for (int row = 0; row < SCREEN_ROWS; ++row) text += rowText(display, row) + '\n';
  return display.notice.empty() ? text : text + display.notice + '\n';
}

Step::Step(const std::string& text) {
  for (const char character : text) events_.push_back({static_cast<KEY_CODE>(character)});
}

Step shows(std::string text, std::source_location where) {
  return check(
      [text](const Display& display) {
        if (!isOnScreen(display, text)) ADD_FAILURE() << "The screen lacks \"" << text << '"';
      },
      where);
}

Step hides(std::string text, std::source_location where) {
  return check(
      [text](const Display& display) {
        if (isOnScreen(display, text)) ADD_FAILURE() << "The screen shows \"" << text << '"';
      },
      where);
}

Step showsAt(int row, int column, std::string text, std::source_location where) {
  return check(
      [=](const Display& display) {
        EXPECT_TRUE(textFrom(display, row, column).starts_with(text))
            << "The screen lacks \"" << text << "\" at row " << row << ", column " << column;
      },
      where);
}

Step check(Step::Check look, std::source_location where) { return {std::move(look), where}; }

Step typedAhead(Step step) {
  step.typedAhead_ = true;
  return step;
}

Step holdAlt() { return Step(KeyEvent{.kind = KeyEvent::Kind::AltHeld}); }

Step releaseAlt() { return Step(KeyEvent{.kind = KeyEvent::Kind::AltReleased}); }

void ScriptedConsole::play(Script script) {
  // takeEvent needs a key in each step that has no check, so steps made from an empty text must
  // go.
  std::erase_if(script, [](const Step& step) { return !step.check_ && step.events_.empty(); });
  steps_.assign(script.begin(), script.end());
  source_ = nullptr;
}

// A check at the head holds back the keys behind it, even those typed ahead, until awaitEvent has
// run it.
std::optional<KeyEvent> ScriptedConsole::pollEvent() {
  if (steps_.empty() || !steps_.front().typedAhead_ || steps_.front().check_) return std::nullopt;
  return takeEvent();
}

KeyEvent ScriptedConsole::awaitEvent() {
  for (; !steps_.empty() && steps_.front().check_; steps_.pop_front()) {
    const Step& step = steps_.front();
    // Adds the script's line and the screen to a failure that the check reports.
    const testing::ScopedTrace trace(step.where_.file_name(), static_cast<int>(step.where_.line()),
                                     "with this screen:\n" + screenText(display_));
    step.check_(display_);
  }
  if (!steps_.empty()) return takeEvent();
  if (const auto key = source_ ? source_(display_) : std::nullopt) return {*key};
  throw EndOfInput{};
}

// The head must be a step with keys. The text "NEW" serves three calls and leaves the queue with
// the third.
KeyEvent ScriptedConsole::takeEvent() {
  std::deque<KeyEvent>& events = steps_.front().events_;
  const KeyEvent event = events.front();
  events.pop_front();
  if (events.empty()) steps_.pop_front();
  return event;
}

}  // namespace talmerion
