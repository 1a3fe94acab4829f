#pragma once

#include <string>
#include <vector>

#include "base/key_code.h"

namespace talmerion {

// A description of up to 50 lines of 65 characters with a cursor in it, and what each key does to
// them. Lines and columns count from 1. A routine that answers false wants the bell rung.
class DESCRIPTION_BUFFER {
 public:
  static constexpr int LINES = 50;
  static constexpr int WIDTH = 65;

  // `height` lines are shown at a time.
  explicit DESCRIPTION_BUFFER(std::vector<std::string> lines = {}, int height = 1);

  // Inserts a character; a line that it fills gives its last word to the next line. False, and
  // nothing changed, when the word has nowhere to go: the line is one word, or line 50 is in use.
  // A blank in the last column is a word break: the cursor goes to the start of the next line.
  bool type(char character);
  // Carries out a key that moves, deletes, splits or re-flows. A full line that the cursor is
  // then on gives its last word to the next line where it can; where it cannot, it stays as it is.
  bool edit(KEY_CODE key);

  const std::string& lineText(int number) const { return lines_[number - 1]; }
  // The number of the last line that is not empty; 0 for an empty description.
  int linesInUse() const;
  int line() const { return line_; }
  int column() const { return column_; }
  int firstShown() const { return firstShown_; }
  bool changed() const { return changed_; }

 private:
  std::string& current() { return lines_[line_ - 1]; }
  int endOfLine() const;
  bool hasFreeLine() const { return lines_.back().empty(); }

  bool move(KEY_CODE key);
  bool moveTo(int line, int column);
  bool page(int lines);
  bool change(KEY_CODE key);
  // Moves the last word of a filled line on; false, having changed nothing, when it cannot.
  bool wrap();
  bool breakLine();
  bool split();
  bool reflow();
  void replaceLines(int first, int count, const std::vector<std::string>& replacement);
  void followCursor();

  std::vector<std::string> lines_;  // always LINES of them
  int height_;
  int line_ = 1;
  int column_ = 1;
  int firstShown_ = 1;
  bool changed_ = false;
};

}  // namespace talmerion
