/*
 * Runs the screen on which the items of an entity are listed and commands typed. LDS_EDIT_ITEMS
 * loops over entities: it saves the current one in ENTITY_SLOT, positions its link sets, shows a
 * page of items and hands the input to a new CommandEntry. CommandEntry takes a letter and up to
 * two sequence numbers, checks each as it is left, and gives F9 only for a command that passed.
 * The command then runs on range_ or on the link in LINK_SLOT, which the check of the first number
 * fills. So run() must follow an ask() that gave F9.
 */
#include "structedit/command_form.h"

#include "base/text.h"
#include "messages/msg.h"
#include "services/repository_access.h"
#include "structedit/currency.h"
#include "structedit/data_inventory.h"
#include "structedit/entity_key.h"
#include "structedit/heading.h"
#include "structedit/item_commands.h"
#include "structedit/item_list.h"
#include "structedit/key_groups.h"
#include "structedit/stepper.h"

namespace talmerion::structedit {
namespace {

constexpr FIELD_TABLE FIELDS = FM_BUILD_FIELD_TABLE("04,06,06", "10,10,35", "01,05,05", "00,00,00");
constexpr int LETTER_FIELD = 1;
constexpr int FROM_FIELD = 2;
constexpr int TO_FIELD = 3;

constexpr int NAME_COLUMN = 10;
constexpr int REFERENCE_COLUMN = 70;
constexpr BYTE_SET COMMAND_LETTERS = BYTE_SET::of("ACDEIKRU");

// The field that completes a command.
int lastFieldOf(Command command) {
  // The default serves AddAtEnd, which needs no number: Enter on its letter already completes the
  // command.
  switch (command) {
    case Command::SetKey:
    case Command::MakeGroup:
    case Command::DissolveGroup: return TO_FIELD;
    case Command::Amend:
    case Command::Delete:
    case Command::Insert:
    case Command::RemoveKey: return FROM_FIELD;
    default: return LETTER_FIELD;
  }
}

// The input of one command: its letter and the sequence numbers that it needs.
class CommandEntry {
 public:
  CommandEntry(Services& services, ItemList& list, const Stepper& stepper)
      : services_(services),
        db_(services.db),
        forms_(services.forms),
        list_(list),
        stepper_(stepper) {}

  // Gives F9 for a command that is complete and can be run; else Esc, F3 or F4.
  KEY_CODE ask();
  void run();

 private:
  // Gives only keys that ask() has to act on; the typed text is in letter_, from_ or to_ by then.
  KEY_CODE input();
  void setUpFields();
  void preset(int field, std::string_view number);
  void moveBy(int step);
  bool checkRemainingFields();
  void freezeFields();

  // The checks give the error, if there is one.
  std::optional<Msg> check();
  std::optional<Msg> LDS_CHECK_COMMAND() const;
  std::optional<Msg> LDS_CHECK_SEQUENCE(int field);
  std::optional<Msg> LDS_CHECK_FIRST_SEQUENCE();
  std::optional<Msg> LDS_CHECK_SECOND_SEQUENCE();
  bool isOneOfAPair();

  // The cast does not check the letter, so the value can be trusted as a command only after
  // LDS_CHECK_COMMAND has passed.
  Command command() const { return static_cast<Command>(letter_); }
  std::string& typed(int field) { return field == FROM_FIELD ? from_ : to_; }
  Reference& sequence(int field) { return field == FROM_FIELD ? range_.first : range_.last; }

