/*
 * Asks for a diagram and then for one of its objects, and returns the object once both are
 * accepted. A Selection table holds what differs between entities and relationships, and
 * SelectionForm runs the same loop over either. Each turn edits the text of one field, then
 * leaveField checks it and decides where to go. The diagram check has to succeed before the object
 * check means anything, since it sets the diagram that is searched. The names are remembered as
 * defaults only when the form is completed.
 */
#include "structedit/selection_form.h"

#include "messages/msg.h"
#include "schema/names.h"
#include "schema/values.h"
#include "services/name_field.h"
#include "services/questions.h"
#include "services/repository_access.h"
#include "structedit/selection_checks.h"

namespace talmerion::structedit {
namespace {

// Fields count from 1, and the same numbers index the field table.
constexpr int DIAGRAM_FIELD = 1;
constexpr int OBJECT_FIELD = 2;

// Top row, left column, bottom row, right column. Left and right add up to 79, which centres each
// window on 80 columns.
constexpr Area DIAGRAM_WINDOW{7, 24, 20, 55};
constexpr Area ENTITY_WINDOW{7, 8, 20, 71};
constexpr Area RELATIONSHIP_WINDOW{7, 4, 20, 75};

std::optional<std::string> pickDiagram(PickRequest& list) {
  list.listMembers(DIAGRAM_WINDOW, "LDSDIAGS", "LDNAME", MAX_NAME_LENGTH);
  return list.choose();
}

std::optional<std::string> LDS_PICK_ENTITY_FIELD(PickRequest& list, int field,
                                                 std::string_view diagram) {
  if (field == DIAGRAM_FIELD) return pickDiagram(list);
  list.listMembers(ENTITY_WINDOW, "ENTITIES", "ENNAME", MAX_NAME_LENGTH);
  // Limits the list to the diagram entered in the first field.
  list.GI_ADD_RESTRICTION("LDSDIAGS", diagram);
  return list.choose();
}

// A relationship takes two lines: its master stands beside its name, and its detail below that.
std::optional<std::string> LDS_PICK_RELATIONSHIP_FIELD(PickRequest& list, int field,
                                                       std::string_view diagram) {
  constexpr int LABEL_COLUMN = 33;
  constexpr int LABEL_WIDTH = 6;
  constexpr int ENTITY_COLUMN = 41;
  if (field == DIAGRAM_FIELD) return pickDiagram(list);
  list.listMembers(RELATIONSHIP_WINDOW, "RELNAMES", "RENAME", MAX_NAME_LENGTH);
  list.GI_ADD_RESTRICTION("LDSDIAGS", diagram);
  // The numbers 1 and 2 give the line within an entry. A label fills columns 33 to 38, which
  // leaves two blanks before the entity name at 41.
  list.GI_ADD_COLUMN("{Master}", 1, LABEL_COLUMN, LABEL_WIDTH, false);
  list.GI_ADD_COLUMN(">RELFROM ENNAME", 1, ENTITY_COLUMN, MAX_NAME_LENGTH, false);
  list.GI_ADD_COLUMN("{Detail}", 2, LABEL_COLUMN, LABEL_WIDTH, false);
  list.GI_ADD_COLUMN(">RELTO ENNAME", 2, ENTITY_COLUMN, MAX_NAME_LENGTH, false);
  return list.choose();
}

// All that tells the two selection forms apart.
struct Selection {
  Msg screen;
  FIELD_TABLE fields;
  std::string_view defaultKey;
  BYTE_SET silentKeys;  // leave a refused field without its error
  std::optional<std::string> (*pick)(PickRequest&, int field, std::string_view diagram);
  std::optional<Msg> (*checkDiagram)(Database&, std::string_view diagram);
  std::optional<Msg> (*checkObject)(Database&, Chosen&);
};

constexpr Selection ENTITY_SELECTION{
    .screen = Msg::EntitySelection,
    .fields = FM_BUILD_FIELD_TABLE("02,04", "29,29", "30,30", "01,01"),
    .defaultKey = LAST_ENTITY,
    .silentKeys = {Key::Up},
    .pick = LDS_PICK_ENTITY_FIELD,
    .checkDiagram = LDS_CHECK_DIAGRAM,
    .checkObject = LDS_CHECK_ENTITY};

// Every key back to the previous field is silent here, while the entity form has only Up.
constexpr Selection RELATIONSHIP_SELECTION{
    .screen = Msg::RelationshipSelection,
    .fields = FM_BUILD_FIELD_TABLE("02,04", "32,32", "30,30", "01,01"),
    .defaultKey = LAST_RELATIONSHIP,
    .silentKeys = PREVIOUS_FIELD_KEYS,
    .pick = LDS_PICK_RELATIONSHIP_FIELD,
    .checkDiagram = LDS_CHECK_REL_DIAGRAM,
    .checkObject = LDS_CHECK_RELATIONSHIP};

class SelectionForm {
 public:
  SelectionForm(Services& services, const Selection& table)
      : services_(services), db_(services.db), forms_(services.forms), table_(table) {}

