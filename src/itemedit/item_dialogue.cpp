#include "itemedit/item_dialogue.h"

#include "itemedit/inventory.h"
#include "itemedit/name_list.h"
#include "messages/msg.h"
#include "schema/names.h"
#include "services/calendar.h"
#include "services/data_item_form.h"
#include "services/name_field.h"
#include "services/neighbours.h"

namespace talmerion::itemedit {
namespace {

constexpr BYTE_SET FORM_KEYS =
    COMMON_FORM_KEYS | BYTE_SET::range(Key::F1, Key::F10) | BYTE_SET{Key::ShiftF1};
constexpr DataItemInput::Rules INPUT_RULES{.keys = FORM_KEYS, .circular = true};

constexpr Field NAME_ENTRY{2, 23, MAX_NAME_LENGTH};

// The name on the form while its neighbours are looked at; its data item during a deletion.
constexpr CURRENCY_SLOT SCRATCH_SLOT = 1;

// Makes the name that F3 or F4 leads to the current member of DSLINKS.
void moveToNeighbour(Database& db, KEY_CODE key) {
  const CALL_SITE_NUMBER site = key == Key::F3 ? 380 : 420;
  DBCHECKX(db.DML_MEMBER_FROM_MEMBER("DSNAMES,DSLINKS"), OK_OR_END, site);
  if (found(findNeighbour(db, "DSNAMES", key), site + 10)) {
    DBCHECKX(db.DML_MEMBER_FROM_MEMBER("DSLINKS,DSNAMES"), OK_OR_END, site + 20);
  } else {
    DBCHECKX(db.DML_MEMBER_FROM_SLOT("DSNAMES", SCRATCH_SLOT), OK, site + 30);
  }
}

Msg amendLegend(const Neighbours& neighbours) {
  if (neighbours.previous) return neighbours.next ? Msg::MiddleItemKeys : Msg::LastItemKeys;
  return neighbours.next ? Msg::FirstItemKeys : Msg::OnlyItemKeys;
}

// Shows the data item that is in ITEM_SLOT.
void IE_SHOW_ITEM(Services& services, const DITEM& item, std::string_view name) {
  DBCHECK(services.db.DML_FIND_FIRST_OF_SLOT("DESCRIPS", ITEM_SLOT), OK_OR_END);
  showDataItem(services, item, name, services.forms.state().field);
}

DITEM IE_CLEAR_ITEM(const Reference& reference) { return {.DIREF = reference}; }

// Erases the data item in SCRATCH_SLOT, which is the current owner of DSLINKS.
void eraseNamelessItem(Database& db) {
  DBCHECKX(db.DML_FIND_FIRST_OF_OWNER("DESCRIPS,DSLINKS"), OK_OR_END, 110);
  while (found(db.DML_FIND_FIRST("DESCRIPS"), 120)) {
    DBCHECKX(db.DML_DELETE_MEMBER("DESCRIPS"), OK_OR_END, 130);
  }
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(SCRATCH_SLOT), OK, 140);
  DBCHECKX(db.DML_DELETE_RUN_UNIT(), OK_OR_END, 150);
}

// Erases the current member of DSLINKS, unless it is in use or the user thinks better of it.
bool IE_DELETE_NAME(Services& services) {
  Database& db = services.db;
  // Only checked for: the form keeps what the user has typed, for F9 to store if the name stays.
  DBCHECKX(db.DML_GET_OWNER<DITEM>("DSLINKS"), OK, 50);
  const DSYNONYM name = DBCHECKX(db.DML_GET_MEMBER<DSYNONYM>("DSLINKS"), OK, 60);
  DBCHECKX(db.DML_SAVE_OWNER("DSLINKS", SCRATCH_SLOT), OK, 70);
  DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("DESCRIPS", SCRATCH_SLOT), OK_OR_END, 80);
  if (const std::optional<Msg> use = IE_USAGE_CHECK(db)) {
    services.forms.FM_ERROR_MESSAGE(*use);
    return false;
  }
  if (!services.questions.confirmDelete(name.DSNAME)) return false;

  DBCHECKX(db.DML_DELETE_MEMBER("DSLINKS"), OK_OR_END, 90);
  CO_SETDEFAULT(db, "", LAST_ITEM_NAME);
  if (found(db.DML_FIND_FIRST("DSLINKS"), 100)) {
    // An item that keeps other names has been changed, as when a name goes on the names form.
    DBCHECKX(db.DML_PUT_OWNER_ITEM("DIAMEND,DSLINKS", CO_GET_DATE(services.machine)), OK, 105);
  } else {
    eraseNamelessItem(db);
  }
  return true;
}

void storeItem(Services& services, DITEM item, CALL_SITE_NUMBER site) {
  services.forms.FM_SHOW_MESSAGE(Msg::Working);
  item.DIAMEND = CO_GET_DATE(services.machine);
  DBCHECKX(services.db.DML_PUT_OWNER("DSLINKS", item), OK, site);
  services.descriptions.CT_STORE_TEXT();
}

