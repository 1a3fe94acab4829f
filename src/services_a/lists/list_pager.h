#pragma once

#include <functional>
#include <string_view>

#include "platform/database/database.h"
#include "services_a/lists/list_walker.h"
#include "services_a/lists/row_loader.h"
#include "services_a/lists/screen_table.h"
#include "services_a/objects/field_list.h"
#include "services_a/objects/object_finder.h"

namespace talmerion::earlier {

class ListView;
class Messages;

enum class Opening { New = 0, Restore = 1 };
enum class RelationshipsOf { Diagram = 0, Entity = 1 };

// Fills the current screen's rows with one page of its list. It reads only what the page needs,
// and leaves the drawing to ListView::SC_REDRAW_LIST.
class ListPager {
 public:
  ListPager(Database& db, ObjectFinder& finder, FieldList& fields, Messages& messages,
            ListView& view, SCREEN_TABLE& table)
      : db_(db),
        messages_(messages),
        view_(view),
        table_(table),
        walker_(db, finder, fields, table),
        loader_(db, fields, table) {}

  // Makes a screen current: with the list as a new, empty one, or with the page and the current
  // row that it had when it was left. Two relations and a usage list cannot be restored.
  void SC_OPEN_SCREEN(int screen, ListDefinition list, Opening opening = Opening::New);

  // The first page of the objects whose name begins with the start name.
  void SC_FILL_FROM_NAME(std::string_view startName);

  // These three define the current screen and fill its first page.
  // The relationships of the owner of RELNAMES by name, or those of the current entity.
  void SC_FILL_RELATIONSHIPS(RelationshipsOf owner, std::string_view startName);
  // The fields of two relations, given by reference. An empty one leaves its column empty.
  void SC_SHOW_TWO_RELATIONS(std::string_view left, std::string_view right);
  // The uses of the name that owns EDISYN, RAWSYN or RLNSYN, from that set's current member on.
  void SC_SHOW_USAGE(std::string_view set, char keyPrefix);

  // The next or the previous page, for which the list must have rows. Only two relations side by
  // side are paged by column.
  void SC_PAGE_LIST(Direction direction, Column column = Column::Left);

 private:
  using Positioning = std::function<bool()>;

  void rememberPage();
  void restorePage();
  void fillFirstPage(Column column = Column::Left);
  void fillLastPage();
  void fillBackFrom(const Positioning& position, int steps, Column column);
  void fillBackFrom(const Anchor& anchor, int steps, Column column);
  void SC_FILL_PAGE(bool hasCandidate, bool rowsBefore, Column column);

  Database& db_;
  Messages& messages_;
  ListView& view_;
  SCREEN_TABLE& table_;
  ListWalker walker_;
  RowLoader loader_;
};

}  // namespace talmerion::earlier
