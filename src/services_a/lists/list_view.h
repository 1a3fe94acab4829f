#pragma once

#include <string>
#include <string_view>

#include "services/screen.h"
#include "services_a/lists/screen_table.h"

namespace talmerion::earlier {

class MarkingLists;
class Messages;

inline constexpr Area LIST_AREA{4, 0, 18, LAST_COLUMN};

enum class Highlight : char {
  Set = 'S',
  Clear = 'C',    // and forget the row's key
  Suspend = 'N',  // but remember it
};

// Draws the current selection list in the LIST_AREA, and keeps its cursor.
//
// A key here is a reference number, when it has one to five digits, or else a name.
class ListView {
 public:
  ListView(Screen& screen, Messages& messages, const MarkingLists& marks, SCREEN_TABLE& table)
      : screen_(screen), messages_(messages), marks_(marks), table_(table) {}

  void SC_DRAW_ROW(int row);
  // The rows that have changed, or those of the first object with the key; then the markers.
  void SC_REDRAW_LIST();
  void SC_REDRAW_REFERENCE(std::string_view key);
  // The signs that more objects precede or follow the page.
  void SC_DRAW_MARKERS();

  // Acts on the current row, if there is one, and returns the key remembered for it: the name of a
  // diagram or a data item name, the reference of anything else.
  std::string SC_HIGHLIGHT(Highlight action);
  // Makes the row with the key current, or none when it is not on the page.
  void SC_LOCATE(std::string key, bool highlight);

 private:
  std::string lineOf(const LIST_ROW& row) const;
  void addMarks(std::string& line, const LIST_ROW& row) const;
  bool isHighlighted(int row) const;
  int entryWith(std::string_view key) const;
  void redraw(int row);

  Screen& screen_;
  Messages& messages_;
  const MarkingLists& marks_;
  SCREEN_TABLE& table_;
};

}  // namespace talmerion::earlier
