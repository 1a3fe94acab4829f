/*
 * Lets the user fill in the three fields of a schema request and checks them. field_ says which
 * field is being edited, and the key that ends the editing decides what follows: help, a pick
 * list, a step back or acceptance. Going forward takes a successful acceptField, one field at a
 * time, so Finished is not reached until the LDS and the schema name have passed their checks. The
 * check of the LDS also leaves it current in the database for the caller.
 */
#include "ldspds/entry_screen.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "ldspds/name_text.h"
#include "messages/msg.h"
#include "services/repository_access.h"

namespace talmerion::ldspds {
namespace {

// FieldNumber indexes this table and starts at 1; the entries must keep its order.
constexpr FIELD_TABLE FIELDS = FM_BUILD_FIELD_TABLE("03,05,07", "40,40,40", "30,08,01", "01,01,00");

struct NameList {
  Area window;
  std::string_view set;
  std::string_view item;
};
constexpr NameList LDS_LIST{{10, 24, 20, 55}, "LDSDIAGS", "LDNAME"};
constexpr NameList SCHEMA_LIST{{10, 30, 20, 49}, "PDSNAMES", "PDSCNAME"};

}  // namespace

EntryScreen::EntryScreen(Services& services, SchemaRequest offered)
    : db_(services.db),
      forms_(services.forms),
      pickLists_(services.pickLists),
      request_(std::move(offered)) {}

KEY_CODE EntryScreen::SE_ENTRY_SCREEN() {
  draw();
  forms_.state().keys = PICK_FORM_KEYS;
  PickRequest list = pickLists_.GI_NEW_REQUEST();
  while (field_ != Finished) {
    switch (editField()) {
      case Key::Esc: return Key::Esc;
      case Key::F1: forms_.FM_HELP_PAGE(Msg::SchemaEntry); break;
      case Key::F2: pickName(list); break;
      case Key::F9: acceptRemainingFields(); break;
      case Key::ShiftTab:
      // A step back checks nothing, but the field has to be accepted again on the way forward.
      // From the first field it leads to the first field again.
      case Key::Up: moveTo(std::max<int>(field_ - 1, Lds)); break;
      default: acceptField();
    }
  }
  return Key::Enter;
}

void EntryScreen::SE_PROGRESS(Msg phase) {
  forms_.FM_CLEAR_ROW(MESSAGE_ROW);
  forms_.FM_SHOW_MESSAGE(phase);
}

void EntryScreen::draw() {
  forms_.FM_SHOW_MESSAGE(Msg::SchemaEntry);
  forms_.showField(FIELDS[Lds], cutTo(request_.lds, FIELDS[Lds].length));
  forms_.showField(FIELDS[Schema], request_.schema);
  forms_.showField(FIELDS[Transfer], {&request_.transfer, 1});
}

KEY_CODE EntryScreen::editField() {
  if (field_ == Lds) return editName(request_.lds, LDS_SEPARATOR);
  if (field_ == Schema) return editName(request_.schema, SCHEMA_SEPARATOR);
  return forms_.FM_INPUT_CHOICE(FIELDS[Transfer], PICK_FORM_KEYS, {NO, YES}, request_.transfer)
      .into(request_.transfer);
}

KEY_CODE EntryScreen::editName(std::string& name, char separator) {
  const NameRules rules{separator, PREVIOUS_FIELD_KEYS, Msg::SchemaEntryBadName};
  // The cursor goes in and comes out again, so after help or an error the user carries on at the
  // same place. moveTo sets it back to 0 for another field.
  const auto typed = forms_.inputNameUnder(rules, FIELDS[field_], PICK_FORM_KEYS, name, cursor_);
  cursor_ = typed.cursor;
  return typed.into(name);
}

void EntryScreen::moveTo(int field) {
  field_ = field;
  cursor_ = 0;
}

bool EntryScreen::acceptField() {
  // The transfer field needs no check, as its input is a choice between NO and YES.
  const std::optional<Msg> error = field_ == Lds      ? SE_CHECK_LDS()
                                   : field_ == Schema ? SE_CHECK_SCHEMA()
                                                      : std::nullopt;
  if (error) {
    SE_ERROR_LINE(*error);
  } else {
    moveTo(field_ + 1);
  }
  return !error;
}

// Stops at the first field that fails, which stays current with its error shown. From an LDS
// without a schema name, the first check proposes the name that the second then tests.
void EntryScreen::acceptRemainingFields() {
  while (field_ != Finished && acceptField()) continue;
}

void EntryScreen::pickName(PickRequest& list) {
  if (field_ == Transfer) return;
  const NameList& names = field_ == Lds ? LDS_LIST : SCHEMA_LIST;
  list.listMembers(names.window, names.set, names.item, FIELDS[field_].length);
  const std::optional<std::string> picked = list.choose();
  if (!picked) return;

  std::string& name = field_ == Lds ? request_.lds : request_.schema;
  name = trimmed(cutTo(*picked, FIELDS[field_].length));
  forms_.showField(FIELDS[field_], name);
  cursor_ = 0;
  // A picked LDS is accepted at once. A picked schema name already exists and would be refused, so
  // the user stays in the field to alter it.
  if (field_ == Lds) acceptField();
}

// Also proposes a name for the schema when it has none.
std::optional<Msg> EntryScreen::SE_CHECK_LDS() {
  if (request_.lds.empty()) return Msg::SchemaEntryMandatory;
  if (!found(db_.DML_FIND_BY_KEY("LDSDIAGS", request_.lds), 2)) return Msg::SchemaEntryNoSuchLds;
  // An LDS without entities passes, since the end of the set is accepted here.
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("ENTITIES,LDSDIAGS"), OK_OR_END, 4);
  if (request_.schema.empty()) {
    // Done for an empty name alone, so a name that is already there survives a change of LDS.
    request_.schema = hyphenated(SS_TRUNCATE(request_.lds, FIELDS[Schema].length, LDS_SEPARATOR));
    forms_.showField(FIELDS[Schema], request_.schema);
  }
  return std::nullopt;
}

std::optional<Msg> EntryScreen::SE_CHECK_SCHEMA() {
  // This test has to come first, because front() must not be called on an empty string.
  if (request_.schema.empty()) return Msg::SchemaEntryMandatory;
  if (!LETTERS.contains(request_.schema.front())) return Msg::SchemaEntryBadName;
  if (found(db_.DML_FIND_BY_KEY("PDSNAMES", request_.schema), 5)) return Msg::SchemaExists;
  return std::nullopt;
}

}  // namespace talmerion::ldspds
