#include "itemedit/names_dialogue.h"

#include <utility>

#include "itemedit/inventory.h"
#include "itemedit/name_list.h"
#include "messages/msg.h"
#include "schema/names.h"
#include "services/calendar.h"
#include "services/data_item_form.h"
#include "services/name_field.h"

namespace talmerion::itemedit {
namespace {

constexpr Field ITEM_ENTRY{4, 37, MAX_NAME_LENGTH};

constexpr BYTE_SET FORM_KEYS = PICK_FORM_KEYS | BYTE_SET{Key::F3, Key::F4};
constexpr FIELD_TABLE FIELDS = FM_BUILD_FIELD_TABLE("05,07", "38,38", "01,30", "01,01");
constexpr int COMMAND = 1;
constexpr int NAME = 2;
constexpr Field REFERENCE{3, 38};
constexpr Area LIST_WINDOW{10, 24, 20, 55};

constexpr char ADD = 'A';
constexpr char DELETE = 'D';
constexpr char NO_COMMAND = ' ';

// One addition or deletion, from the blank form to the stored change.
class NameChange {
 public:
  NameChange(Services& services, PickRequest& list)
      : services_(services), forms_(services.forms), db_(services.db), list_(list) {}

  // Fills the form in until the change is one that can be made; false after Esc.
  bool ask();
  // An added name joins the list in view; a deleted one leaves it.
  void carryOut();

 private:
  void show();
  KEY_CODE input();
  std::optional<std::string> pickNameToDelete();
  std::optional<Msg> checkName(bool onName, KEY_CODE key);
  std::optional<Msg> checkDeletion();

