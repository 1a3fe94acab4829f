#pragma once

// The data of the selection lists: six screens, of which the current one owns the rows.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_set.h"
#include "schema/reference.h"
#include "services_a/library/conventions.h"
#include "services_a/objects/object_finder.h"

namespace talmerion::earlier {

// Rows are numbered from 1, down the left column and then down the right one.
inline constexpr int COLUMN_ROWS = 15;
inline constexpr int LIST_ROWS = 2 * COLUMN_ROWS;

enum class Column { Left, Right };

// A page is made of entries, one for each object listed and numbered from 1.
enum class LIST_LAYOUT {
  TwoColumns = 0,     // 30 entries of one row
  TwoRelations = 1,   // the fields of two relations, a column for each
  Relationships = 2,  // 7 entries of two lines: the relationship, beside it its master and detail
  Usage = 3,          // 15 entries: a use of a data item name, beside it its entity or relation
};

using LIST_TYPE = OBJECT_KIND;

// Diagrams have no reference, and the names of one data item share theirs.
constexpr bool isKnownByName(LIST_TYPE type) {
  return type == OBJECT_KIND::DataItemName || type == OBJECT_KIND::Diagram;
}

// These have flags, and their names may carry a role.
constexpr bool isFieldOrItem(LIST_TYPE type) {
  return type == OBJECT_KIND::RelationField || type == OBJECT_KIND::EntityItem;
}

enum class FILTER_CODE {
  None = 0,
  LinkedOn = 1,  // relations with a member in RLNTO
  NotLinkedOn = 2,
  NotFinalLevel = 3,  // relations by their normal-form level
  FinalLevel = 4,
  ManyLinks = 5,          // relations with several members in both RLNTO and RLNFROM
  SelfLinksOnce = 6,      // relationships: one of an entity with itself only under its master
  OptimisedRelation = 7,  // fields
};

// The marks of entity rows. Fields use the last two.
inline constexpr char OPERATIONAL_MASTER_MARK = 'O';
inline constexpr char MASTER_MARK = 'M';
inline constexpr char DETAIL_MARK = 'D';

struct LIST_ROW {
  OBJECT_KIND kind = OBJECT_KIND::None;  // an empty row
  Reference reference{};
  std::string name{};
  char key = ' ';  // these three are the flags of entity items and fields
  char optional = ' ';
  char group = ' ';
  char mark = ' ';  // for a relationship, its RESINGLE
  std::string state{};
  bool changed = true;  // to be drawn again

  bool empty() const { return kind == OBJECT_KIND::None; }
};

// What it takes to find a listed object again.
struct Anchor {
  LIST_ROW row;
  Reference owner;  // the row beside it; for two relations side by side, the column's relation
};

// What a screen lists.
struct ListDefinition {
  LIST_LAYOUT layout = LIST_LAYOUT::TwoColumns;
  Walk walk{};  // in a usage list the start name is the data item name
  FILTER_CODE filter = FILTER_CODE::None;
  std::string set{};   // an entity's relationships: RELFROM or RELTO, wherever the walk stands
  Reference entity{};  // the one whose relationships are listed; empty for a whole diagram's
};

struct SCREEN_DESCRIPTOR : ListDefinition {
  bool loaded = false;
  std::optional<Anchor> remembered{};  // the top of the page when the screen was left
  std::string currentRowKey{};
};

// Whether objects precede and follow the page.
struct MoreRows {
  bool before = false;
  bool after = false;
};

struct LIST_CURSOR {
  int rowCount = 0;    // of entries; 0 for two relations, whose rows cannot be chosen
  int currentRow = 0;  // an entry, or 0
  bool highlight = false;
  MoreRows more;
  MoreRows moreOnRight;  // for the right one of two relations
};

class SCREEN_TABLE {
 public:
  static constexpr int SCREENS = 6;

  SCREEN_DESCRIPTOR& current() { return screens_[current_]; }
  const SCREEN_DESCRIPTOR& current() const { return screens_[current_]; }
  const SCREEN_DESCRIPTOR& descriptor(int screen) const { return screens_.at(screen); }
  LIST_ROW& row(int number) { return rows_.at(number - 1); }
  const LIST_ROW& row(int number) const { return rows_.at(number - 1); }

  // Makes a screen current, with empty rows and no cursor.
  void switchTo(int screen);
  // Gives the current screen a new, empty list. Relationships always get their own layout.
  void SC_DEFINE_SCREEN(ListDefinition definition);
  void clearRows(int first = 1, int count = LIST_ROWS);

  // The geometry of the current layout. An entry's own object is in the first of its rows.
  int entriesPerPage() const;
  int firstRowOf(int entry, Column column = Column::Left) const;
  std::vector<int> rowsOf(int entry) const;
  bool hasTwoColumns() const { return current().layout == LIST_LAYOUT::TwoColumns; }
  Anchor anchorAt(int entry, Column column = Column::Left) const;

  // The keys with PgUp and PgDn added or removed, as the list has rows before and after the page.
  [[nodiscard]] BYTE_SET SC_SET_PAGE_KEYS(BYTE_SET keys, Column column = Column::Left) const;

  LIST_CURSOR cursor;
  Reference leftRelation;
  Reference rightRelation;

 private:
  int current_ = 0;
  std::array<SCREEN_DESCRIPTOR, SCREENS> screens_;
  std::array<LIST_ROW, LIST_ROWS> rows_;
};

}  // namespace talmerion::earlier
