/*
 * Lists the data item names, shows the item behind a name and lets the user define or change it.
 * Picking and browsing share listNames and differ only in the keys of the list, which decide
 * whether a name can be taken. Defining looks the name up first and then either changes its item
 * or builds a new one; both ways go through editDefinition, which expects the item in
 * DATA_ITEM_SLOT. From a name, the item is reached as the owner of its DSLINKS set, and the
 * description through that owner.
 */
#include "structedit/data_inventory.h"

#include "messages/msg.h"
#include "schema/names.h"
#include "services/calendar.h"
#include "services/data_item_form.h"
#include "services/questions.h"
#include "services/repository_access.h"
#include "structedit/currency.h"

namespace talmerion::structedit {
namespace {

// Shows the data item of a name until Esc or F9, and gives that key; Esc for an unknown name.
KEY_CODE DI_VIEW_ITEM(Services& services, std::string_view name, Msg legend) {
  // A missing current record is accepted as well and treated like an unknown name.
  constexpr BYTE_SET ACCEPTED = OK_OR_END | BYTE_SET{DB_STATUS_NO_CURRENT};
  Database& db = services.db;
  if (DBCHECKX(db.DML_FIND_BY_KEY("DSNAMES", name), ACCEPTED, 1290) != DB_STATUS_OK) {
    return Key::Esc;
  }
  // Made after the search, so an unknown name leaves the screen untouched.
  const SavedScreen saved(services.screen);
  services.forms.FM_SHOW_MESSAGE(Msg::DataItemForm);
  services.forms.FM_SHOW_MESSAGE(legend);
  // The order matters: the name is made the current member of DSLINKS, which gives the owning
  // item, and only then can DESCRIPS be positioned from that owner.
  DBCHECKX(db.DML_MEMBER_FROM_MEMBER("DSLINKS,DSNAMES"), OK, 1300);
  const DITEM item = DBCHECKX(db.DML_GET_OWNER<DITEM>("DSLINKS"), OK, 1310);
  DBCHECKX(db.DML_FIND_FIRST_OF_OWNER("DESCRIPS,DSLINKS"), OK_OR_END, 1320);
  showDataItem(services, item, name, services.forms.state().highlight);
  services.screen.DS_CURSOR_OFF();
  return services.keyboard.KB_GET_KEY({Key::Esc, Key::F9});
}

struct NameList {
  BYTE_SET keys;
  Msg legend;
  Msg viewLegend;
};

// A name can be taken only from a list that Enter ends.
std::optional<std::string> listNames(Services& services, Area window, const NameList& list) {
  PickRequest request = services.pickLists.GI_NEW_REQUEST();
  request.listMembers(window, "DSNAMES", "DSNAME", MAX_NAME_LENGTH);
  request.GI_SET_KEYS(list.keys);
  const PassingLegend legend = services.passingLegend(list.legend);

  Picked picked = request.GI_PICK();
  // F2 is the only key that keeps the list going. F9 in the view leaves the loop with the viewed
  // name still in `picked` and its key still F2, so the test for Esc below lets the name through.
  // In a browsing list F9 merely returns to the list.
  while (picked.key == Key::F2) {
    const KEY_CODE key = DI_VIEW_ITEM(services, picked.chosen, list.viewLegend);
    if (key == Key::F9 && list.keys.contains(Key::Enter)) break;
    picked = request.GI_PICK();
  }
  request.GI_CLOSE_WINDOW();
  if (picked.key == Key::Esc) return std::nullopt;
  return picked.chosen;
}

// Edits the item in DATA_ITEM_SLOT; false after Esc.
bool editDefinition(Services& services, DITEM& item, std::string_view name) {
  // An item without a description is allowed, hence OK_OR_END.
  DBCHECKX(services.db.DML_FIND_FIRST_OF_SLOT("DESCRIPS", DATA_ITEM_SLOT), OK_OR_END, 1410);
  showDataItem(services, item, name, services.forms.state().field);
  DataItemInput input(services, item, {.keys = COMMON_FORM_KEYS, .returnsToLength = true});
  return input.edit() != Key::Esc;
}

void defineNewItem(Services& services, std::string_view name) {
  DITEM item{.DIAMEND = CO_GET_DATE(services.machine),
             .DIREF = CO_NEXTREF(services.db, "DIREFS", "DIREF")};
  // Has to exist before editDefinition, which positions DESCRIPS from the slot given here.
  // Afterwards exactly one of store and abandon is called.
  NewDataItem created(services, item, DATA_ITEM_SLOT,
                      {.create = 1390, .name = 1420, .describe = 1480, .erase = 1490});
  if (editDefinition(services, item, name)) {
    created.store(item, name);
  } else {
    created.abandon();
  }
}

// The name is the current member of DSNAMES.
void redefineItem(Services& services) {
  Database& db = services.db;
  DBCHECKX(db.DML_MEMBER_FROM_MEMBER("DSLINKS,DSNAMES"), OK, 1340);
  DITEM item = DBCHECKX(db.DML_GET_OWNER<DITEM>("DSLINKS"), OK, 1350);
  const Name name = DBCHECKX(db.DML_GET_MEMBER<DSYNONYM>("DSLINKS"), OK, 1360).DSNAME;
  // The slot keeps hold of the item while the editing moves through other records.
  DBCHECKX(db.DML_SAVE_OWNER("DSLINKS", DATA_ITEM_SLOT), OK, 1370);
  DBCHECKX(db.DML_FIND_FIRST_OF_OWNER("DESCRIPS,DSLINKS"), OK_OR_END, 1380);
  // Nothing has been written up to here, so Esc leaves the stored item and its date as they were.
  if (!editDefinition(services, item, name)) return;

  item.DIAMEND = CO_GET_DATE(services.machine);
  DBCHECKX(db.DML_PUT_OWNER("DSLINKS", item), OK, 1470);
  // CT_STORE_TEXT is given no owner, so DESCRIPS is put back on this item first.
  DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("DESCRIPS", DATA_ITEM_SLOT), OK_OR_END, 1480);
  services.descriptions.CT_STORE_TEXT();
  CO_SETDEFAULT(db, name, LAST_ITEM_NAME);
}

}  // namespace

std::optional<std::string> DI_PICK_NAME(Services& services, Area window) {
  return listNames(services, window,
                   {{Key::Enter, Key::Esc, Key::F2}, Msg::PickItemNameKeys, Msg::PickedItemKeys});
}

// Without Enter among the keys, the list ends only with Esc, so there is no result to pass on.
void DI_BROWSE_NAMES(Services& services, Area window) {
  listNames(services, window, {{Key::Esc, Key::F2}, Msg::BrowseItemNameKeys, Msg::BrowsedItemKeys});
}

void DI_DEFINE_ITEM(Services& services, std::string_view name) {
  const SavedScreen saved(services.screen);
  services.forms.FM_SHOW_MESSAGE(Msg::DataItemForm);
  services.forms.FM_SHOW_MESSAGE(Msg::StoreKeys);
  // A successful search also makes the name the current member of DSNAMES, which redefineItem
  // relies on.
  if (found(services.db.DML_FIND_BY_KEY("DSNAMES", name), 1330)) {
    redefineItem(services);
  } else {
    defineNewItem(services, name);
  }
}

}  // namespace talmerion::structedit
