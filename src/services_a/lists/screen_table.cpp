/*
 * Switches between the list screens and translates entry numbers into rows for each layout. The
 * screens share one set of rows and one cursor, so switching or redefining resets both, while the
 * descriptors of the other screens are kept.
 */
#include "services_a/lists/screen_table.h"

#include <algorithm>

#include "base/key_code.h"

namespace talmerion::earlier {

void SCREEN_TABLE::switchTo(int screen) {
  current_ = std::clamp(screen, 0, SCREENS - 1);
  cursor = {};
  clearRows();
}

void SCREEN_TABLE::SC_DEFINE_SCREEN(ListDefinition definition) {
  if (definition.walk.kind == OBJECT_KIND::Relationship) {
    definition.layout = LIST_LAYOUT::Relationships;
  }
  // Only the loaded flag is carried over; the remembered anchor and the current row key fall back
  // to empty.
  current() = {std::move(definition), current().loaded};
  switchTo(current_);
}

void SCREEN_TABLE::clearRows(int first, int count) { std::fill_n(&row(first), count, LIST_ROW{}); }

int SCREEN_TABLE::entriesPerPage() const {
  if (hasTwoColumns()) return LIST_ROWS;
  // 15 / 2 gives 7 entries, which leaves the last row of each column unused.
  return current().layout == LIST_LAYOUT::Relationships ? COLUMN_ROWS / 2 : COLUMN_ROWS;
}

int SCREEN_TABLE::firstRowOf(int entry, Column column) const {
  // Entry 3 starts at row 5 and, by rowsOf, covers rows 5, 6, 20 and 21.
  if (current().layout == LIST_LAYOUT::Relationships) return 2 * entry - 1;
  return column == Column::Right ? entry + COLUMN_ROWS : entry;
}

std::vector<int> SCREEN_TABLE::rowsOf(int entry) const {
  const int first = firstRowOf(entry);
  switch (current().layout) {
    case LIST_LAYOUT::Relationships:
      return {first, first + 1, first + COLUMN_ROWS, first + COLUMN_ROWS + 1};
    case LIST_LAYOUT::Usage: return {first, first + COLUMN_ROWS};
    default: return {first};
  }
}

Anchor SCREEN_TABLE::anchorAt(int entry, Column column) const {
  const int first = firstRowOf(entry, column);
  switch (current().layout) {
    case LIST_LAYOUT::TwoColumns: return {row(first), {}};
    case LIST_LAYOUT::TwoRelations:
      return {row(first), column == Column::Left ? leftRelation : rightRelation};
    default: return {row(first), row(first + COLUMN_ROWS).reference};
  }
}

BYTE_SET SCREEN_TABLE::SC_SET_PAGE_KEYS(BYTE_SET keys, Column column) const {
  const MoreRows& more = column == Column::Left ? cursor.more : cursor.moreOnRight;
  // Both keys are removed first, so one offered for an earlier page cannot linger.
  keys = keys - BYTE_SET{Key::PgUp, Key::PgDn};
  if (more.before) keys.add(Key::PgUp);
  if (more.after) keys.add(Key::PgDn);
  return keys;
}

}  // namespace talmerion::earlier
