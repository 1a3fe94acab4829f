#pragma once

#include "platform/console/display.h"

namespace talmerion {

// Chooses the row that a terminal of 24 rows does without: one of blanks or a rule, near the
// bottom. The rows below it move up, so it keeps to its choice for as long as it can.
class RowChooser {
 public:
  int rowToLeaveOut(const Display& display);

 private:
  int chosen_ = LAST_ROW;
  CellRow title_{};  // another top row means another screen, and a fresh choice
};

// The row that a notice covers: the lowest empty one that is on the terminal, else the top one.
int rowForNotice(const Display& display, int leftOut);

}  // namespace talmerion
