#include "services/data_item_form.h"

#include <string>

#include "base/text.h"
#include "messages/msg.h"
#include "services/calendar.h"
#include "services/services.h"

namespace talmerion {
namespace {

enum FieldNumber {
  NAME = 1,
  REFERENCE,
  FORMAT,
  LENGTH,
  PICTURE,
  SIGN,
  ROUNDING,
  JUSTIFICATION,
  PACKING,
  TEXT_1,
  TEXT_2,
  DESCRIPTION,
};

constexpr int LAST_DESCRIPTION_ROW = 19;
constexpr BYTE_SET FLAG_CHOICES = BYTE_SET::of(" NY");
constexpr BYTE_SET JUSTIFICATION_CHOICES = BYTE_SET::of(" CLR");

}  // namespace

void showDataItem(Services& services, const DITEM& item, std::string_view name,
                  Attribute attribute) {
  const auto write = [&](FieldNumber number, std::string_view text) {
    const Field field = DATA_ITEM_FORM[number];
    const Attribute shownIn = number < FORMAT ? services.forms.state().highlight : attribute;
    services.forms.FM_WRITE_TEXT(field.row, field.column, shownIn, leftAligned(text, field.length));
  };
  write(NAME, name);
  write(REFERENCE, item.DIREF);
  write(FORMAT, item.DIFORMAT);
  write(LENGTH, std::to_string(item.DILENGTH));
  write(PICTURE, item.picture);
  write(SIGN, {&item.sign, 1});
  write(ROUNDING, {&item.rounding, 1});
  write(JUSTIFICATION, {&item.justification, 1});
  write(PACKING, {&item.packing, 1});
  write(TEXT_1, item.text1);
  write(TEXT_2, item.text2);
  const Field window = DATA_ITEM_FORM[DESCRIPTION];
  services.descriptions.CT_LOAD_TEXT(window.row, window.column, LAST_DESCRIPTION_ROW, attribute);
}

DataItemInput::DataItemInput(Services& services, DITEM& item, const Rules& rules)
    : services_(services), item_(item), rules_(rules), field_(FORMAT) {}

KEY_CODE DataItemInput::edit() {
  Forms& forms = services_.forms;
  for (;;) {
    forms.FM_CLEAR_ROW(MESSAGE_ROW);
    KEY_CODE key = input();
    if (NEXT_FIELD_KEYS.contains(key) && field_ == DESCRIPTION && !rules_.circular) key = Key::F9;

    const bool acceptsLength =
        key == Key::F9 || (field_ == LENGTH && NEXT_FIELD_KEYS.contains(key));
    if (acceptsLength && item_.DILENGTH < 0) {
      forms.FM_ERROR_MESSAGE(Msg::NegativeLength);
      if (rules_.returnsToLength) field_ = LENGTH;
    } else if (NEXT_FIELD_KEYS.contains(key)) {
      field_ = field_ == DESCRIPTION ? FORMAT : field_ + 1;
    } else if (PREVIOUS_FIELD_KEYS.contains(key)) {
      if (field_ > FORMAT) {
        --field_;
      } else if (rules_.circular) {
        field_ = DESCRIPTION;
      }
    } else if (key == Key::F1) {
      forms.FM_HELP_PAGE(Msg::DataItemForm);
    } else {
      return key;
    }
  }
}

KEY_CODE DataItemInput::input() {
  Forms& forms = services_.forms;
  const Field field = DATA_ITEM_FORM[field_];
  const auto text = [&](auto& value) {
    return forms.FM_INPUT_TEXT(field, rules_.keys, value).into(value);
  };
  const auto capitals = [&](auto& value) {
    const UpperCaseInput upperCase(forms);
    return text(value);
  };
  const auto choice = [&](char& value, const BYTE_SET& choices) {
    return forms.FM_INPUT_CHOICE(field, rules_.keys, choices, value).into(value);
  };
  switch (field_) {
    case FORMAT: return capitals(item_.DIFORMAT);
    case LENGTH:
      return services_.numbers.FM_INPUT_INTEGER(field, rules_.keys, item_.DILENGTH)
          .into(item_.DILENGTH);
    case PICTURE: return capitals(item_.picture);
    case SIGN: return choice(item_.sign, FLAG_CHOICES);
    case ROUNDING: return choice(item_.rounding, FLAG_CHOICES);
    case JUSTIFICATION: return choice(item_.justification, JUSTIFICATION_CHOICES);
    case PACKING: return choice(item_.packing, FLAG_CHOICES);
    case TEXT_1: return text(item_.text1);
    case TEXT_2: return text(item_.text2);
    default: return services_.descriptions.CT_EDIT_TEXT(rules_.keys - BYTE_SET{Key::ShiftF1});
  }
}

NewDataItem::NewDataItem(Services& services, const DITEM& item, CURRENCY_SLOT slot, Sites sites)
    : services_(services), slot_(slot), sites_(sites), work_(services.db) {
  DBCHECKX(services_.db.DML_CREATE_RECORD("DITEM", item), OK, sites_.create);
  DBCHECKX(services_.db.DML_SAVE_RUN_UNIT(slot_), OK, sites_.create + 10);
}

void NewDataItem::store(DITEM item, std::string_view name) {
  Database& db = services_.db;
  item.DIAMEND = CO_GET_DATE(services_.machine);
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(slot_), OK, sites_.name);
  DBCHECKX(db.DML_PUT_RUN_UNIT(item), OK, sites_.name + 10);
  DBCHECKX(db.DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"), OK_OR_END, sites_.name + 20);
  DBCHECKX(db.DML_CREATE_RECORD("DSYNONYM", DSYNONYM{name}), OK, sites_.name + 30);
  DBCHECKX(db.DML_CONNECT("DSLINKS"), OK, sites_.name + 40);
  DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("DESCRIPS", slot_), OK_OR_END, sites_.describe);
  services_.descriptions.CT_STORE_TEXT();
  CO_SETDEFAULT(db, name, LAST_ITEM_NAME);
  work_.complete();
}

void NewDataItem::abandon() {
  Database& db = services_.db;
  CO_SETDEFAULT(db, "", LAST_ITEM_NAME);
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(slot_), OK, sites_.erase);
  DBCHECKX(db.DML_DELETE_RUN_UNIT(), OK_OR_END, sites_.erase + 10);
  work_.complete();
}

}  // namespace talmerion
