#include "structedit/attribute_form.h"

#include <optional>

#include "messages/msg.h"
#include "structedit/form_keys.h"

namespace talmerion::structedit {
namespace {

std::string textOf(std::int16_t number) { return std::to_string(number); }
std::string textOf(char flag) { return {flag}; }
std::string textOf(std::string_view text) { return std::string(text); }

class AttributeForm {
 public:
  AttributeForm(Services& services, const AttributeTable& table, Stepper& stepper)
      : services_(services),
        forms_(services.forms),
        table_(table),
        stepper_(stepper),
        descriptionField_(table.fields.count()) {}

  void run();

 private:
  void showRecord();
  void showItem(int field);
  KEY_CODE editRecord();
  KEY_CODE input(int field);
  KEY_CODE inputItem(Field field, std::int16_t& number, const BoundItem&);
  KEY_CODE inputItem(Field field, char& flag, const BoundItem&);
  template <std::size_t CAPACITY>
  KEY_CODE inputItem(Field field, CountedString<CAPACITY>& text, const BoundItem& bound);
  std::optional<char> flagIn(int field) const;
  FIELD_FILLED answeredFlags() const;

  const BYTE_SET& keys() { return forms_.state().keys; }

  Services& services_;
  Forms& forms_;
  const AttributeTable& table_;
  Stepper& stepper_;
  int descriptionField_;
};

void AttributeForm::run() {
  forms_.state().keys = FORM_KEYS | STEPPING_KEYS;
  forms_.FM_SHOW_MESSAGE(table_.screen);
  for (;;) {
    showRecord();
    const KEY_CODE key = editRecord();
    if (key == Key::Esc) return;
    table_.store();
    if (key == Key::F9) {
      services_.showTimeStored();
    } else {
      forms_.FM_CLEAR_ROW(STORED_NOTICE_ROW);
      stepper_.step(key);
    }
  }
}

void AttributeForm::showRecord() {
  stepper_.offerNeighbours();
  table_.load();
  for (int field = 1; field < descriptionField_; ++field) showItem(field);
  const Field window = table_.fields[descriptionField_];
  services_.descriptions.CT_LOAD_TEXT(window.row, window.column, window.length,
                                      forms_.state().field);
}

void AttributeForm::showItem(int field) {
  forms_.showField(table_.fields[field], std::visit([](const auto* item) { return textOf(*item); },
                                                    table_.items[field - 1].item));
}

// Gives Esc, or the key that asks to store a complete record.
KEY_CODE AttributeForm::editRecord() {
  for (int field = 1;;) {
    const KEY_CODE key = input(field);
    if (key == Key::Esc) return key;
    if (key == Key::F1) {
      forms_.FM_HELP_PAGE(table_.screen);
    } else if (flagIn(field) == ' ' && key != Key::Up) {
      forms_.FM_ERROR_MESSAGE(Msg::FieldMandatory);
    } else if (NEXT_FIELD_KEYS.contains(key)) {
      field = field == descriptionField_ ? 1 : field + 1;
    } else if (PREVIOUS_FIELD_KEYS.contains(key)) {
      field = field == 1 ? descriptionField_ : field - 1;
    } else if (key == Key::F9 || stepper_.canStep(key)) {
      field = forms_.FM_CHECK_MANDATORY(answeredFlags(), table_.fields);
      if (field == ALL_FIELDS_FILLED) return key;
    }
  }
}

KEY_CODE AttributeForm::input(int field) {
  if (field == descriptionField_) return services_.descriptions.CT_EDIT_TEXT(keys());
  const BoundItem& bound = table_.items[field - 1];
  const KEY_CODE key = std::visit(
      [&](auto* item) { return inputItem(table_.fields[field], *item, bound); }, bound.item);
  showItem(field);  // an emptied number keeps its value, and the screen must say so
  return key;
}

KEY_CODE AttributeForm::inputItem(Field field, std::int16_t& number, const BoundItem&) {
  return services_.numbers.FM_INPUT_INTEGER(field, keys(), number).into(number);
}

KEY_CODE AttributeForm::inputItem(Field field, char& flag, const BoundItem&) {
  return forms_.FM_INPUT_CHOICE(field, keys(), {NO, YES}, flag).into(flag);
}

template <std::size_t CAPACITY>
KEY_CODE AttributeForm::inputItem(Field field, CountedString<CAPACITY>& text,
                                  const BoundItem& bound) {
  std::optional<UpperCaseInput> capitals;
  if (bound.upperCase) capitals.emplace(forms_);
  return forms_.FM_INPUT_FIELD(field, keys(), bound.characters, text).into(text);
}

std::optional<char> AttributeForm::flagIn(int field) const {
  if (field == descriptionField_) return std::nullopt;
  const auto* flag = std::get_if<char*>(&table_.items[field - 1].item);
  return flag ? std::optional(**flag) : std::nullopt;
}

// The flags are the mandatory fields. Another tool may have left anything in them.
FIELD_FILLED AttributeForm::answeredFlags() const {
  FIELD_FILLED answered;
  for (int field = 1; field < descriptionField_; ++field) {
    answered[field] = flagIn(field) == YES || flagIn(field) == NO;
  }
  return answered;
}

}  // namespace

void editAttributes(Services& services, const AttributeTable& table, Stepper& stepper) {
  AttributeForm(services, table, stepper).run();
}

}  // namespace talmerion::structedit
