/*
 * Wires the list parts to one Library and opens a list in name order.
 */
#include "services_a/lists/lists.h"

#include <string>

namespace talmerion::earlier {

Lists::Lists(Library& library)
    : fields(library.db),
      finder(library.db, fields),
      checks(library.db, finder, library.errors),
      marks(library.errors),
      view(library.screen, library.messages, marks, table),
      pager(library.db, finder, fields, library.messages, view, table),
      selector(library, finder, pager, view, table) {}

void Lists::showByName(int screen, const Walk& walk, FILTER_CODE filter) {
  // The kind needs a set in name order, since value() has nothing to give without one.
  const std::string set(AC_KIND_SET(walk.kind, Order::ByName).value());
  pager.SC_OPEN_SCREEN(screen, {.walk = walk, .filter = filter, .set = set});
  // Filling works on the current screen, so the screen is opened first.
  pager.SC_FILL_FROM_NAME(walk.startName);
  view.SC_REDRAW_LIST();
}

}  // namespace talmerion::earlier
