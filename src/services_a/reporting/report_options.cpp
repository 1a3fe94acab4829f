/*
 * Lets the user choose what a report covers, and returns the marked references or nothing when the
 * user backs out. Relations and data item names are listed at once, while entities and
 * relationships need a diagram first, and relationships can be narrowed to one entity. A loop then
 * sets and removes marks until End. Lookups move the database's current members, so diagram_ and
 * entity_ keep the chosen names and returnToChoice() restores the position from them.
 */
#include "services_a/reporting/report_options.h"

#include "services_a/lists/relation_filters.h"
#include "services_a/objects/navigation.h"

namespace talmerion::earlier {
namespace {

using enum OBJECT_KIND;

constexpr int DIAGRAM_ROW = 1;
constexpr int ENTITY_ROW = 2;
constexpr int REFERENCE_COLUMN = 25;
// A reference of up to five digits fills columns 25 to 29, which leaves a gap before the name.
// Diagram and entity names line up in this column.
constexpr int NAME_COLUMN = 32;

}  // namespace

std::optional<REPORT_CHOICE> ReportOptions::RG_REPORT_OPTIONS(OBJECT_KIND kind, FILTER_CODE filter,
                                                              char keyPrefix) {
  library_.video.DS_CURSOR(Cursor::Off);
  lists_.marks.GR_CLEAR_SELECTION(REPORT_MARKS, MarkOrder::AsMarked);
  // Both names also serve as flags: a filled diagram_ turns on the diagram test in markChosen(),
  // and a filled entity_ marks the choice as narrowed to one entity.
  diagram_.clear();
  entity_.clear();

  std::optional<REPORT_CHOICE> choice;
  if (offer(kind, filter, keyPrefix)) choice = RG_MARK_ROWS(filter);
  // Marking may have moved the current members, so the chosen diagram and entity are made current
  // again before the caller goes on. Without a diagram this does nothing.
  if (choice) returnToChoice();
  library_.switchOffHotKeysAndLegend();
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::ChoiceOver);
  return choice;
}

// Shows the list in which objects are marked. False when the user leaves, or it is empty.
bool ReportOptions::offer(OBJECT_KIND kind, FILTER_CODE filter, char keyPrefix) {
  // Entities and relationships test for empty lists on their own way, so the row count below
  // concerns the other kinds.
  if (kind == Entity) return RG_CHOOSE_ENTITIES();
  if (kind == Relationship) return RG_CHOOSE_RELATIONSHIPS();
  if (kind == Relation) {
    showList(ScreenMsg::RelationList, OBJECT_SCREEN, {Relation, keyPrefix}, filter);
  } else {
    showList(ScreenMsg::DataItemNameList, OBJECT_SCREEN, {DataItemName});
  }
  if (table_.cursor.rowCount > 0) return true;
  library_.ask(Prompt::NothingToReport);
  return false;
}

void ReportOptions::showList(ScreenMsg frame, int screen, const Walk& walk, FILTER_CODE filter) {
  library_.messages.MS_SHOW_MESSAGE(frame);
  lists_.showByName(screen, walk, filter);
}

bool ReportOptions::listDiagrams() {
  showList(ScreenMsg::DiagramList, DIAGRAM_SCREEN, {Diagram});
  if (table_.cursor.rowCount == 0) library_.errors.ER_SHOW_ERROR(Error::NoDiagrams);
  return table_.cursor.rowCount > 0;
}

// Makes the user's diagram the current member of LDSDIAGS. False for Esc.
bool ReportOptions::chooseDiagram(Prompt prompt) {
  while (true) {
    const auto [key, name] = lists_.selector.GR_SELECT_FROM_LIST(prompt);
    library_.messages.MS_SHOW_MESSAGE(ScreenMsg::ClearTypedName);
    if (key == Key::Esc) return false;
    if (found(db_.DML_FIND_BY_KEY("LDSDIAGS", name))) break;
    library_.errors.ER_SHOW_ERROR(Error::NotAvailable);
  }
  // The name is taken from the record found, and returnToChoice() then makes this diagram the
  // owner of ENTITIES and RELNAMES, on which the next lists depend.
  diagram_ = memberItem(db_, "LDNAME", "LDSDIAGS");
  returnToChoice();
  return true;
}

void ReportOptions::showDiagramName() {
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::ChosenDiagram);
  library_.write(DIAGRAM_ROW, NAME_COLUMN, Slot::Report, diagram_);
}

