#pragma once

#include "base/byte_set.h"
#include "base/key_code.h"
#include "platform/console/display.h"
#include "services/repository_access.h"
#include "services/services.h"

namespace talmerion::structedit {

inline constexpr BYTE_SET PAGING_KEYS{Key::PgUp, Key::PgDn};

// The items of the current entity, one to a row. The link on the first row is kept in
// TOP_LINK_SLOT, so lists of different heights page on from each other.
class ItemList {
 public:
  static constexpr int FIRST_ROW = 8;
  // The list alone, and the list above the item form.
  static constexpr int LAST_ROW = 20;
  static constexpr int LAST_ROW_ABOVE_ITEM_FORM = 14;

  ItemList(Services& services, int lastRow)
      : db_(services.db), forms_(services.forms), lastRow_(lastRow) {}

  // Shows all items if they fit, else a page with the current link as near its middle as can be.
  void LDS_SHOW_ITEM_PAGE();
  // Turns a page for PgUp or PgDn. At either end the list stays as it is.
  void LDS_PAGE_ITEMS(KEY_CODE key);

 private:
  bool findTopOfPage();
  bool findNextPage();
  bool findPreviousPage();
  void showRows(CALL_SITE_NUMBER saveSite, CALL_SITE_NUMBER stepSite);
  void LDS_SHOW_ITEM_ROW(int row);
  void clear() { forms_.FM_CLEAR_AREA({FIRST_ROW, 0, lastRow_, LAST_COLUMN}); }
  int height() const { return lastRow_ - FIRST_ROW + 1; }

  Database& db_;
  Forms& forms_;
  int lastRow_;
};

}  // namespace talmerion::structedit
