/*
 * Stands in for the person at the keyboard: the program asks for events, and the answers come from
 * a queue of planned keys. When the queue is empty, the user looks at the screen, chooses a phrase
 * that suits it and has the speller turn it into keys. Once the budget is used up, the queue is
 * ignored and the user hangs up or looks for a way out.
 */
#include "survival/random_user.h"

#include <cstdlib>
#include <iostream>

namespace talmerion::survival {
namespace {

constexpr int KEYS_TO_LEAVE = 2000;  // enough to page through a report on the screen
constexpr int LONGEST_RUN = 60;      // of one phrase: more than any list, field or text holds

// The rows follow each other without line breaks, so row r starts at r * SCREEN_COLUMNS;
// thinkOfSomething relies on that.
std::string charactersOf(const Display& display) {
  std::string text(std::size_t{SCREEN_ROWS} * SCREEN_COLUMNS, ' ');
  char* next = text.data();
  for (const CellRow& row : display.cells) {
    for (const Cell& cell : row) *next++ = cell.character;
  }
  return text;
}

bool has(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

RandomUser::RandomUser(Dice& dice, Speller speller, Habits habits, int keys)
    : dice_(dice),
      speller_(std::move(speller)),
      habits_(std::move(habits)),
      budget_(keys),
      hangsUp_(dice.oneIn(2)) {
  if (!dice_.oneIn(8)) say(habits_.opening);
}

// Now and then a key is there before it is wanted, which is how a report is cancelled.
std::optional<KeyEvent> RandomUser::pollEvent() {
  showSignOfLife();
  if (!dice_.oneIn(60)) return std::nullopt;
  ++pressed_;
  // Comes from outside the plan, which stays as it was.
  return KeyEvent{dice_.oneIn(2) ? Key::Esc : Key::Enter};
}

KeyEvent RandomUser::awaitEvent() {
  showSignOfLife();
  // Alt is rarely pressed but soon released, after about two events. These events do not count as
  // keys and use up none of the plan.
  if (dice_.oneIn(holdsAlt_ ? 2 : 300)) {
    holdsAlt_ = !holdsAlt_;
    return {.kind = holdsAlt_ ? KeyEvent::Kind::AltHeld : KeyEvent::Kind::AltReleased};
  }
  const KEY_CODE key = nextKey();
  ++pressed_;
  if (std::getenv("SURVIVE_TRACE")) std::cerr << screenText(*display_) << "key " << +key << '\n';
  return {key};
}

KEY_CODE RandomUser::nextKey() {
  const std::string screen = charactersOf(*display_);
  // Looked for before the budget, so that the screen is recorded even when the user is about to
  // hang up.
  if (has(screen, "FATAL ERROR")) {
    fatalScreen_ = screenText(*display_);
    return Key::Enter;
  }
  if (pressed_ >= budget_) return keyToLeave();
  if (has(screen, "[any key]")) {
    // The rest of the plan was meant for another screen.
    planned_.clear();
    return Key::Enter;
  }
  while (planned_.empty()) thinkOfSomething(screen);
  const KEY_CODE key = planned_.front();
  planned_.pop_front();
  return key;
}

KEY_CODE RandomUser::keyToLeave() {
  // Caught by stopOf, which takes it for a normal end.
  if (hangsUp_) throw EndOfInput{};
  // With a budget of 300, the user gives up when more than 2,300 keys have been pressed.
  if (pressed_ > budget_ + KEYS_TO_LEAVE) {
    throw std::runtime_error("There is no way out of this screen:\n" + screenText(*display_));
  }
  constexpr std::array<KEY_CODE, 6> WAYS_OUT{Key::Esc, Key::Esc, Key::Esc, Key::Enter, 'N', 'Y'};
  return dice_.among(WAYS_OUT);
}

// May plan nothing, as a run can be drawn with 0 repeats; nextKey therefore calls again until
// there is a key.
void RandomUser::thinkOfSomething(const std::string& screen) {
  const std::string_view lastRows =
      std::string_view(screen).substr(std::size_t{MESSAGE_ROW} * SCREEN_COLUMNS);
  if (has(lastRows, "Y/N") && !dice_.oneIn(5)) return say("Y|Y|Y|N Enter");
  if (has(screen, "check the printer")) return say("Esc|Esc|Enter");
  if (dice_.oneIn(3)) {
    const std::string_view phrase = dice_.among(COMMON_PHRASES);
    for (int times = dice_.oneIn(30) ? dice_.below(LONGEST_RUN) : 1; times > 0; --times)
      say(phrase);
    return;
  }
  const std::string_view phrase = dice_.among(habits_.phrases);
  for (int times = dice_.oneIn(60) ? dice_.below(LONGEST_RUN) : 1; times > 0; --times) say(phrase);
}

void RandomUser::say(std::string_view phrase) {
  for (const KEY_CODE key : speller_.spell(phrase)) planned_.push_back(key);
}

}  // namespace talmerion::survival
