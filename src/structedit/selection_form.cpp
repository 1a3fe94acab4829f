#include "structedit/selection_form.h"

#include <span>

#include "messages/msg.h"
#include "schema/names.h"
#include "schema/values.h"
#include "services/name_field.h"
#include "structedit/list_legend.h"

namespace talmerion::structedit {
namespace {

constexpr int DIAGRAM_FIELD = 1;
constexpr int OBJECT_FIELD = 2;
constexpr std::string_view DIAGRAM_DEFAULT = "ADLDS";

struct ListColumn {
  std::string_view specification;
  int line = 1;
  int column = 1;
  int width = MAX_NAME_LENGTH;
};

// The first column is the one that a list gives back.
struct ListLayout {
  Area window;
  std::span<const ListColumn> columns;
};

constexpr ListColumn DIAGRAM_COLUMNS[]{{"LDNAME"}};
constexpr ListColumn ENTITY_COLUMNS[]{{"ENNAME"}};
constexpr ListColumn RELATIONSHIP_COLUMNS[]{{"RENAME"},
                                            {"{Master}", 1, 33, 6},
                                            {">RELFROM ENNAME", 1, 41},
                                            {"{Detail}", 2, 33, 6},
                                            {">RELTO ENNAME", 2, 41}};
constexpr ListLayout DIAGRAM_LIST{{7, 24, 20, 55}, DIAGRAM_COLUMNS};

// All that tells the two selection forms apart.
struct Selection {
  ObjectKind kind;
  Msg screen;
  FIELD_TABLE fields;
  std::string_view defaultKey;
  ListLayout list;
  BYTE_SET silentKeys;  // leave a refused field without its error
  Msg noSuchObject;
  Msg onAnotherDiagram;
  CALL_SITE_NUMBER firstSite;  // the checks are numbered on from here
};

constexpr Selection ENTITY_SELECTION{
    .kind = ENTITY_KIND,
    .screen = Msg::EntitySelection,
    .fields = FM_BUILD_FIELD_TABLE("02,04", "29,29", "30,30", "01,01"),
    .defaultKey = "ADENT",
    .list = {{7, 8, 20, 71}, ENTITY_COLUMNS},
    .silentKeys = {Key::Up},
    .noSuchObject = Msg::NoSuchEntity,
    .onAnotherDiagram = Msg::EntityOnAnotherDiagram,
    .firstSite = 4};

constexpr Selection RELATIONSHIP_SELECTION{
    .kind = RELATIONSHIP_KIND,
    .screen = Msg::RelationshipSelection,
    .fields = FM_BUILD_FIELD_TABLE("02,04", "32,32", "30,30", "01,01"),
    .defaultKey = "ADREL",
    .list = {{7, 4, 20, 75}, RELATIONSHIP_COLUMNS},
    .silentKeys = PREVIOUS_FIELD_KEYS,
    .noSuchObject = Msg::NoSuchRelationship,
    .onAnotherDiagram = Msg::RelationshipOnAnotherDiagram,
    .firstSite = 98};

class SelectionForm {
 public:
  SelectionForm(Services& services, const Selection& table)
      : services_(services), db_(services.db), forms_(services.forms), table_(table) {}

  std::optional<Chosen> run();

 private:
  void offerDefaults();
  bool leaveField(KEY_CODE key);
  std::optional<std::string> LDS_PICK_FIELD();

  // The checks give the error, if there is one.
  std::optional<Msg> LDS_CHECK_DIAGRAM();
  std::optional<Msg> LDS_CHECK_OBJECT();
  std::optional<Msg> findByReference(const Reference& reference);
  std::optional<Msg> findByName();
  void openDiagram(CALL_SITE_NUMBER site);

  std::string& text(int field) { return field == DIAGRAM_FIELD ? diagram_ : object_.name; }
  void show(int field) { forms_.showField(table_.fields[field], text(field)); }
  CALL_SITE_NUMBER site(int offset) const { return table_.firstSite + offset; }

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
  forms_.state().keys = COMMON_FORM_KEYS | BYTE_SET{Key::F2};
  forms_.FM_SHOW_MESSAGE(table_.screen);
  show(DIAGRAM_FIELD);
  show(OBJECT_FIELD);