  Services& services_;
  Database& db_;
  Forms& forms_;
  ItemList& list_;
  const Stepper& stepper_;
  int field_ = LETTER_FIELD;
  char letter_ = ' ';
  // The letter that the number fields were last prepared for; it keeps setUpFields from
  // overwriting numbers typed since.
  Command setUpFor_ = Command::None;
  // The numbers as the user sees them. The commands work with range_, which holds the checked
  // form.
  std::string from_;
  std::string to_;
  LinkRange range_;
};

// With D, Enter on the letter goes to the first number, and Enter there gives F9, as that field
// completes the command. With K, Enter on the letter goes straight to the second number.
KEY_CODE CommandEntry::ask() {
  forms_.state().keys = PICK_FORM_KEYS | STEPPING_KEYS | PAGING_KEYS;
  for (int field = 1; field <= FIELDS.count(); ++field) forms_.showField(FIELDS[field], "");

  for (;;) {
    const KEY_CODE key = input();
    if (key == Key::Esc) return key;
    const std::optional<Msg> error = check();
    // An error holds the user only when going forward. Going back or to another entity is allowed
    // from a field that is wrong or still empty.
    if (error && !(PREVIOUS_FIELD_KEYS | STEPPING_KEYS).contains(key)) {
      forms_.FM_ERROR_MESSAGE(*error);
      continue;
    }
    // Has to precede any move, so that the fields reached next already show what the new letter
    // implies.
    setUpFields();
    if (STEPPING_KEYS.contains(key)) {
      // Without a neighbour on that side, the loop just asks for the same field again.
      if (stepper_.canStep(key)) return key;
    } else if (PREVIOUS_FIELD_KEYS.contains(key)) {
      if (field_ > LETTER_FIELD) moveBy(-1);
    } else if (key == Key::F9) {
      if (checkRemainingFields()) return Key::F9;
    } else {
      if (field_ == lastFieldOf(command())) return Key::F9;
      moveBy(1);
    }
  }
}

// Key and group commands take the numbers in range_. The item commands find their link through
// LINK_SLOT and use the number only as text; AddAtEnd uses neither.
void CommandEntry::run() {
  switch (command()) {
    case Command::SetKey:
    case Command::RemoveKey: LDS_KEY_COMMAND(services_, command(), range_); break;
    case Command::MakeGroup:
    case Command::DissolveGroup: LDS_GROUP_COMMAND(services_, command(), range_); break;
    default: freezeFields(); LDS_ITEM_COMMAND(services_, command(), range_.first);
  }
}

// Goes on through help, the list of names and paging.
KEY_CODE CommandEntry::input() {
  for (;;) {
    const BYTE_SET& keys = forms_.state().keys;
    const KEY_CODE key =
        field_ == LETTER_FIELD
            ? forms_.FM_INPUT_CHOICE(FIELDS[field_], keys, COMMAND_LETTERS, letter_).into(letter_)
            : forms_.FM_INPUT_DIGITS(FIELDS[field_], keys, typed(field_)).into(typed(field_));
    switch (key) {
      case Key::F1: forms_.FM_HELP_PAGE(Msg::EntityItemsForm); break;
      case Key::F2: DI_BROWSE_NAMES(services_, NAME_LIST_WINDOW); break;
      case Key::PgUp:
      case Key::PgDn: list_.LDS_PAGE_ITEMS(key); break;
      default: return key;
    }
  }
}

// For a new letter: empties the fields that it has no use for, and fills in the end of the range
// that a key command implies.
void CommandEntry::setUpFields() {
  // Amend, Delete and Insert keep the first number, so changing D to A after typing 20 leaves the
  // 20 standing. AddAtEnd falls through and so empties both.
  if (command() == setUpFor_) return;
  setUpFor_ = command();
  switch (command()) {
    case Command::MakeGroup:
    case Command::DissolveGroup: break;
    case Command::SetKey:
      preset(FROM_FIELD,
             found(db_.DML_FIND_FIRST("EDIORDER"), 64) ? currentSequence(db_, 65) : Reference());
      break;
    case Command::RemoveKey: preset(TO_FIELD, LDS_KEY_BOUNDS(db_).last); break;
    case Command::AddAtEnd: preset(FROM_FIELD, ""); [[fallthrough]];
    default: preset(TO_FIELD, "");
  }
}

// Keeps the three copies of a number in step: the one in range_, the editable text without its
// leading blanks, and the screen.
void CommandEntry::preset(int field, std::string_view number) {
  sequence(field) = number;
  typed(field) = trimmedLeft(number);
  forms_.showField(FIELDS[field], typed(field));
}

// A key always starts at the first link, so K has no number to ask for there.
void CommandEntry::moveBy(int step) {
  // With K, a step of 1 from field 1 reaches 2 and goes on to 3; a step of -1 from 3 passes 2 and
  // ends on 1. The callers keep the step within the fields of the command.
  field_ += step;
  if (field_ == FROM_FIELD && command() == Command::SetKey) field_ += step;
}

// Stops on the first field that is refused.
bool CommandEntry::checkRemainingFields() {
  // The current field has been checked by ask(), so this begins with the next. It counts field by
  // field and does not skip as moveBy does, so with K the preset first number is checked too. As
  // field_ moves along, the cursor ends up on the refused field.
  while (field_ < lastFieldOf(command())) {
    ++field_;
    if (const std::optional<Msg> error = check()) {
      forms_.FM_ERROR_MESSAGE(*error);
      return false;
    }
  }
  return true;
}

// Leaves the command standing as plain text while the item form has the input.
void CommandEntry::freezeFields() {
  const auto freeze = [this](int number, std::string_view text) {
    const Field field = FIELDS[number];
    forms_.FM_ERASE_TEXT(field.row, field.column, field.length);
    forms_.FM_WRITE_TEXT(field.row, field.column, forms_.state().highlight, text);
  };
  freeze(LETTER_FIELD, {&letter_, 1});
  freeze(FROM_FIELD, range_.first);
  freeze(TO_FIELD, "");
}

std::optional<Msg> CommandEntry::check() {
  if (field_ == LETTER_FIELD) return LDS_CHECK_COMMAND();
  return field_ == FROM_FIELD ? LDS_CHECK_FIRST_SEQUENCE() : LDS_CHECK_SECOND_SEQUENCE();
}

std::optional<Msg> CommandEntry::LDS_CHECK_COMMAND() const {
  if (command() == Command::None) return Msg::FieldMandatory;
  if (!COMMAND_LETTERS.contains(letter_)) return Msg::NoSuchItemCommand;
  return std::nullopt;
}

// Leaves the link as the run unit and the current member of EDINUM.
std::optional<Msg> CommandEntry::LDS_CHECK_SEQUENCE(int field) {
  // The search runs in the EDINUM set that LDS_EDIT_ITEMS positioned on the entity, so a number is
  // accepted only if this entity has it.
  if (typed(field).empty()) return Msg::FieldMandatory;
  const std::optional<Reference> number = CO_CHECK_REFERENCE(typed(field));
  if (!number) return Msg::BadSequenceNumber;
  sequence(field) = *number;
  if (!found(db_.DML_FIND_BY_KEY("EDINUM", *number), 44)) return Msg::NoSuchSequenceNumber;
  return std::nullopt;
}

std::optional<Msg> CommandEntry::LDS_CHECK_FIRST_SEQUENCE() {
  if (const auto error = LDS_CHECK_COMMAND()) return error;
  if (const auto error = LDS_CHECK_SEQUENCE(FROM_FIELD)) return error;
  // Saved before isOneOfAPair, whose searches move on to other links. The slot also outlasts the
  // name list and the item form, which look up other records.
  DBCHECKX(db_.DML_SAVE_RUN_UNIT(LINK_SLOT), OK, 45);
  if (command() == Command::Delete && isOneOfAPair()) return Msg::GroupLeftWithOneItem;
  return std::nullopt;
}

std::optional<Msg> CommandEntry::LDS_CHECK_SECOND_SEQUENCE() {
  if (const auto error = LDS_CHECK_SEQUENCE(TO_FIELD)) return error;
  // A key starts at the first link, so any existing link can end it and there is no range to
  // check.
  if (command() == Command::SetKey) return std::nullopt;
  return LDS_CHECK_RANGE(db_, command(), range_);
}

// Whether the current member of EDINUM is in a group of just two.
bool CommandEntry::isOneOfAPair() {
  // Links outside groups share the value NO_GROUP and would otherwise be counted as one group. The
  // count starts from the group's first link: with two links the first search for another succeeds
  // and the second fails, giving true; with three both succeed, giving false.
  const char group = DBCHECKX(db_.DML_GET_MEMBER_ITEM<char>("EDCOMP,EDINUM"), OK, 46);
  if (group == NO_GROUP) return false;
  DBCHECKX(db_.DML_FIND_FIRST_EQUAL("EDCOMP,EDINUM", group), OK, 47);
  const auto hasAnother = [&] {
    return found(db_.DML_FIND_NEXT_EQUAL("EDCOMP,EDINUM", group), 48);
  };
  return hasAnother() && !hasAnother();
}

}  // namespace

void LDS_EDIT_ITEMS(Services& services, const Chosen& first) {
  Database& db = services.db;
  Stepper stepper(services, ENTITY_KIND, first);
  ItemList list(services, ItemList::LAST_ROW);
  services.forms.FM_SHOW_MESSAGE(Msg::EntityItemsForm);
  for (;;) {
    // Repeated on each round, since stepping changes the entity and a command may have put a data
    // item into this slot.
    DBCHECKX(db.DML_SAVE_MEMBER("ENTITIES", ENTITY_SLOT), OK, 175);
    stepper.offerNeighbours();
    showHeading(services.forms, stepper.current(), NAME_COLUMN, REFERENCE_COLUMN);
    // An entity without links is allowed, hence OK_OR_END here and below.
    DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("EDIORDER", ENTITY_SLOT), OK_OR_END, 62);
    DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("EDINUM", ENTITY_SLOT), OK_OR_END, 63);
    list.LDS_SHOW_ITEM_PAGE();

    // A new entry for each round starts with empty fields and no remembered letter.
    CommandEntry entry(services, list, stepper);
    const KEY_CODE key = entry.ask();
    if (key == Key::Esc) return;
    if (key == Key::F9) {
      entry.run();
    } else {
      stepper.step(key);
    }
  }
}

}  // namespace talmerion::structedit