// A reference is looked up over all diagrams, and so can leave another one current.
void ReportOptions::returnToChoice() {
  if (diagram_.empty()) return;
  // A diagram without entities is accepted here. The diagram has to come first, because the
  // entity's name is searched for among the entities of the current owner.
  found(enterDiagram(db_, diagram_));
  if (!entity_.empty()) required(lists_.finder.find(Entity, NO_PREFIX, Order::ByName, entity_));
}

bool ReportOptions::RG_CHOOSE_ENTITIES() {
  if (!listDiagrams()) return false;
  do {
    if (!chooseDiagram(Prompt::DiagramOfEntities)) return false;
  } while (!lists_.checks.diagramHasEntities());
  showDiagramName();
  showList(ScreenMsg::EntityList, OBJECT_SCREEN, {Entity});
  return true;
}

// Esc goes back one question at a time: from the entity list or the question about one entity to
// the diagrams, and from the diagrams out of the choice.
bool ReportOptions::RG_CHOOSE_RELATIONSHIPS() {
  if (!listDiagrams()) return false;
  while (chooseDiagram(Prompt::DiagramOfRelationships)) {
    const KEY_CODE answer = askForOneEntity();
    if (answer == Key::Esc) continue;
    if (answer != 'Y') {
      if (!lists_.checks.diagramHasRelationships()) continue;
      showDiagramName();
      showRelationships(RelationshipsOf::Diagram);
      return true;
    }
    if (!lists_.checks.diagramHasEntities()) continue;
    showDiagramName();
    if (chooseEntity()) {
      showRelationships(RelationshipsOf::Entity);
      return true;
    }
    // The entity list has taken the place of the diagrams, so they are listed again. The turns
    // that end earlier have shown no other list.
    listDiagrams();
  }
  return false;
}

KEY_CODE ReportOptions::askForOneEntity() {
  library_.messages.MS_SHOW_MESSAGE(Legend::HelpOnly);
  return library_.ask(Prompt::OneEntityOnly, table_.SC_SET_PAGE_KEYS({Key::Esc, 'N', 'Y'}));
}

// Makes an entity with relationships the current member of ENTITIES. False for Esc.
bool ReportOptions::chooseEntity() {
  showList(ScreenMsg::EntityList, OBJECT_SCREEN, {Entity});
  while (true) {
    const auto [key, name] = lists_.selector.GR_SELECT_FROM_LIST(Prompt::EntityOfRelationships);
    library_.messages.MS_SHOW_MESSAGE(ScreenMsg::ClearTypedName);
    if (key == Key::Esc) return false;
    if (!RG_CHECK_ENTITY(name)) continue;
    // One member in either set is enough. The entity's name is stored only after this test, so a
    // refused entity does not narrow the choice.
    if (findFirstOwned(db_, "RELFROM", "ENTITIES") || findFirstOwned(db_, "RELTO", "ENTITIES")) {
      entity_ = memberItem(db_, "ENNAME", "ENTITIES");
      return true;
    }
    library_.errors.ER_SHOW_ERROR(Error::EntityWithoutRelationships);
  }
}

// A reference number can belong to an entity of another diagram, so it is not enough that the
// entity exists.
bool ReportOptions::RG_CHECK_ENTITY(std::string_view key) {
  return lists_.checks.exists(Entity, key) && lists_.checks.isOnDiagram("ENTITIES", diagram_);
}

void ReportOptions::showRelationships(RelationshipsOf owner) {
  // The entity must still be the current member of ENTITIES, since its reference is read from
  // there.
  if (owner == RelationshipsOf::Entity) {
    library_.messages.MS_SHOW_MESSAGE(ScreenMsg::ChosenEntity);
    library_.write(ENTITY_ROW, REFERENCE_COLUMN, Slot::Report,
                   memberItem(db_, "ENREF", "ENTITIES"));
    library_.write(ENTITY_ROW, NAME_COLUMN, Slot::Report, entity_);
  }
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::RelationshipList);
  lists_.pager.SC_OPEN_SCREEN(RELATIONSHIP_SCREEN, {.walk = {Relationship}});
  lists_.pager.SC_FILL_RELATIONSHIPS(owner, {});
  lists_.view.SC_REDRAW_LIST();
}

