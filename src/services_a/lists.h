#pragma once

#include "services_a/field_list.h"
#include "services_a/library.h"
#include "services_a/report_options.h"

namespace talmerion::earlier {

// The finder, the selection lists and the report dialogue, wired to a Library for one run.
class Lists {
 public:
  explicit Lists(Library& library)
      : fields(library.db),
        finder(library.db, fields),
        marks(library.errors),
        view(library.screen, library.messages, marks, table),
        pager(library.db, finder, fields, library.messages, view, table),
        selector(library, finder, pager, view, table),
        reportOptions(library, finder, marks, table, view, pager, selector) {}
  Lists(const Lists&) = delete;
  Lists& operator=(const Lists&) = delete;

  FieldList fields;
  ObjectFinder finder;
  MarkingLists marks;
  SCREEN_TABLE table;
  ListView view;
  ListPager pager;
  ListSelector selector;
  ReportOptions reportOptions;
};

}  // namespace talmerion::earlier
