#include "platform/console/terminal_console.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "platform/console/curses_screen.h"
#include "platform/console/key_reader.h"

namespace talmerion {
namespace {

// Long enough for a program to finish drawing a screen, too short for a user to notice.
constexpr std::chrono::milliseconds PAINT_DELAY{25};

}  // namespace

TerminalConsole::TerminalConsole(LastNotice lastNotice)
    : keys_(std::make_unique<KeyReader>()), screen_(CursesScreen::open()), lastNotice_(lastNotice) {
  if (!screen_) return;
  keys_->readAs(screen_->keys());
  startPainter();
}

TerminalConsole::~TerminalConsole() {
  if (!screen_) return;
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wakePainter_.notify_one();
  painter_.join();
  keys_.reset();  // while the terminal still sends each byte as typed: it may read a key's rest
  screen_.reset();
  // A program that ends with its report would take the notice away before anyone has read it.
  if (lastNotice_ == LastNotice::Repeat && !display_.notice.empty()) {
    std::printf("%s\r\n", display_.notice.c_str());
    std::fflush(stdout);
  }
}

void TerminalConsole::show(const Display& display) {
  if (!screen_) return;
  const std::lock_guard lock(mutex_);
  display_ = display;
  if (paintDue_) return;
  paintDue_ = Clock::now() + PAINT_DELAY;
  wakePainter_.notify_one();
}

void TerminalConsole::bell() {
  const std::lock_guard lock(mutex_);
  if (screen_) screen_->ringBell();
}

std::optional<KeyEvent> TerminalConsole::pollEvent() {
  // A script's input is not ours to drain in search of an Esc.
  return screen_ ? takeKey() : std::nullopt;
}

KeyEvent TerminalConsole::awaitEvent() {
  // Nobody could tell what to type at a keyboard whose screen shows nothing.
  if (!screen_ && ::isatty(STDIN_FILENO)) throw EndOfInput{};
  for (bool resized = false;; resized = !keys_->await()) {
    if (const std::optional<KeyEvent> event = takeKey()) return *event;
    if (!screen_) continue;
    const std::lock_guard lock(mutex_);
    if (resized) screen_->forgetContents();
    paint();
  }
}

void TerminalConsole::writeError(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void TerminalConsole::lend(const std::function<void()>& borrower) {
  if (const std::lock_guard lock(mutex_); screen_) {
    paintDue_.reset();
    screen_->leave();
  }
  borrower();
  show(Display(display_));
}

std::optional<KeyEvent> TerminalConsole::takeKey() {
  while (const std::optional<KEY_CODE> key = keys_->poll()) {
    // Keys must not act on a display that the user cannot see; leaving must still be possible.
    const bool leaves = *key == Key::Esc || *key == Key::CtrlBreak;
    if (*key != KeyReader::NO_PC_KEY && (leaves || isLargeEnough())) return KeyEvent{*key};
    bell();
  }
  return std::nullopt;
}

bool TerminalConsole::isLargeEnough() {
  const std::lock_guard lock(mutex_);
  return !screen_ || screen_->isLargeEnough();
}

// The thread inherits a mask that leaves every signal to the program's own thread.
void TerminalConsole::startPainter() {
  sigset_t all;
  sigset_t earlier;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &earlier);
  painter_ = std::thread([this] { paintWhileProgramWorks(); });
  ::pthread_sigmask(SIG_SETMASK, &earlier, nullptr);
}

void TerminalConsole::paintWhileProgramWorks() {
  std::unique_lock lock(mutex_);
  while (!closing_) {
    if (!paintDue_) {
      wakePainter_.wait(lock);
    } else if (const Clock::time_point due = *paintDue_; Clock::now() < due) {
      wakePainter_.wait_until(lock, due);
    } else {
      paint();
    }
  }
}

void TerminalConsole::paint() {
  screen_->paint(display_);
  paintDue_.reset();
}

}  // namespace talmerion