std::optional<REPORT_CHOICE> ReportOptions::RG_MARK_ROWS(FILTER_CODE filter) {
  lists_.marks.GR_SHOW_SELECTION(REPORT_MARKS);
  while (true) {
    const auto [key, name] =
        lists_.selector.GR_SELECT_FROM_LIST(Prompt::MarkForReport, ExtraKeys::End);
    // Read anew on each turn, because the branches below change the marks.
    const std::span<const Reference> marked = lists_.marks.entries(REPORT_MARKS);
    if (key == Key::End) {
      // Without marks, the start name of the list is returned instead. A list started at "CU"
      // gives no references and "CU"; with two marks it gives those two and an empty name.
      return REPORT_CHOICE{{marked.begin(), marked.end()},
                           marked.empty() ? table_.current().walk.startName : "",
                           !entity_.empty()};
    }
    if (key == Key::Enter) {
      markChosen(name, filter);
    } else if (marked.empty()) {
      return std::nullopt;
    } else {
      // With marks set, Esc only removes them and the loop goes on; the next Esc, with none left,
      // ends it.
      dropMarks();
    }
  }
}

void ReportOptions::markChosen(std::string_view key, FILTER_CODE filter) {
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::ClearTypedName);
  const Reference reference = RG_CHOSEN_REFERENCE(key);
  if (!diagram_.empty()) {
    const OBJECT_KIND kind = table_.current().walk.kind;
    // Finding the object by reference also makes it current in its name set, ENTITIES or RELNAMES,
    // which is the set tested next. If it lies outside the chosen diagram, no mark is set and the
    // position is restored.
    required(lists_.finder.find(kind, NO_PREFIX, Order::ByReference, reference));
    if (!lists_.checks.isOnDiagram(AC_KIND_SET(kind, Order::ByName).value(), diagram_)) {
      return returnToChoice();
    }
  }
  // The check applies only when a mark is about to be set, so an existing mark can be removed
  // without it.
  if (!lists_.marks.GR_FIND_REFERENCE(REPORT_MARKS, reference)) {
    if (const std::optional<Error> refusal = RV_CHECK_RELATION(db_, filter, reference)) {
      return library_.errors.ER_SHOW_ERROR(*refusal);
    }
  }
  RG_TOGGLE_MARK(reference, key);
}

Reference ReportOptions::RG_CHOSEN_REFERENCE(std::string_view key) {
  if (const std::optional<Reference> reference = CO_CHECK_REFERENCE(key)) return *reference;
  const Walk& walk = table_.current().walk;
  required(lists_.finder.AC_FIND_OBJECT(walk.kind, walk.keyPrefix, key));
  // Data item names have no reference set, and value() would throw for them. Finding a name also
  // makes its data item current in DIREFS, so the reference is read there, and two names of one
  // data item give the same reference.
  const std::string_view set =
      AC_KIND_SET(walk.kind == DataItemName ? DataItem : walk.kind, Order::ByReference).value();
  return memberItem(db_, CO_REF_ITEM_OF(set), set);
}

// The cursor goes by the key that was chosen, which tells the names of one data item apart.
void ReportOptions::RG_TOGGLE_MARK(const Reference& reference, std::string_view key) {
  lists_.marks.GR_TOGGLE_REFERENCE(REPORT_MARKS, reference);
  // Several rows can show names of the same data item, so all of them change their mark together.
  // In the other lists, redrawing by the reference is enough.
  if (table_.current().walk.kind == DataItemName) {
    RG_FLAG_SAME_REFERENCE(reference);
    lists_.view.SC_REDRAW_LIST();
  } else {
    lists_.view.SC_REDRAW_REFERENCE(reference);
  }
  lists_.view.SC_LOCATE(std::string(key), true);
}

void ReportOptions::RG_FLAG_SAME_REFERENCE(const Reference& reference) {
  // The search goes on after a match, because more than one row can hold the reference.
  for (int row = 1; row <= LIST_ROWS; ++row) {
    if (table_.row(row).reference == reference) table_.row(row).changed = true;
  }
}

void ReportOptions::dropMarks() {
  // The rows are flagged before the selection is cleared, since afterwards the marked references
  // could no longer be read from it.
  for (const Reference& reference : lists_.marks.entries(REPORT_MARKS))
    RG_FLAG_SAME_REFERENCE(reference);
  lists_.marks.GR_CLEAR_SELECTION(REPORT_MARKS, MarkOrder::AsMarked);
  lists_.view.SC_REDRAW_LIST();
}

}  // namespace talmerion::earlier
