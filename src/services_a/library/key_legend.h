#pragma once

#include <string_view>

#include "services/screen.h"

namespace talmerion::earlier {

// The function keys' labels on the last row: ten numbered slots, and ten more while Alt is held.
class KeyLegend {
 public:
  explicit KeyLegend(Screen& screen) : screen_(screen) {}

  // Leaves only the key numbers, in both legends and on the screen.
  void DS_CLEAR_LEGEND();
  // Takes labels of up to six characters, separated by commas, for the Alt legend (letter 'A') or
  // the normal one, and shows the normal one.
  void DS_ADD_LEGEND(char letter, std::string_view labels);

  // Whether holding Alt changes the row.
  bool defined() const { return defined_; }
  void setDefined(bool defined) { defined_ = defined; }
  void show(bool alt) { screen_.DS_WRITE_ROW(LAST_ROW, alt ? alt_ : normal_); }

 private:
  Screen& screen_;
  CellRow normal_{};
  CellRow alt_{};
  bool defined_ = false;
};

}  // namespace talmerion::earlier
