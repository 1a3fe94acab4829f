#include "diagcopy/action_screen.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "diagcopy/process_numbers.h"
#include "messages/msg.h"

namespace talmerion::diagcopy {
namespace {

constexpr BYTE_SET NAME_CHARACTERS = CharacterClasses{}.path;
constexpr BYTE_SET NUMBER_CHARACTERS = DIGITS | BYTE_SET{'.'};
constexpr int LABEL_WIDTH = 10;

}  // namespace

ActionScreen::ActionScreen(const Workspace& workspace, Layout layout)
    : type(workspace.type),
      forms(workspace.forms),
      dos(workspace.dos),
      files(workspace.files),
      questions(workspace.questions),
      picker_(workspace.picker),
      layout_(std::move(layout)),
      texts_(layout_.contents.size()) {}

ActionScreen::Refusal ActionScreen::unless(bool acceptable, Msg message) {
  return acceptable ? Refusal() : message;
}

void ActionScreen::run() {
  picker_.setWindowTop(layout_.listTop);
  forms.state().keys = PICK_FORM_KEYS;
  draw();
  int current = 1;
  for (;;) {
    const KEY_CODE key = editField(current);
    if (key == Key::Esc) return;
    if (PREVIOUS_FIELD_KEYS.contains(key)) {
      current = std::max(current - 1, 1);
    } else if (key == Key::F9 || current == layout_.table.count()) {
      current = accept(current);
    } else {
      ++current;
    }
  }
}

void ActionScreen::draw() {
  forms.FM_SHOW_MESSAGE(layout_.message);
  forms.FM_WRITE_TEXT(TYPE_ROW, layout_.table[1].column, forms.state().highlight, type);
  for (int field = 1; field <= layout_.table.count(); ++field) {
    setText(field, "");
    if (contentOf(field) != Holds::DiagramOfSet) continue;
    const Field& place = layout_.table[field];
    forms.FM_WRITE_TEXT(place.row, place.column - LABEL_WIDTH, forms.state().background,
                        type + " Name:");
  }
}

// The longest process number can be picked but not typed: its field grows while it holds one.
Field ActionScreen::placeOf(int field) const {
  Field place = layout_.table[field];
  place.length = std::max(place.length, lengthOf(text(field)));
  return place;
}

void ActionScreen::setText(int field, std::string text) {
  const Field before = placeOf(field);
  forms.FM_ERASE_TEXT(before.row, before.column, before.length);
  texts_.at(field - 1) = std::move(text);
  forms.showField(placeOf(field), texts_.at(field - 1));
}

// Ends with Esc, with a backward key, or with a forward key once the field passes.
KEY_CODE ActionScreen::editField(int field) {
  const BYTE_SET& characters =
      contentOf(field) == Holds::ProcessOfSet ? NUMBER_CHARACTERS : NAME_CHARACTERS;
  for (;;) {
    const UpperCaseInput capitals(forms);
    const Edited<std::string> typed =
        forms.FM_INPUT_FIELD(placeOf(field), PICK_FORM_KEYS, characters, text(field));
    setText(field, typed.value);
    KEY_CODE key = typed.key;
    if (key == Key::F1) forms.FM_HELP_PAGE(layout_.message);
    if (key == Key::F2 && pickInto(field)) key = Key::Enter;
    if (key == Key::Esc || PREVIOUS_FIELD_KEYS.contains(key)) return key;
    if (FORWARD_KEYS.contains(key) && passes(field)) return key;
  }
}

bool ActionScreen::pickInto(int field) {
  const bool inSet = contentOf(field) != Holds::Name;
  std::optional<std::string> name = picker_.DC_PICK_NAME(type, inSet ? text(field - 1) : "");
  if (!name) return false;
  setText(field, std::move(*name));
  return true;
}

bool ActionScreen::passes(int field) {
  const bool missing = layout_.table[field].mandatory && text(field).empty();
  const Refusal refusal = missing ? Msg::FieldMandatory : validate(field);
  if (refusal) forms.FM_ERROR_MESSAGE(*refusal);
  return !refusal;
}

// Runs the action if all the fields after this one pass. Gives the field to go on with.
int ActionScreen::accept(int field) {
  while (field < layout_.table.count()) {
    if (!passes(++field)) return field;
  }
  const Sequel sequel = act();
  for (const int emptied : sequel.emptied) setText(emptied, "");
  return sequel.current;
}

void ActionScreen::reportCopy(DosError result) {
  if (result == DOS_OK) return;
  forms.FM_ERROR_MESSAGE(result == NO_SPACE ? Msg::NoRoomForCopy : Msg::CopyFailed);
}

void ActionScreen::reportDelete(DosError result) {
  if (result != DOS_OK) forms.FM_ERROR_MESSAGE(Msg::DeleteFailed);
}

}  // namespace talmerion::diagcopy
