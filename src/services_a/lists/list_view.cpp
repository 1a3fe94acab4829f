/*
 * Turns the rows of SCREEN_TABLE into lines half a screen wide and writes them in two columns,
 * with marks, highlight and the signs for further rows. Full drawing goes through lineOf, while
 * moving the highlight only recolours what is already there. The key of the current row is kept in
 * the screen's descriptor, and entryWith finds the row for such a key.
 */
#include "services_a/lists/list_view.h"

#include <algorithm>

#include "base/text.h"
#include "schema/lds.h"
#include "services_a/library/messages.h"
#include "services_a/lists/marking_lists.h"

namespace talmerion::earlier {
namespace {

using enum OBJECT_KIND;

constexpr int LINE_WIDTH = SCREEN_COLUMNS / 2;
constexpr int NAME_COLUMN = 9;
constexpr int RELATIONSHIP_NAME_COLUMN = 10;
constexpr int FIELD_NAME_COLUMN = 13;
constexpr int FIELD_NAME_WIDTH = 26;

// A marked row has an arrow before its name; the first marking list adds one at its reference.
constexpr char NAME_ARROW = 16;
constexpr char REFERENCE_ARROW = 17;
constexpr int REFERENCE_ARROW_COLUMN = 5;

// Rows count from 1 and fill the left half first. Row COLUMN_ROWS + 1 is therefore back on the top
// line, at column LINE_WIDTH.
Position placeOf(int row) {
  return {LIST_AREA.top + (row - 1) % COLUMN_ROWS, (row - 1) / COLUMN_ROWS * LINE_WIDTH};
}

int nameColumnOf(OBJECT_KIND kind) {
  if (isFieldOrItem(kind)) return FIELD_NAME_COLUMN;
  return kind == Relationship ? RELATIONSHIP_NAME_COLUMN : NAME_COLUMN;
}

// The line must already be padded to the name column, because the arrows overwrite characters in
// place.
void mark(std::string& line, OBJECT_KIND kind, int list) {
  if (list == 0) line[REFERENCE_ARROW_COLUMN] = REFERENCE_ARROW;
  line[nameColumnOf(kind) - 1] = NAME_ARROW;
}

// What stands between the reference and the name.
std::string detailsOf(const LIST_ROW& row) {
  switch (row.kind) {
    case Relation: return row.state;
    case Entity: return row.mark == OPERATIONAL_MASTER_MARK ? "O" : "";
    case Relationship: return row.mark == YES ? "1:1" : "1:M";
    case RelationField:
    case EntityItem:
      // The group takes three places even when there is none, which keeps the next sign aligned.
      // After the six columns of the reference, key and group fill columns 6 to 10, the optional
      // sign starts at 11, the arrow goes in 12 and the name starts at 13.
      return std::string{row.key, ' '} +
             (row.group == NO_GROUP ? "   " : std::string{'(', row.group, ')'}) + row.optional;
    default: return {};
  }
}

std::string roleOf(const LIST_ROW& entity) {
  if (entity.mark == OPERATIONAL_MASTER_MARK) return "Op Mas";
  return entity.mark == MASTER_MARK ? "Master" : "Detail";
}

}  // namespace

std::string ListView::lineOf(const LIST_ROW& row) const {
  // SC_DRAW_ROW pads this to the full width, so an empty row wipes out the text drawn there
  // before.
  if (row.empty()) return {};
  if (row.kind == Entity && table_.current().layout == LIST_LAYOUT::Relationships) {
    return " " + roleOf(row) + " " + row.name;
  }
  std::string line = leftAligned(row.reference, REFERENCE_ARROW_COLUMN + 1) + detailsOf(row);
  line = leftAligned(line, nameColumnOf(row.kind));
  addMarks(line, row);

  // A field name of 26 characters is shown whole; one of 27 is cut to 25 and the cut mark.
  if (!isFieldOrItem(row.kind) || lengthOf(row.name) <= FIELD_NAME_WIDTH) return line + row.name;
  return line.append(cutTo(row.name, FIELD_NAME_WIDTH - 1)) + CUT_MARK;
}

void ListView::addMarks(std::string& line, const LIST_ROW& row) const {
  const bool isField = row.kind == RelationField;
  if (isField && row.mark == MASTER_MARK) mark(line, row.kind, 0);
  if (isField && row.mark == DETAIL_MARK) mark(line, row.kind, 1);
  for (const int list : {0, 1}) {
    // Fields show the marks of both lists at once, other rows only those of the list being shown.
    // When none is shown, the empty optional equals neither 0 nor 1.
    if ((isField || marks_.shown() == list) && marks_.GR_FIND_REFERENCE(list, row.reference)) {
      mark(line, row.kind, list);
    }
  }
}

bool ListView::isHighlighted(int row) const {
  const LIST_CURSOR& cursor = table_.cursor;
  // One entry can cover several rows, so the row is looked for among all rows of the current
  // entry.
  return cursor.highlight && cursor.currentRow != 0 &&
         std::ranges::count(table_.rowsOf(cursor.currentRow), row) > 0;
}

void ListView::SC_DRAW_ROW(int row) {
  const Position place = placeOf(row);
  const int slot = isHighlighted(row) ? Slot::ListCursor : Slot::Text;
  screen_.DS_WRITE_TEXT(place.row, place.column, screen_.DS_GET_ATTRIBUTE(slot),
                        leftAligned(lineOf(table_.row(row)), LINE_WIDTH));
}

void ListView::redraw(int row) {
  SC_DRAW_ROW(row);
  table_.row(row).changed = false;
}

void ListView::SC_REDRAW_LIST() {
  for (int row = 1; row <= LIST_ROWS; ++row) {
    if (table_.row(row).changed) redraw(row);
  }
  SC_DRAW_MARKERS();
}

void ListView::SC_REDRAW_REFERENCE(std::string_view key) {
  if (const int entry = entryWith(key); entry != 0) {
    // These rows are drawn whether or not they have changed. A key that is not on the page leaves
    // only the markers to draw.
    for (const int row : table_.rowsOf(entry)) redraw(row);
  }
  SC_DRAW_MARKERS();
}

void ListView::SC_DRAW_MARKERS() {
  using enum ScreenMsg;
  const MoreRows& left = table_.cursor.more;
  const bool twoRelations = table_.current().layout == LIST_LAYOUT::TwoRelations;
  // With a single list both names refer to the same flags, so the first and last messages below
  // describe that one list.
  const MoreRows& right = twoRelations ? table_.cursor.moreOnRight : left;
  messages_.MS_SHOW_MESSAGE(left.before ? RowsBefore : NoRowsBefore);
  if (twoRelations) {
    messages_.MS_SHOW_MESSAGE(left.after ? LeftRowsAfter : NoLeftRowsAfter);
    messages_.MS_SHOW_MESSAGE(right.before ? RightRowsBefore : NoRightRowsBefore);
  }
  messages_.MS_SHOW_MESSAGE(right.after ? RowsAfter : NoRowsAfter);
}

std::string ListView::SC_HIGHLIGHT(Highlight action) {
  const LIST_CURSOR& cursor = table_.cursor;
  if (cursor.currentRow == 0 || !cursor.highlight) return {};

  const int slot = action == Highlight::Set ? Slot::ListCursor : Slot::Text;
  for (const int row : table_.rowsOf(cursor.currentRow)) {
    const Position place = placeOf(row);
    screen_.DS_SET_ATTRIBUTES(place.row, place.column, LINE_WIDTH, screen_.DS_GET_ATTRIBUTE(slot));
  }
  SCREEN_DESCRIPTOR& list = table_.current();
  const LIST_ROW& row = table_.row(table_.firstRowOf(cursor.currentRow));
  // The key is taken afresh from the row for every action, and Clear then empties it.
  list.currentRowKey = isKnownByName(list.walk.kind) ? row.name : row.reference.str();
  if (action == Highlight::Clear) list.currentRowKey.clear();
  return list.currentRowKey;
}

void ListView::SC_LOCATE(std::string key, bool highlight) {
  // This must come before the cursor moves, or the old row would keep its highlight. It also
  // empties the remembered key, which is why the new key is passed by value: a caller may hand in
  // that very string.
  SC_HIGHLIGHT(Highlight::Clear);
  table_.cursor.highlight = true;
  table_.cursor.currentRow = entryWith(key);
  // The key is remembered even when no row on the page has it and the current row is 0.
  table_.current().currentRowKey = std::move(key);
  if (highlight) SC_HIGHLIGHT(Highlight::Set);
}

int ListView::entryWith(std::string_view key) const {
  const std::optional<Reference> reference = CO_CHECK_REFERENCE(key);
  for (int entry = 1; entry <= table_.entriesPerPage(); ++entry) {
    const LIST_ROW& row = table_.row(table_.firstRowOf(entry));
    if (!row.empty() && (reference ? row.reference == *reference : row.name == key)) return entry;
  }
  return 0;
}

}  // namespace talmerion::earlier
