#include "services/description_buffer.h"

#include <algorithm>
#include <sstream>

#include "base/byte_set.h"
#include "base/text.h"

namespace talmerion {

DESCRIPTION_BUFFER::DESCRIPTION_BUFFER(std::vector<std::string> lines, int height)
    : lines_(std::move(lines)), height_(height) {
  lines_.resize(LINES);
}

int DESCRIPTION_BUFFER::linesInUse() const {
  int count = LINES;
  while (count > 0 && lineText(count).empty()) --count;
  return count;
}

int DESCRIPTION_BUFFER::endOfLine() const { return std::min(lengthOf(lineText(line_)) + 1, WIDTH); }

// A character that leaves no room for the line's last word is refused, so that it never pushes
// out a character that the user wrote before.
bool DESCRIPTION_BUFFER::type(char character) {
  if (character == ' ' && column_ == WIDTH && lengthOf(current()) == WIDTH - 1) return breakLine();
  const std::string before = current();
  current().insert(column_++ - 1, 1, character);
  if (!wrap()) {
    current() = before;
    --column_;
    return false;
  }
  changed_ = true;
  followCursor();
  return true;
}

// A full line that the key brings the cursor to, or leaves it on, gives its last word to the
// next line as a typed character would. When the word has nowhere to go the line stays whole:
// the key did what it was for, and the bell would say that it had not.
bool DESCRIPTION_BUFFER::edit(KEY_CODE key) {
  constexpr BYTE_SET CHANGING_KEYS{Key::Backspace, Key::Del, Key::Enter, Key::CtrlL, Key::CtrlF};
  const bool done = CHANGING_KEYS.contains(key) ? change(key) : move(key);
  if (done && CHANGING_KEYS.contains(key)) changed_ = true;
  wrap();
  followCursor();
  return done;
}

bool DESCRIPTION_BUFFER::move(KEY_CODE key) {
  const int lastLine = std::max(linesInUse(), 1);
  switch (key) {
    case Key::Left: return moveTo(line_, column_ - 1);
    case Key::Right: return moveTo(line_, column_ + 1);
    case Key::Home:
    case Key::CtrlLeft: column_ = 1; return true;
    case Key::End:
    case Key::CtrlRight: column_ = endOfLine(); return true;
    case Key::Up: return line_ > 1 && moveTo(line_ - 1, column_);
    case Key::Down: return line_ < lastLine && moveTo(line_ + 1, column_);
    case Key::PgUp: return line_ > 1 && page(-height_);
    case Key::PgDn: return line_ < lastLine && page(height_);
    case Key::CtrlPgUp: return moveTo(1, 1);
    case Key::CtrlPgDn: return moveTo(lastLine, WIDTH);
    default: return false;
  }
}

// Goes as near to the column as the line allows; false when that is where the cursor was.
bool DESCRIPTION_BUFFER::moveTo(int line, int column) {
  const std::pair before{line_, column_};
  line_ = line;
  column_ = std::clamp(column, 1, endOfLine());
  return before != std::pair{line_, column_};
}

bool DESCRIPTION_BUFFER::page(int lines) {
  firstShown_ = std::clamp(firstShown_ + lines, 1, LINES - height_ + 1);
  const int line = line_ + lines;
  return moveTo(lines < 0 ? std::max(line, 1) : std::min(line, linesInUse()), column_);
}

bool DESCRIPTION_BUFFER::change(KEY_CODE key) {
  switch (key) {
    case Key::Backspace:
      if (column_ == 1) return false;
      current().erase(--column_ - 1, 1);
      return true;
    case Key::Del:
      if (column_ > lengthOf(current())) return false;
      current().erase(column_ - 1, 1);
      column_ = std::max(std::min(column_, lengthOf(current())), 1);
      return true;
    case Key::Enter: return split();
    case Key::CtrlL:
      replaceLines(line_, 1, {});
      column_ = 1;
      return true;
    default: return reflow();
  }
}

bool DESCRIPTION_BUFFER::wrap() {
  std::string& text = current();
  if (lengthOf(text) == WIDTH && text.back() == ' ' && column_ <= WIDTH) {
    text.pop_back();
    changed_ = true;
  }
  if (lengthOf(text) < WIDTH) return true;

  const int wordStart = static_cast<int>(text.rfind(' ', WIDTH - 1) + 1);
  const std::string kept(trimmedRight(cutTo(text, wordStart)));
  if (kept.empty() || !hasFreeLine()) return false;

  const std::string word = text.substr(wordStart);
  const std::string joined = word + " " + lineText(line_ + 1);
  if (lengthOf(joined) <= WIDTH) {
    replaceLines(line_, 2, {kept, joined});
  } else {
    replaceLines(line_, 1, {kept, word});
  }
  if (column_ > wordStart) {
    moveTo(line_ + 1, column_ - wordStart);
  } else {
    moveTo(line_, column_);
  }
  changed_ = true;
  return true;
}

// A blank in the last column ends the line as it is: the next word that is typed begins the next
// line, before what that line holds. No line is left starting with a blank.
bool DESCRIPTION_BUFFER::breakLine() {
  if (line_ == LINES) return false;
  moveTo(line_ + 1, 1);
  followCursor();
  return true;
}

bool DESCRIPTION_BUFFER::split() {
  if (!hasFreeLine() || line_ == LINES) return false;
  replaceLines(line_, 1, {current().substr(0, column_ - 1), current().substr(column_ - 1)});
  return moveTo(line_ + 1, 1);
}

bool DESCRIPTION_BUFFER::reflow() {
  if (current().empty()) return false;
  std::vector<std::string> filled(1);
  int count = 0;
  for (; line_ + count <= LINES && !lineText(line_ + count).empty(); ++count) {
    std::istringstream words(lineText(line_ + count));
    for (std::string word; words >> word;) {
      if (filled.back().empty()) {
        filled.back() = word;
      } else if (lengthOf(filled.back()) + 1 + lengthOf(word) <= WIDTH) {
        filled.back() += " " + word;
      } else {
        filled.push_back(word);
      }
    }
  }
  replaceLines(line_, count, filled);
  column_ = 1;
  return true;
}

// The lines below move up or down. The caller has seen to it that only empty lines fall off the
// end.
void DESCRIPTION_BUFFER::replaceLines(int first, int count,
                                      const std::vector<std::string>& replacement) {
  const auto at = lines_.begin() + first - 1;
  lines_.insert(lines_.erase(at, at + count), replacement.begin(), replacement.end());
  lines_.resize(LINES);
}

void DESCRIPTION_BUFFER::followCursor() {
  firstShown_ = std::clamp(firstShown_, line_ - height_ + 1, line_);
}

}  // namespace talmerion
