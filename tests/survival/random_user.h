#pragma once

#include <deque>
#include <string>

#include "platform/console/console.h"
#include "survival/phrases.h"

namespace talmerion::survival {

// Works one program for a number of keys, and then hangs up or tries to leave it. A program that
// will not let go is a failure.
class RandomUser : public Console {
 public:
  RandomUser(Dice& dice, Speller speller, Habits habits, int keys);

  int keysPressed() const { return pressed_; }
  // The fatal-error screen, if it was shown.
  const std::string& fatalScreen() const { return fatalScreen_; }

  bool hasTerminal() const override { return true; }
  void show(const Display& display) override { display_ = &display; }
  void bell() override {}
  std::optional<KeyEvent> pollEvent() override;
  KeyEvent awaitEvent() override;
  void writeError(std::string_view) override {}

 private:
  KEY_CODE nextKey();
  KEY_CODE keyToLeave();
  void say(std::string_view phrase);
  void thinkOfSomething(const std::string& screen);

  Dice& dice_;
  Speller speller_;
  Habits habits_;
  int budget_;
  bool hangsUp_;
  int pressed_ = 0;
  bool holdsAlt_ = false;
  std::deque<KEY_CODE> planned_;
  const Display* display_ = nullptr;  // the machine's own
  std::string fatalScreen_;
};

}  // namespace talmerion::survival
