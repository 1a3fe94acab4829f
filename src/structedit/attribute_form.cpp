#include "structedit/attribute_form.h"

#include "messages/msg.h"

namespace talmerion::structedit {
namespace {

// Another tool may have left anything in a flag.
FIELD_FILLED answeredFlags(const RecordFields& fields, const FIELD_TABLE& table) {
  FIELD_FILLED answered;
  for (int field = 1; field <= table.count(); ++field) {
    answered[field] = table[field].mandatory && YES_OR_NO.containsAll(fields.textIn(field));
  }
  return answered;
}

// Gives Esc, or the key that asks to store a complete record.
KEY_CODE editRecord(Services& services, const AttributeTable& table, const Stepper& stepper) {
  Forms& forms = services.forms;
  RecordFields fields(services, table.fields, table.items,
                      table.fields[table.fields.count()].length);
  fields.show(forms.state().field);
  for (;;) {
    const KEY_CODE key = fields.input(forms.state().keys);
    if (key == Key::Esc) return key;
    const int field = fields.current();
    if (key == Key::F1) {
      forms.FM_HELP_PAGE(table.screen);
      continue;
    }
    const bool valid = !table.fields[field].mandatory || fields.textIn(field) != " ";
    if (!valid && key != Key::Up) forms.FM_ERROR_MESSAGE(Msg::FieldMandatory);
    // F9 checks the whole record even after the field's own refusal, which it then repeats.
    if (key == Key::F9 || (valid && stepper.canStep(key))) {
      const int missing =
          forms.FM_CHECK_MANDATORY(answeredFlags(fields, table.fields), table.fields);
      if (missing == ALL_FIELDS_FILLED) return key;
      fields.goTo(missing);
    } else if (valid || key == Key::Up) {
      fields.move(key);
    }
  }
}

}  // namespace

void editAttributes(Services& services, const AttributeTable& table, Stepper& stepper) {
  services.forms.state().keys = COMMON_FORM_KEYS | STEPPING_KEYS;
  services.forms.FM_SHOW_MESSAGE(table.screen);
  for (;;) {
    stepper.offerNeighbours();
    table.load();
    const KEY_CODE key = editRecord(services, table, stepper);
    if (key == Key::Esc) return;
    table.store();
    if (key != Key::F9) stepper.step(key);
  }
}

}  // namespace talmerion::structedit