  const auto pick = [this] { return LDS_PICK_FIELD(); };
  for (;;) {
    const NameField input{table_.fields[field_], table_.screen, forms_.state().keys, pick};
    const KEY_CODE key = inputName(forms_, input, text(field_));
    if (key == Key::Esc) return std::nullopt;
    if (leaveField(key)) break;
  }
  CO_SETDEFAULT(db_, diagram_, DIAGRAM_DEFAULT);
  CO_SETDEFAULT(db_, object_.name, table_.defaultKey);
  return object_;
}

// What is remembered may have gone since; then its field starts empty.
void SelectionForm::offerDefaults() {
  diagram_ = Name(CO_GETDEFAULT(db_, DIAGRAM_DEFAULT)).str();
  if (LDS_CHECK_DIAGRAM()) {
    diagram_.clear();
    return;
  }
  object_.name = Name(CO_GETDEFAULT(db_, table_.defaultKey)).str();
  if (LDS_CHECK_OBJECT()) object_.name.clear();
}

// Checks the field and moves as the key says; true when that completes the form.
bool SelectionForm::leaveField(KEY_CODE key) {
  const std::optional<Msg> error =
      field_ == DIAGRAM_FIELD ? LDS_CHECK_DIAGRAM() : LDS_CHECK_OBJECT();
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
  return key == Key::F9 && leaveField(key);
}

std::optional<std::string> SelectionForm::LDS_PICK_FIELD() {
  const bool ofObjects = field_ == OBJECT_FIELD;
  const ListLayout& list = ofObjects ? table_.list : DIAGRAM_LIST;
  PickRequest request = services_.pickLists.GI_NEW_REQUEST();
  request.GI_SET_WINDOW(list.window);
  request.GI_INIT_REQUEST(PICK_MODE::Records, ofObjects ? table_.kind.nameSet : "LDSDIAGS");
  if (ofObjects) request.GI_ADD_RESTRICTION("LDSDIAGS", diagram_);
  for (const ListColumn& column : list.columns) {
    request.GI_ADD_COLUMN(column.specification, column.line, column.column, column.width,
                          &column == &list.columns.front());
  }
  const ListLegend legend(services_, Msg::NameListKeys);
  return request.choose();
}

std::optional<Msg> SelectionForm::LDS_CHECK_DIAGRAM() {
  if (diagram_.empty()) return Msg::FieldMandatory;
  if (!found(db_.DML_FIND_BY_KEY("LDSDIAGS", diagram_), site(0))) return Msg::NoSuchDiagram;
  DBCHECKX(db_.DML_SAVE_RUN_UNIT(DIAGRAM_SLOT), OK, site(1));
  openDiagram(site(2));
  return std::nullopt;
}

std::optional<Msg> SelectionForm::LDS_CHECK_OBJECT() {
  if (object_.name.empty()) return Msg::FieldMandatory;
  const std::optional<Reference> reference = CO_CHECK_REFERENCE(object_.name);
  return reference ? findByReference(*reference) : findByName();
}

std::optional<Msg> SelectionForm::findByReference(const Reference& reference) {
  const ObjectKind& kind = table_.kind;
  if (!found(db_.DML_FIND_BY_KEY(kind.referenceSet, reference), site(3))) {
    return table_.noSuchObject;
  }
  DBCHECKX(db_.DML_SAVE_MEMBER("LDSDIAGS", DIAGRAM_SLOT), OK, site(4));
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER(pairOf(kind.nameSet, kind.referenceSet)), OK, site(5));
  if (!found(db_.DML_TEST_SLOT_OWNER(DIAGRAM_SLOT), site(6))) {
    openDiagram(site(7));
    return table_.onAnotherDiagram;
  }
  object_ = {DBCHECKX(db_.DML_GET_MEMBER_ITEM(pairOf(kind.nameItem, kind.nameSet)), OK, site(8)),
             reference};
  DBCHECKX(db_.DML_SAVE_MEMBER(kind.nameSet, kind.slot), OK, site(9));
  return std::nullopt;
}

std::optional<Msg> SelectionForm::findByName() {
  const ObjectKind& kind = table_.kind;
  if (!found(db_.DML_FIND_BY_KEY(kind.nameSet, object_.name), site(10))) return table_.noSuchObject;
  object_.reference = DBCHECKX(db_.DML_GET_ITEM(kind.referenceItem), OK, site(11));
  DBCHECKX(db_.DML_SAVE_RUN_UNIT(kind.slot), OK, site(12));
  return std::nullopt;
}

// Makes the chosen diagram the owner of the name set. It need not have any objects.
void SelectionForm::openDiagram(CALL_SITE_NUMBER site) {
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER(pairOf(table_.kind.nameSet, "LDSDIAGS")), OK_OR_END, site);
}

}  // namespace

std::optional<Chosen> LDS_SELECT_ENTITY(Services& services) {
  return SelectionForm(services, ENTITY_SELECTION).run();
}

std::optional<Chosen> LDS_SELECT_RELATIONSHIP(Services& services) {
  return SelectionForm(services, RELATIONSHIP_SELECTION).run();
}

}  // namespace talmerion::structedit