  std::optional<Chosen> run();

 private:
  void offerDefaults();
  bool leaveField(KEY_CODE key);
  std::optional<std::string> pickName();

  // Gives a reference, so that input changes the diagram or object name in place.
  std::string& text(int field) { return field == DIAGRAM_FIELD ? diagram_ : object_.name; }
  void show(int field) { forms_.showField(table_.fields[field], text(field)); }

  Services& services_;
  Database& db_;
  Forms& forms_;
  const Selection& table_;
  int field_ = DIAGRAM_FIELD;
  std::string diagram_;
  Chosen object_;
};

std::optional<Chosen> SelectionForm::run() {
  offerDefaults();
  forms_.state().keys = PICK_FORM_KEYS;
  forms_.FM_SHOW_MESSAGE(table_.screen);
  show(DIAGRAM_FIELD);
  show(OBJECT_FIELD);

  const auto pick = [this] { return pickName(); };
  for (;;) {
    // Built anew each turn because field_ may have changed.
    const NameField input{table_.fields[field_], table_.screen, forms_.state().keys, pick};
    const KEY_CODE key = inputName(forms_, input, text(field_));
    // Leaves before the defaults are written, so the remembered names stay as they were.
    if (key == Key::Esc) return std::nullopt;
    if (leaveField(key)) break;
  }
  CO_SETDEFAULT(db_, diagram_, LAST_DIAGRAM);
  // By now the object check has replaced a typed reference with the name.
  CO_SETDEFAULT(db_, object_.name, table_.defaultKey);
  return object_;
}

// What is remembered may have gone since; then its field starts empty.
void SelectionForm::offerDefaults() {
  diagram_ = Name(CO_GETDEFAULT(db_, LAST_DIAGRAM)).str();
  // Comes first because it opens the diagram in which the object is looked up; without a valid
  // diagram the object field stays empty as well.
  if (table_.checkDiagram(db_, diagram_)) {
    diagram_.clear();
    return;
  }
  object_.name = Name(CO_GETDEFAULT(db_, table_.defaultKey)).str();
  if (table_.checkObject(db_, object_)) object_.name.clear();
}

// Checks the field and moves as the key says; true when that completes the form.
bool SelectionForm::leaveField(KEY_CODE key) {
  const std::optional<Msg> error = field_ == DIAGRAM_FIELD ? table_.checkDiagram(db_, diagram_)
                                                           : table_.checkObject(db_, object_);
  // A silent key must also be a previous-field key; otherwise a refused object would get as far as
  // completing the form.
  if (error && !table_.silentKeys.contains(key)) {
    forms_.FM_ERROR_MESSAGE(*error);
    return false;
  }
  if (PREVIOUS_FIELD_KEYS.contains(key)) {
    show(field_);  // a reference has become its name
    field_ = DIAGRAM_FIELD;
    return false;
  }
  if (field_ == OBJECT_FIELD) return true;
  field_ = OBJECT_FIELD;
  // F9 on the diagram field checks the object at once, so two good defaults are accepted with one
  // key. The second call sees the object field and cannot recurse again. If the object is refused,
  // the form stays on that field.
  return key == Key::F9 && leaveField(key);
}

std::optional<std::string> SelectionForm::pickName() {
  PickRequest list = services_.pickLists.GI_NEW_REQUEST();
  // Has to stay in scope until the choice is made.
  const PassingLegend legend = services_.passingLegend(Msg::NameListKeys);
  return table_.pick(list, field_, diagram_);
}

}  // namespace

std::optional<Chosen> LDS_SELECT_ENTITY(Services& services) {
  return SelectionForm(services, ENTITY_SELECTION).run();
}

std::optional<Chosen> LDS_SELECT_RELATIONSHIP(Services& services) {
  return SelectionForm(services, RELATIONSHIP_SELECTION).run();
}

}  // namespace talmerion::structedit
