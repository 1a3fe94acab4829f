/*
 * Gives the list tests their model builders and a base class that opens lists and reads their
 * pages. The builders turn numbered names into JSON for the model. The base class shows a list
 * through the pager and view, then reads names from the table's rows, not from the screen.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "fixture/earlier_test.h"
#include "services_a/lists/lists.h"
#include "services_a/objects/navigation.h"

namespace talmerion::earlier {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// N001, N002 and so on.
inline Names numbered(const std::string& stem, int first, int last) {
  // A last number below first gives no names, which callers use for a count of zero.
  Names names;
  for (int n = first; n <= last; ++n) names.push_back(stem + rightAligned(n, 3, '0'));
  return names;
}

// A JSON object for each name, separated by commas, in which "@" stands for the name.
inline std::string each(const Names& names, const std::string& pattern = R"({"name": "@"})") {
  // E001 and E002 give {"name": "E001"},{"name": "E002"}; no names give an empty string. Callers
  // add the brackets and any comma before or after.
  std::string json;
  for (const std::string& name : names) {
    if (!json.empty()) json += ',';
    for (const char character : pattern) json += character == '@' ? name : std::string{character};
  }
  return json;
}

class ListsTest : public LibraryTest {
 protected:
  explicit ListsTest(std::string_view model = {}) : LibraryTest(model) {}

  // The qualifier is needed: within the class, the plain name would mean this method itself.
  void enterDiagram(std::string_view name) { found(earlier::enterDiagram(db, name)); }

  void showList(ListDefinition list, int screen = 1) {
    lists.pager.SC_OPEN_SCREEN(screen, std::move(list));
    lists.pager.SC_FILL_FROM_NAME({});
    lists.view.SC_REDRAW_LIST();
  }

  Names page(Column column = Column::Left) const {
    Names names;
    for (int entry = 1; entry <= lists.table.entriesPerPage(); ++entry) {
      const LIST_ROW& listed = lists.table.row(lists.table.firstRowOf(entry, column));
      if (!listed.empty()) names.push_back(listed.name);
    }
    return names;
  }

  // Pages to the end and back, which must show the same pages; returns all that they hold.
  Names pageThrough(Column column = Column::Left) {
    // References, so they follow the cursor while the pager changes it.
    const LIST_CURSOR& cursor = lists.table.cursor;
    const MoreRows& more = column == Column::Left ? cursor.more : cursor.moreOnRight;
    std::vector<Names> pages{page(column)};
    // Expects the first page to be showing; the limit ends a list that never reports its end.
    while (more.after && pages.size() < 20) {
      lists.pager.SC_PAGE_LIST(Direction::Forward, column);
      pages.push_back(page(column));
    }
    Names all;
    for (const Names& names : pages) all.insert(all.end(), names.begin(), names.end());
    // The last page is already showing, so it is dropped before the first step back. The list ends
    // on its first page again.
    for (pages.pop_back(); !pages.empty(); pages.pop_back()) {
      EXPECT_TRUE(more.before);
      lists.pager.SC_PAGE_LIST(Direction::Backward, column);
      EXPECT_EQ(page(column), pages.back());
      EXPECT_TRUE(more.after);
    }
    EXPECT_FALSE(more.before);
    return all;
  }

  Database& db = *database;
  Lists lists{library};
};

}  // namespace talmerion::earlier
