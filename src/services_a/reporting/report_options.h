#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/key_code.h"
#include "platform/database/database.h"
#include "schema/reference.h"
#include "services_a/library/conventions.h"
#include "services_a/library/library.h"
#include "services_a/lists/list_pager.h"
#include "services_a/lists/lists.h"
#include "services_a/lists/screen_table.h"
#include "services_a/objects/object_finder.h"

namespace talmerion::earlier {

// The marking list that holds the objects chosen for a report.
inline constexpr int REPORT_MARKS = 1;

// What is to be reported: the marked objects or, when there are none, all that the list offered.
struct REPORT_CHOICE {
  std::vector<Reference> marked;  // in the order of marking; a name stands for its data item
  std::string startName;          // without marks: the list held the names that begin with it
  bool ofOneEntity = false;       // the list held the relationships of one entity

  bool pickedList() const { return !marked.empty(); }
};

// The dialogue in which the user says which objects a report is to cover.
class ReportOptions {
 public:
  ReportOptions(Library& library, Lists& lists) : library_(library), lists_(lists) {}

  // Offers relations, entities, relationships or data item names; the filter and the key prefix
  // are for relations. Nothing when the user abandons the report. The hot keys and the Alt legend
  // are off afterwards.
  //
  // A diagram that was chosen is left as the current member of LDSDIAGS and the owner of ENTITIES
  // and RELNAMES, and an entity whose relationships were listed as the current member of ENTITIES.
  std::optional<REPORT_CHOICE> RG_REPORT_OPTIONS(OBJECT_KIND kind,
                                                 FILTER_CODE filter = FILTER_CODE::None,
                                                 char keyPrefix = NO_PREFIX);

 private:
  bool offer(OBJECT_KIND kind, FILTER_CODE filter, char keyPrefix);
  void showList(ScreenMsg frame, int screen, const Walk& walk,
                FILTER_CODE filter = FILTER_CODE::None);
  bool listDiagrams();
  bool chooseDiagram(Prompt prompt);
  void showDiagramName();
  void returnToChoice();

  bool RG_CHOOSE_ENTITIES();
  bool RG_CHOOSE_RELATIONSHIPS();
  KEY_CODE askForOneEntity();
  bool chooseEntity();
  bool RG_CHECK_ENTITY(std::string_view key);
  void showRelationships(RelationshipsOf owner);

  std::optional<REPORT_CHOICE> RG_MARK_ROWS(FILTER_CODE filter);
  void markChosen(std::string_view key, FILTER_CODE filter);
  Reference RG_CHOSEN_REFERENCE(std::string_view key);
  void RG_TOGGLE_MARK(const Reference& reference, std::string_view key);
  void RG_FLAG_SAME_REFERENCE(const Reference& reference);
  void dropMarks();

  Library& library_;
  Lists& lists_;
  Database& db_ = library_.db;
  SCREEN_TABLE& table_ = lists_.table;
  std::string diagram_;  // the names of those chosen, or empty
  std::string entity_;
};

}  // namespace talmerion::earlier
