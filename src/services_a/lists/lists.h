#pragma once

#include "services_a/library/library.h"
#include "services_a/lists/list_pager.h"
#include "services_a/lists/list_selector.h"
#include "services_a/lists/list_view.h"
#include "services_a/lists/marking_lists.h"
#include "services_a/lists/screen_table.h"
#include "services_a/objects/choice_checks.h"
#include "services_a/objects/field_list.h"
#include "services_a/objects/object_finder.h"

namespace talmerion::earlier {

// The screens on which the programs show their lists.
inline constexpr int DIAGRAM_SCREEN = 0;
inline constexpr int OBJECT_SCREEN = 1;
inline constexpr int RELATIONSHIP_SCREEN = 2;

// The finder and the selection lists, wired to a Library for one run.
class Lists {
 public:
  explicit Lists(Library& library);
  Lists(const Lists&) = delete;
  Lists& operator=(const Lists&) = delete;

  // Makes the screen current and draws the first page of a new list of objects in name order.
  void showByName(int screen, const Walk& walk, FILTER_CODE filter = FILTER_CODE::None);

  FieldList fields;
  ObjectFinder finder;
  ChoiceChecks checks;
  MarkingLists marks;
  SCREEN_TABLE table;
  ListView view;
  ListPager pager;
  ListSelector selector;
};

}  // namespace talmerion::earlier
