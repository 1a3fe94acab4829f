/*
 * Fills the current list screen a page at a time by walking the database and loading a row for
 * each candidate. The paths differ only in how they place the walker; all end in SC_FILL_PAGE,
 * which expects it to stand on the page's first row. Moves forward go there directly, while moves
 * back and returns to an earlier screen go through fillBackFrom. An anchor taken from a shown row
 * lets the walker find its place again, since other walks may have moved it.
 */
#include "services_a/lists/list_pager.h"

#include <algorithm>

#include "services_a/library/messages.h"
#include "services_a/lists/list_view.h"
#include "services_a/objects/navigation.h"

namespace talmerion::earlier {

void ListPager::SC_OPEN_SCREEN(int screen, ListDefinition list, Opening opening) {
  // This works on the current screen, so it has to come before the switch.
  rememberPage();
  table_.switchTo(screen);
  if (opening == Opening::New) {
    // The fill routines set this again. Until one has run, coming back to the screen restores
    // nothing.
    table_.current().loaded = false;
    table_.SC_DEFINE_SCREEN(std::move(list));
    return;
  }
  messages_.MS_SHOW_MESSAGE(ScreenMsg::Working);
  if (table_.current().loaded) restorePage();
  messages_.MS_SHOW_MESSAGE(ScreenMsg::WorkDone);
}

void ListPager::rememberPage() {
  SCREEN_DESCRIPTOR& list = table_.current();
  // If the first row is empty, no anchor is kept and restorePage() shows the last page instead.
  list.remembered.reset();
  if (list.layout == LIST_LAYOUT::TwoRelations || list.layout == LIST_LAYOUT::Usage) {
    // These two layouts are not remembered; their descriptor is cleared.
    list = {};
  } else if (!table_.row(1).empty()) {
    list.remembered = table_.anchorAt(1);
  }
}

void ListPager::restorePage() {
  const SCREEN_DESCRIPTOR& list = table_.current();
  if (list.remembered) {
    // With no steps back, the page starts at the remembered row itself. The walk back still looks
    // one row further, to learn whether anything comes before it.
    fillBackFrom(*list.remembered, 0, Column::Left);
  } else {
    fillLastPage();
  }
  if (!list.currentRowKey.empty()) view_.SC_LOCATE(list.currentRowKey, false);
}

void ListPager::SC_FILL_FROM_NAME(std::string_view startName) {
  messages_.MS_SHOW_MESSAGE(ScreenMsg::Working);
  table_.current().walk.startName = startName;
  table_.current().loaded = true;
  table_.cursor = {};
  fillFirstPage();
  messages_.MS_SHOW_MESSAGE(ScreenMsg::WorkDone);
}

void ListPager::SC_FILL_RELATIONSHIPS(RelationshipsOf owner, std::string_view startName) {
  ListDefinition list{.walk = {OBJECT_KIND::Relationship}, .set = "RELNAMES"};
  if (owner == RelationshipsOf::Entity) {
    list.walk.order = Order::ByReference;
    list.filter = FILTER_CODE::SelfLinksOnce;
    list.set = "RELFROM";
    list.entity = memberItem(db_, "ENREF", "ENTITIES");
  }
  const std::string name(startName);  // it may be the one that is about to be replaced
  table_.SC_DEFINE_SCREEN(list);
  SC_FILL_FROM_NAME(name);
}

void ListPager::SC_SHOW_TWO_RELATIONS(std::string_view left, std::string_view right) {
  messages_.MS_SHOW_MESSAGE(ScreenMsg::Working);
  table_.SC_DEFINE_SCREEN({.layout = LIST_LAYOUT::TwoRelations,
                           .walk = {OBJECT_KIND::RelationField, NO_PREFIX, Order::ByReference},
                           .set = "RFEORDER"});
  table_.current().loaded = true;
  table_.leftRelation = left;
  table_.rightRelation = right;
  // Both columns share one walker, so the left is filled completely before the right relation is
  // opened. An empty name leaves its column unfilled.
  for (const auto& [column, relation] : {std::pair{Column::Left, left}, {Column::Right, right}}) {
    if (relation.empty()) continue;
    walker_.openRelation(relation);
    fillFirstPage(column);
  }
  if (!right.empty()) messages_.MS_SHOW_MESSAGE(ScreenMsg::WorkDone);
}

void ListPager::SC_SHOW_USAGE(std::string_view set, char keyPrefix) {
  // The set decides both what kind of row is listed and, for "RLNSYN" alone, the filter.
  const LIST_TYPE type = set == "EDISYN" ? OBJECT_KIND::EntityItem : OBJECT_KIND::RelationField;
  table_.SC_DEFINE_SCREEN(
      {.layout = LIST_LAYOUT::Usage,
       .walk = {type, keyPrefix},
       .filter = set == "RLNSYN" ? FILTER_CODE::OptimisedRelation : FILTER_CODE::None,
       .set = std::string(set)});
  SC_FILL_FROM_NAME(ownerItem(db_, "DSNAME", set));
}

void ListPager::SC_PAGE_LIST(Direction direction, Column column) {
  messages_.MS_SHOW_MESSAGE(ScreenMsg::Working);
  // The column counts only where two relations stand side by side.
  if (table_.current().layout != LIST_LAYOUT::TwoRelations) column = Column::Left;
  const int pageSize = table_.entriesPerPage();
  const bool forward = direction == Direction::Forward;
  // Paging forward goes on from the last place on the page, paging back from the first. On a page
  // that is not full, the last place has no row.
  const Anchor anchor = table_.anchorAt(forward ? pageSize : 1, column);

  if (anchor.row.empty() && table_.hasTwoColumns()) {
    // Without a row to go on from, the list starts over.
    forward ? fillFirstPage() : fillLastPage();
  } else if (forward) {
    walker_.returnTo(anchor);
    // The anchor is the last row already shown, so the new page starts with the candidate after
    // it, and there are certainly rows before.
    SC_FILL_PAGE(walker_.SC_NEXT_CANDIDATE(direction), true, column);
  } else {
    fillBackFrom(anchor, pageSize, column);
  }
  if (table_.cursor.highlight) view_.SC_LOCATE(table_.current().currentRowKey, false);
  messages_.MS_SHOW_MESSAGE(ScreenMsg::WorkDone);
}

void ListPager::fillFirstPage(Column column) {
  SC_FILL_PAGE(walker_.enter(Direction::Forward), false, column);
}

void ListPager::fillLastPage() {
  const auto toLast = [this] { return walker_.enter(Direction::Backward); };
  // The last row takes one place itself: with ten entries to a page, nine steps back put it on the
  // tenth.
  fillBackFrom(toLast, table_.entriesPerPage() - 1, Column::Left);
}

void ListPager::fillBackFrom(const Anchor& anchor, int steps, Column column) {
  const auto toAnchor = [&] {
    walker_.returnTo(anchor);
    return true;
  };
  fillBackFrom(toAnchor, steps, column);
}

// Fills the page that starts some steps before a position, or at the top of the list when that is
// nearer. A walk that runs off the list loses its place, so the first one only counts.
void ListPager::fillBackFrom(const Positioning& position, int steps, Column column) {
  // Returns the steps that succeeded, which is less than the limit when the top of the list is
  // reached.
  const auto walkBack = [this](int limit) {
    int taken = 0;
    while (taken < limit && walker_.SC_NEXT_CANDIDATE(Direction::Backward)) ++taken;
    return taken;
  };
  // Nothing to stand on, as in an empty list: the page is cleared and stays empty.
  if (!position()) return SC_FILL_PAGE(false, false, column);
  // The extra step tells whether rows remain above the page. With 9 steps wanted, 10 taken means
  // yes, and the page starts 9 back. If only 4 succeed, it starts 4 back, at the top, with nothing
  // before it.
  const int before = walkBack(steps + 1);
  position();
  // Limited to the steps known to succeed, so this second walk cannot run off the list and the
  // walker keeps its place.
  walkBack(std::min(before, steps));
  SC_FILL_PAGE(true, before > steps, column);
}

void ListPager::SC_FILL_PAGE(bool hasCandidate, bool rowsBefore, Column column) {
  const bool wholePage = table_.current().layout != LIST_LAYOUT::TwoRelations;
  table_.clearRows(table_.firstRowOf(1, column), wholePage ? LIST_ROWS : COLUMN_ROWS);
  int count = 0;
  while (hasCandidate && count < table_.entriesPerPage()) {
    loader_.SC_LOAD_ROW(table_.firstRowOf(++count, column));
    // After a full page this has already moved one row beyond it, so the flag left over says
    // whether more rows follow.
    hasCandidate = walker_.SC_NEXT_CANDIDATE(Direction::Forward);
  }
  LIST_CURSOR& cursor = table_.cursor;
  // Two relations share the screen, so one count cannot describe it and 0 is kept. Each column has
  // its own pair of flags for more rows before and after.
  cursor.rowCount = wholePage ? count : 0;
  (column == Column::Left ? cursor.more : cursor.moreOnRight) = {rowsBefore, hasCandidate};
}

}  // namespace talmerion::earlier
