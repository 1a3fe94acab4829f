/*
 * Shows a page of the current entity's links by walking EDIORDER from the link chosen for the
 * first row. A search makes that link the run unit; showRows then saves it in TOP_LINK_SLOT and
 * writes rows until the area or the set ends. Paging starts from the saved slot, not from the
 * current link, so it does nothing until a page has filled the slot.
 */
#include "structedit/item_list.h"

#include "base/text.h"
#include "schema/names.h"
#include "services/repository_access.h"
#include "services/windows.h"
#include "structedit/currency.h"
#include "structedit/links.h"

namespace talmerion::structedit {
namespace {

constexpr int MARKS_COLUMN = 6;
constexpr int NAME_COLUMN = 12;
constexpr int COMMENT_COLUMN = 43;

// Key, group and optional, as in "K(1)O".
std::string marksOf(const EDIXR& link) {
  std::string marks = link.EDKEY == YES ? "K" : " ";
  // The three blanks stand in for a group such as "(1)", so that the O stays in one column.
  marks += link.EDCOMP == NO_GROUP ? std::string("   ") : std::string{'(', link.EDCOMP, ')'};
  if (link.EDOPTNL == YES) marks += 'O';
  return marks;
}

}  // namespace

void ItemList::LDS_SHOW_ITEM_PAGE() {
  if (findTopOfPage()) {
    showRows(39, 40);
  } else {
    clear();
    DBCHECKX(db_.DML_CLEAR_SLOT(TOP_LINK_SLOT), OK, 41);
  }
}

void ItemList::LDS_PAGE_ITEMS(KEY_CODE key) {
  if (!found(db_.DML_TEST_SLOT(TOP_LINK_SLOT), 26)) return;
  DBCHECKX(db_.DML_MEMBER_FROM_SLOT("EDIORDER", TOP_LINK_SLOT), OK, 27);
  if (key == Key::PgDn ? findNextPage() : findPreviousPage()) showRows(31, 32);
}

// The three searches make the link for the first row the run unit; false when there is none.
bool ItemList::findTopOfPage() {
  if (DBCHECKX(db_.DML_COUNT_MEMBERS("EDIORDER"), OK, 33) <= height()) {
    return found(db_.DML_FIND_FIRST("EDIORDER"), 34);
  }
  bool onLink =
      found(db_.DML_FIND_CURRENT("EDIORDER"), 35) || found(db_.DML_FIND_LAST("EDIORDER"), 36);
  // Steps back from the current link by half the list: with a last row of 20 the middle is row 14,
  // so six steps. Running out of links on the way means the page starts at the first link.
  for (int row = (FIRST_ROW + lastRow_) / 2; onLink && row > FIRST_ROW; --row) {
    onLink = found(db_.DML_FIND_PRIOR("EDIORDER"), 37);
  }
  return onLink || found(db_.DML_FIND_FIRST("EDIORDER"), 38);
}

bool ItemList::findNextPage() {
  // Needs a whole page of steps: with 13 rows, a page topped by link 1 turns only if link 14
  // exists.
  for (int steps = 0; steps < height(); ++steps) {
    if (!found(db_.DML_FIND_NEXT("EDIORDER"), 28)) return false;
  }
  return true;
}

bool ItemList::findPreviousPage() {
  for (int steps = 0; steps < height(); ++steps) {
    if (!found(db_.DML_FIND_PRIOR("EDIORDER"), 29)) {
      // A short step back still turns to the first link; no step at all means that link was
      // already on top.
      return steps > 0 && found(db_.DML_FIND_FIRST("EDIORDER"), 30);
    }
  }
  return true;
}

// The run unit is the link for the first row.
void ItemList::showRows(CALL_SITE_NUMBER saveSite, CALL_SITE_NUMBER stepSite) {
  DBCHECKX(db_.DML_SAVE_RUN_UNIT(TOP_LINK_SLOT), OK, saveSite);
  clear();
  for (int row = FIRST_ROW; row <= lastRow_; ++row) {
    LDS_SHOW_ITEM_ROW(row);
    if (!found(db_.DML_FIND_NEXT("EDIORDER"), stepSite)) break;
  }
}

void ItemList::LDS_SHOW_ITEM_ROW(int row) {
  // This leaves the name as the run unit, so the caller steps on through EDIORDER.
  const auto [name, link] = readEntityItem(db_, 23, 1);
  const Attribute plain = forms_.state().background;
  forms_.FM_WRITE_TEXT(row, 0, forms_.state().text, link.EDREF);
  forms_.FM_WRITE_TEXT(row, MARKS_COLUMN, plain, marksOf(link));
  forms_.FM_WRITE_TEXT(
      row, NAME_COLUMN, plain,
      cutTo(nameWithRoleUnspaced(name, link.EDROLE), COMMENT_COLUMN - NAME_COLUMN));
  forms_.FM_WRITE_TEXT(row, COMMENT_COLUMN, plain,
                       cutWithMark(link.comment, SCREEN_COLUMNS - COMMENT_COLUMN));
}

}  // namespace talmerion::structedit
