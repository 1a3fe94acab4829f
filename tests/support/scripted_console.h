#pragma once

#include <deque>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/console/console.h"

namespace talmerion {

// One row in UTF-8, without the blanks at its end.
std::string rowText(const Display& display, int row);

// All rows, each ended by '\n', and then the notice if there is one.
std::string screenText(const Display& display);

// One thing that a user does or looks for. A text is typed; a key code is pressed.
class Step {
 public:
  using Check = std::function<void(const Display&)>;

  Step(const char* text) : Step(std::string(text)) {}
  Step(const std::string& text);
  Step(KEY_CODE key) : events_{{key}} {}
  explicit Step(KeyEvent event) : events_{event} {}
  Step(Check check, std::source_location where) : check_(std::move(check)), where_(where) {}

 private:
  friend class ScriptedConsole;
  friend Step typedAhead(Step step);

  std::deque<KeyEvent> events_;
  bool typedAhead_ = false;
  Check check_;
  std::source_location where_;
};

using Script = std::vector<Step>;

// These look at the screen when the program waits at that point of the script. Texts are UTF-8.
Step shows(std::string text, std::source_location where = std::source_location::current());
Step hides(std::string text, std::source_location where = std::source_location::current());
Step showsAt(int row, int column, std::string text,
             std::source_location where = std::source_location::current());
Step check(Step::Check look, std::source_location where = std::source_location::current());

// Keys that are there as soon as the step before is over, without the program waiting for them.
Step typedAhead(Step step);
Step holdAlt();
Step releaseAlt();

// A user who follows a script. A key arrives only when the program waits for one, and a program
// that waits after the script's end gets EndOfInput.
class ScriptedConsole : public Console {
 public:
  // Gives the next key for what is on the screen, or nothing to end the input.
  using KeySource = std::function<std::optional<KEY_CODE>(const Display&)>;

  // Replaces what is left of the last script, and the key source.
  void play(Script script);
  // Asks `source` for keys once the script is over.
  void playFrom(KeySource source) { source_ = std::move(source); }
  // Shows `watcher` every change of the screen, also those made between two waits.
  void watch(Step::Check watcher) { watcher_ = std::move(watcher); }
  void setTerminal(bool present) { hasTerminal_ = present; }

  bool finished() const { return steps_.empty(); }
  int stepsLeft() const { return static_cast<int>(steps_.size()); }
  int bells() const { return bells_; }
  const Display& display() const { return display_; }
  const std::string& standardError() const { return standardError_; }

  bool hasTerminal() const override { return hasTerminal_; }
  void show(const Display& display) override {
    display_ = display;
    if (watcher_) watcher_(display);
  }
  void bell() override { ++bells_; }
  std::optional<KeyEvent> pollEvent() override;
  KeyEvent awaitEvent() override;
  void writeError(std::string_view text) override { standardError_ += text; }

 private:
  KeyEvent takeEvent();

  std::deque<Step> steps_;
  KeySource source_;
  Step::Check watcher_;
  bool hasTerminal_ = true;
  int bells_ = 0;
  Display display_;
  std::string standardError_;
};

}  // namespace talmerion
