#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/console/console.h"

namespace talmerion {

class CursesScreen;
class KeyReader;

// The user's terminal, from construction to destruction; a signal or a crash restores it too.
// Without a terminal nothing is drawn, and a key is taken from standard input only when the
// program waits for one.
class TerminalConsole : public Console {
 public:
  // Whether the last printout's notice is written again once the terminal is restored: a program
  // started from the shell needs it, while the menu names the printouts itself.
  enum class LastNotice { Repeat, Drop };

  explicit TerminalConsole(LastNotice lastNotice = LastNotice::Repeat);
  ~TerminalConsole() override;

  bool hasTerminal() const override { return screen_ != nullptr; }
  void show(const Display& display) override;
  void bell() override;
  std::optional<KeyEvent> pollEvent() override;
  KeyEvent awaitEvent() override;
  void writeError(std::string_view text) override;
  void lend(const std::function<void()>& borrower) override;

 private:
  using Clock = std::chrono::steady_clock;

  std::optional<KeyEvent> takeKey();
  bool isLargeEnough();
  void startPainter();
  void paintWhileProgramWorks();
  void paint();

  std::unique_ptr<KeyReader> keys_;
  std::unique_ptr<CursesScreen> screen_;

  // A working program does not call back, so a second thread shows what it last wrote. The mutex
  // guards the screen and everything below.
  std::mutex mutex_;
  std::condition_variable wakePainter_;
  Display display_;
  std::optional<Clock::time_point> paintDue_;
  bool closing_ = false;
  LastNotice lastNotice_;
  std::thread painter_;
};

}  // namespace talmerion
