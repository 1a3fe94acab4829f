/*
 * Shows one link of an entity in a form and edits its name, role, optional flag and comment. The
 * Editable value is turned into the first field that may be changed; fields before it are shown as
 * fixed text and cannot be entered. ItemForm then loops over input and check, moving field_
 * between that first field and the comment. It works directly on the caller's EntityItem and
 * writes no link itself; storing is left to the caller when edit() gives true.
 */
#include "structedit/item_form.h"

#include <algorithm>

#include "messages/msg.h"
#include "schema/inventory.h"
#include "schema/names.h"
#include "services/name_field.h"
#include "services/repository_access.h"
#include "structedit/data_inventory.h"
#include "structedit/item_list.h"

namespace talmerion::structedit {
namespace {

constexpr FIELD_TABLE FIELDS =
    FM_BUILD_FIELD_TABLE("16,18,18,20", "11,11,75,11", "30,27,01,65", "01,00,01,00");
constexpr int NAME_FIELD = 1;
constexpr int ROLE_FIELD = 2;
constexpr int OPTIONAL_FIELD = 3;
constexpr int COMMENT_FIELD = 4;

// These two marks are shown but are no fields, as key and group are not changed in this form.
constexpr Field KEY_MARK{16, 55};
constexpr Field GROUP_MARK{16, 75};

int firstField(Editable editable) {
  // One past the last field, so that every field counts as fixed.
  if (editable == Editable::Nothing) return FIELDS.count() + 1;
  return editable == Editable::Everything ? NAME_FIELD : ROLE_FIELD;
}

class ItemForm {
 public:
  // name_ and link_ refer to the caller's item, so it changes with each field, even if the user
  // ends with Esc. A caller that gets false must not store it.
  ItemForm(Services& services, EntityItem& item, int firstField)
      : services_(services),
        db_(services.db),
        forms_(services.forms),
        name_(item.name),
        link_(item.link),
        firstField_(firstField),
        field_(firstField),
        legend_(firstField == NAME_FIELD ? Msg::ItemNameKeys : Msg::ItemDetailKeys),
        definesItems_(firstField != NAME_FIELD) {}

  bool edit();

 private:
  KEY_CODE input();
  KEY_CODE inputField();

  // The checks give the error, if there is one.
  std::optional<Msg> check();
  std::optional<Msg> LDS_CHECK_ITEM_NAME();
  std::optional<Msg> LDS_CHECK_ROLE() const;