  Services& services_;
  Forms& forms_;
  Database& db_;
  PickRequest& list_;
  int field_ = COMMAND;
  char command_ = NO_COMMAND;
  std::string name_;
};

bool NameChange::ask() {
  show();
  for (;;) {
    const KEY_CODE key = input();
    if (key == Key::Esc) return false;
    if (PREVIOUS_FIELD_KEYS.contains(key)) field_ = COMMAND;
    if (!FORWARD_KEYS.contains(key)) continue;

    if (command_ == NO_COMMAND) {
      forms_.FM_ERROR_MESSAGE(Msg::FieldMandatory);
      continue;
    }
    const bool fromName = std::exchange(field_, NAME) == NAME;
    if (!fromName && key != Key::F9) continue;

    const std::optional<Msg> error = checkName(fromName, key);
    if (!error) return true;
    forms_.FM_ERROR_MESSAGE(*error);
  }
}

void NameChange::carryOut() {
  if (command_ == ADD) {
    DBCHECKX(db_.DML_FIND_FIRST_OF_SLOT("DSLINKS", ITEM_SLOT), OK, 530);
    addItemName(db_, name_, 540);
    CO_SETDEFAULT(db_, name_, LAST_ITEM_NAME);
  } else {
    DBCHECKX(db_.DML_FIND_BY_KEY("DSNAMES", name_), OK, 560);
    DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("DSLINKS,DSNAMES"), OK, 562);
    DBCHECKX(db_.DML_DELETE_MEMBER("DSNAMES"), OK_OR_END, 570);
    if (CO_GETDEFAULT(db_, LAST_ITEM_NAME) == name_) CO_SETDEFAULT(db_, "", LAST_ITEM_NAME);
  }
  DBCHECKX(db_.DML_PUT_OWNER_ITEM("DIAMEND,DSLINKS", CO_GET_DATE(services_.machine)), OK, 555);
}

void NameChange::show() {
  DBCHECKX(db_.DML_FIND_FIRST_OF_SLOT("DSLINKS", ITEM_SLOT), OK, 460);
  list_.GI_SET_WINDOW(LIST_WINDOW);
  list_.GI_INIT_REQUEST(PICK_MODE::OtherRecords, "DSLINKS");
  list_.GI_ADD_COLUMN("DSNAME", 1, 1, MAX_NAME_LENGTH, true);
  list_.GI_PICK_WITH_KEY(Key::F2);

  forms_.showField(FIELDS[COMMAND], "");
  forms_.showField(FIELDS[NAME], "");
  forms_.showFixed(REFERENCE, DBCHECKX(db_.DML_GET_OWNER_ITEM("DIREF,DSLINKS"), OK, 470));
}

// Edits the current field, and serves the keys of the help page and the list.
KEY_CODE NameChange::input() {
  if (field_ == NAME && command_ == DELETE) {
    forms_.FM_SHOW_MESSAGE(Msg::NameFieldKeys);
    const auto pick = [this] { return pickNameToDelete(); };
    return inputName(forms_, {FIELDS[NAME], Msg::ItemNamesForm, FORM_KEYS, pick}, name_);
  }
  forms_.FM_SHOW_MESSAGE(Msg::ItemNamesKeys);
  const KEY_CODE key =
      field_ == COMMAND
          ? forms_.FM_INPUT_CHOICE(FIELDS[COMMAND], FORM_KEYS, {ADD, DELETE}, command_)
                .into(command_)
          : forms_.FM_INPUT_NAME(FIELDS[NAME], FORM_KEYS, name_).into(name_);
  if (key == Key::F1) forms_.FM_HELP_PAGE(Msg::ItemNamesForm);
  if (key == Key::F2) list_.GI_PICK_WITH_KEY(Key::F2);
  if (key == Key::F3) list_.GI_PICK_WITH_KEY(Key::PgUp);
  if (key == Key::F4) list_.GI_PICK_WITH_KEY(Key::PgDn);
  return key;
}

std::optional<std::string> NameChange::pickNameToDelete() {
  forms_.FM_SHOW_MESSAGE(Msg::NameListKeys);
  const Picked picked = list_.GI_PICK();
  list_.GI_PICK_WITH_KEY(Key::F2);  // it stays in view, but must no longer offer its keys
  forms_.FM_SHOW_MESSAGE(Msg::NameFieldKeys);
  if (picked.key != Key::Enter) return std::nullopt;
  return picked.chosen;
}

// F9 on the command takes the name as it stands: a name to delete is only looked for. A name to add
// must be a name however it is handed in, since it is stored, and a name without a letter would be
// taken for a reference number.
std::optional<Msg> NameChange::checkName(bool onName, KEY_CODE key) {
  if (onName || command_ == ADD) {
    // F9 on the name takes an empty name as it stands: as one without a letter.
    if (name_.empty() && (!onName || key != Key::F9)) return Msg::FieldMandatory;
    if (!isName(name_)) return Msg::NameWithoutLetter;
  }
  const bool exists = found(db_.DML_FIND_BY_KEY("DSNAMES", name_), 480);
  if (command_ == DELETE) return exists ? checkDeletion() : Msg::NotANameOfThisItem;
  if (exists) return Msg::ItemNameTaken;
  return std::nullopt;
}

// The name is the run unit.
std::optional<Msg> NameChange::checkDeletion() {
  DBCHECKX(db_.DML_FIND_OWNER("DSLINKS"), OK, 490);
  if (!found(db_.DML_TEST_SLOT_OWNER(ITEM_SLOT), 500)) {
    // The list shows the names of the current owner, so ours must be that again.
    DBCHECKX(db_.DML_FIND_FIRST_OF_SLOT("DSLINKS", ITEM_SLOT), OK_OR_END, 510);
    return Msg::NotANameOfThisItem;
  }
  if (const std::optional<Msg> use = IE_USAGE_CHECK(db_)) return use;
  if (DBCHECKX(db_.DML_COUNT_MEMBERS("DSLINKS"), OK, 520) <= 1) return Msg::OnlyNameOfItem;
  return std::nullopt;
}

}  // namespace

bool IE_LINK_ENTRY(Services& services) {
  services.forms.FM_SHOW_MESSAGE(Msg::ItemNamesEntry);
  services.forms.FM_SHOW_MESSAGE(Msg::NameFieldKeys);
  const NameField input{ITEM_ENTRY, Msg::ItemNamesEntry, COMMON_FORM_KEYS,
                        [&] { return IE_PICK_NAME(services); }};
  std::string name = CO_GETDEFAULT(services.db, LAST_ITEM_NAME);
  for (;;) {
    const KEY_CODE key = inputName(services.forms, input, name);
    if (key == Key::Esc) return false;
    if (!NAME_ACCEPTING_KEYS.contains(key)) continue;
    if (IE_LOOK_UP(services.db, name)) break;
    services.forms.FM_ERROR_MESSAGE(Msg::NoSuchDataItem);
  }
  DBCHECKX(services.db.DML_SAVE_OWNER("DSLINKS", ITEM_SLOT), OK, 610);
  return true;
}

void IE_LINK_FORM(Services& services) {
  PickRequest list = services.pickLists.GI_NEW_REQUEST();
  services.forms.FM_SHOW_MESSAGE(Msg::ItemNamesForm);
  for (;;) {
    NameChange change(services, list);
    if (!change.ask()) return;
    change.carryOut();
  }
}

}  // namespace talmerion::itemedit