// Edits the data item of the current member of DSLINKS. True when the user has moved on to
// another name, which is then the current member.
bool amendItem(Services& services) {
  Database& db = services.db;
  DBCHECKX(db.DML_MEMBER_FROM_MEMBER("DSNAMES,DSLINKS"), OK_OR_END, 160);
  DBCHECKX(db.DML_MEMBER_FROM_MEMBER("DSLINKS,DSNAMES"), OK_OR_END, 170);
  DBCHECKX(db.DML_SAVE_MEMBER("DSNAMES", SCRATCH_SLOT), OK, 180);
  const Neighbours neighbours =
      probeNeighbours(db, "DSNAMES", SCRATCH_SLOT, {190, 200, 210}, {220, 230, 240});

  DITEM item = DBCHECK(db.DML_GET_OWNER<DITEM>("DSLINKS"), OK);
  const DSYNONYM name = DBCHECK(db.DML_GET_MEMBER<DSYNONYM>("DSLINKS"), OK);
  DBCHECK(db.DML_SAVE_OWNER("DSLINKS", ITEM_SLOT), OK);
  IE_SHOW_ITEM(services, item, name.DSNAME);

  DataItemInput input(services, item, INPUT_RULES);
  for (;;) {
    services.forms.FM_SHOW_MESSAGE(amendLegend(neighbours));
    const KEY_CODE key = input.edit();
    if (key == Key::Esc || (key == Key::F8 && IE_DELETE_NAME(services))) return false;
    if (key == Key::F9) {
      storeItem(services, item, 270);
    } else if (neighbours.reachedBy(key)) {
      storeItem(services, item, key == Key::F3 ? 280 : 290);
      moveToNeighbour(db, key);
      return true;
    }
  }
}

void createItem(Services& services, std::string_view name) {
  services.forms.FM_SHOW_MESSAGE(Msg::StoreKeys);
  DITEM item = IE_CLEAR_ITEM(CO_NEXTREF(services.db, "DIREFS", "DIREF"));
  NewDataItem newItem(services, item, ITEM_SLOT,
                      {.create = 250, .name = 300, .describe = 350, .erase = 360});
  IE_SHOW_ITEM(services, item, name);

  DataItemInput input(services, item, INPUT_RULES);
  for (;;) {
    const KEY_CODE key = input.edit();
    if (key == Key::Esc) return newItem.abandon();
    if (key == Key::F9) {
      services.forms.FM_SHOW_MESSAGE(Msg::Working);
      return newItem.store(item, name);
    }
  }
}

std::optional<std::string> pickWithPrompt(Services& services) {
  services.forms.FM_SHOW_MESSAGE(Msg::ItemListPrompt);
  std::optional<std::string> chosen = IE_PICK_NAME(services);
  services.forms.FM_SHOW_MESSAGE(Msg::ItemEntryPrompt);
  return chosen;
}

std::string firstNameOf(Database& db, const Reference& reference) {
  DBCHECKX(db.DML_FIND_BY_KEY("DIREFS", reference), OK, 580);
  DBCHECKX(db.DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"), OK, 590);
  return DBCHECKX(db.DML_GET_ITEM("DSNAME"), OK, 600);
}

}  // namespace

std::optional<ItemRequest> IE_NAME_ENTRY(Services& services) {
  Forms& forms = services.forms;
  Database& db = services.db;
  forms.FM_SHOW_MESSAGE(Msg::ItemEntry);
  forms.FM_SHOW_MESSAGE(Msg::NameFieldKeys);
  const NameField input{NAME_ENTRY, Msg::ItemEntry, FORM_KEYS,
                        [&] { return pickWithPrompt(services); }};
  std::string name = CO_GETDEFAULT(db, LAST_ITEM_NAME);
  for (;;) {
    forms.FM_SHOW_MESSAGE(Msg::ItemEntryPrompt);
    const KEY_CODE key = inputName(forms, input, name);
    if (key == Key::Esc) return std::nullopt;
    if (!FORWARD_KEYS.contains(key)) continue;
    if (name.empty()) {
      forms.FM_ERROR_MESSAGE(Msg::FieldMandatory);
      continue;
    }
    const bool exists = IE_LOOK_UP(db, name);
    const std::optional<Reference> reference = CO_CHECK_REFERENCE(name);
    if (reference && !exists) {
      forms.FM_ERROR_MESSAGE(Msg::NoSuchItemReference);
      continue;
    }
    if (reference) name = firstNameOf(db, *reference);
    // A new name is remembered once its item is stored, so that a run cut short on the form
    // leaves the default naming an item that exists.
    if (exists) CO_SETDEFAULT(db, name, LAST_ITEM_NAME);
    return ItemRequest{name, exists};
  }
}

void IE_ITEM_FORM(Services& services, const ItemRequest& request) {
  services.forms.FM_SHOW_MESSAGE(Msg::DataItemForm);
  if (!request.exists) return createItem(services, request.name);
  while (amendItem(services)) {
  }
}

}  // namespace talmerion::itemedit