  Services& services_;
  Database& db_;
  Forms& forms_;
  std::string& name_;
  EDIXR& link_;
  int firstField_;
  int field_;
  // One legend serves the whole form: a new item's, or an amended one's.
  Msg legend_;
  // F7 works once a field has been left, and then does nothing on the name.
  bool definesItems_;
};

// Only the last field ends the form, so that a changed name always takes the role's check with it.
bool ItemForm::edit() {
  for (;;) {
    const KEY_CODE key = input();
    if (key == Key::Esc) return false;
    std::optional<Msg> error = check();
    if (!error || PREVIOUS_FIELD_KEYS.contains(key)) definesItems_ = true;
    if (PREVIOUS_FIELD_KEYS.contains(key)) {
      // Going back is allowed with an error in the field, but not past the first editable field.
      field_ = std::max(field_ - 1, firstField_);
      continue;
    }
    if (!error && field_ < COMMENT_FIELD) {
      ++field_;
      // F9 advances a single field and checks the one it reaches. On the name of a new item it
      // moves to the role and at once reports a role that is too long; further presses go on to
      // the comment, where F9 finally ends the form.
      if (key == Key::F9) error = check();
    } else if (!error && key == Key::F9) {
      return true;
    }
    if (error) forms_.FM_ERROR_MESSAGE(*error);
  }
}

// Goes on through help, the lists and the data item.
KEY_CODE ItemForm::input() {
  forms_.state().keys = PICK_FORM_KEYS | PAGING_KEYS;
  if (definesItems_) forms_.state().keys.add(Key::F7);
  forms_.FM_SHOW_MESSAGE(legend_);
  for (;;) {
    switch (const KEY_CODE key = inputField()) {
      case Key::F1: forms_.FM_HELP_PAGE(Msg::EntityItemForm); break;
      case Key::F2: DI_BROWSE_NAMES(services_, NAME_LIST_WINDOW); break;
      case Key::F7:
        // On the name the key is ignored, as the text there may not have been checked yet.
        if (field_ != NAME_FIELD) DI_DEFINE_ITEM(services_, name_);
        break;
      case Key::PgUp:
      case Key::PgDn:
        // This list ends above the form, so paging does not overwrite the fields.
        ItemList(services_, ItemList::LAST_ROW_ABOVE_ITEM_FORM).LDS_PAGE_ITEMS(key);
        break;
      default: return key;
    }
  }
}

KEY_CODE ItemForm::inputField() {
  const Field field = FIELDS[field_];
  const BYTE_SET& keys = forms_.state().keys;
  switch (field_) {
    case NAME_FIELD: {
      const auto pick = [this] { return DI_PICK_NAME(services_, NAME_LIST_WINDOW); };
      return inputName(forms_, {field, Msg::EntityItemForm, keys, pick}, name_);
    }
    case ROLE_FIELD: {
      // Lives for this one input, so the comment can still be typed in small letters.
      const UpperCaseInput capitals(forms_);
      return forms_.FM_INPUT_TEXT(field, keys, link_.EDROLE).into(link_.EDROLE);
    }
    case OPTIONAL_FIELD:
      return forms_.FM_INPUT_CHOICE(field, keys, {NO, YES}, link_.EDOPTNL).into(link_.EDOPTNL);
    default: return forms_.FM_INPUT_TEXT(field, keys, link_.comment).into(link_.comment);
  }
}

std::optional<Msg> ItemForm::check() {
  if (field_ == NAME_FIELD) return LDS_CHECK_ITEM_NAME();
  // The optional flag and the comment need no check: the first is limited to NO and YES on input,
  // and the second may be anything.
  return field_ == ROLE_FIELD ? LDS_CHECK_ROLE() : std::nullopt;
}

// Replaces the reference of a data item by its first name.
std::optional<Msg> ItemForm::LDS_CHECK_ITEM_NAME() {
  if (name_.empty()) return Msg::FieldMandatory;
  const std::optional<Reference> reference = CO_CHECK_REFERENCE(name_);
  // Text that is no reference is taken as a name, even an unknown one; the item commands add such
  // a name to the inventory when the link is stored.
  if (!reference) return std::nullopt;
  if (!found(db_.DML_FIND_BY_KEY("DIREFS", *reference), 1040)) return Msg::NoSuchDataItemReference;
  // The data item just found is the run unit, and its first DSLINKS member becomes the run unit in
  // turn, to be read below.
  DBCHECKX(db_.DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"), OK, 1050);
  name_ = DBCHECKX(db_.DML_GET_RUN_UNIT<DSYNONYM>(), OK, 1060).DSNAME.str();
  forms_.showField(FIELDS[NAME_FIELD], name_);
  return std::nullopt;
}

std::optional<Msg> ItemForm::LDS_CHECK_ROLE() const {
  // The limit depends on name and role together, so a role that fitted may be refused after the
  // name has changed.
  if (!roleFits(name_, link_.EDROLE)) return Msg::RoleTooLong;
  return std::nullopt;
}

}  // namespace

void LDS_SHOW_ITEM_FORM(Forms& forms, const EntityItem& item, Editable editable) {
  const auto show = [&](int field, std::string_view text) {
    if (field < firstField(editable)) {
      forms.showFixed(FIELDS[field], text);
    } else {
      forms.showField(FIELDS[field], text);
    }
  };
  show(NAME_FIELD, item.name);
  // Key and group are single characters without a terminator, so the length of 1 is given
  // explicitly.
  forms.showFixed(KEY_MARK, {&item.link.EDKEY, 1});
  forms.showFixed(GROUP_MARK, {&item.link.EDCOMP, 1});
  show(ROLE_FIELD, item.link.EDROLE);
  show(OPTIONAL_FIELD, {&item.link.EDOPTNL, 1});
  show(COMMENT_FIELD, item.link.comment);
}

bool LDS_EDIT_ITEM_FORM(Services& services, EntityItem& item, Editable editable) {
  return ItemForm(services, item, firstField(editable)).edit();
}

}  // namespace talmerion::structedit
