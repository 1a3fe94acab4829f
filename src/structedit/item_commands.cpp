/*
 * Carries out the commands that amend, delete, insert or append a single link. Each fills an
 * EntityItem, shows it in the item form and touches the stored link only once the user accepts;
 * then the entity is stamped. The existing link is always reached again through LINK_SLOT, because
 * the form moves the database's current records. A new link needs its name in NAME_SLOT and its
 * place in EDIORDER set before it is created.
 */
#include "structedit/item_commands.h"

#include "messages/msg.h"
#include "schema/inventory.h"
#include "services/calendar.h"
#include "services/data_item_form.h"
#include "services/repository_access.h"
#include "structedit/currency.h"
#include "structedit/item_form.h"

namespace talmerion::structedit {
namespace {

EntityItem LDS_READ_ITEM(Database& db) {
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(LINK_SLOT), OK, 1000);
  return readEntityItem(db, 1010, 10);
}

EntityItem LDS_NEW_ITEM(Database& db) {
  return {.link = {.EDREF = CO_NEXTREF(db, "EDINUM", "EDREF")}};
}

// Puts the name into NAME_SLOT. One that the inventory lacks is added, with a data item to own it.
void LDS_ITEM_NAME_RECORD(Services& services, std::string_view name) {
  Database& db = services.db;
  if (!found(db.DML_FIND_BY_KEY("DSNAMES", name), 1070)) {
    const DITEM item =
        undefinedItem(CO_NEXTREF(db, "DIREFS", "DIREF"), CO_GET_DATE(services.machine));
    // The new item has to come before its name: DSLINKS is positioned on it so that the name is
    // added under it.
    DBCHECKX(db.DML_CREATE_RECORD("DITEM", item), OK, 1080);
    DBCHECKX(db.DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"), OK_OR_END, 1090);
    addItemName(db, name, 1100);
  }
  DBCHECKX(db.DML_SAVE_RUN_UNIT(NAME_SLOT), OK, 1120);
}

// False when the user gives up with Esc; the callers then drop the item unwritten.
bool edit(Services& services, EntityItem& item, Editable editable) {
  LDS_SHOW_ITEM_FORM(services.forms, item, editable);
  return LDS_EDIT_ITEM_FORM(services, item, editable);
}

void amendItem(Services& services) {
  Database& db = services.db;
  EntityItem item = LDS_READ_ITEM(db);
  if (!edit(services, item, Editable::AllButName)) return;
  // The form may have looked up names and data items, so the link is made the run unit again
  // before it is overwritten.
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(LINK_SLOT), OK, 1130);
  DBCHECKX(db.DML_PUT_RUN_UNIT(item.link), OK, 1140);
  LDS_STAMP_ENTITY(services);
}

void deleteItem(Services& services, const Reference& sequence) {
  Database& db = services.db;
  LDS_SHOW_ITEM_FORM(services.forms, LDS_READ_ITEM(db), Editable::Nothing);
  if (!services.questions.confirmDelete("Seq no " + sequence.str())) return;
  DBCHECKX(db.DML_MEMBER_FROM_SLOT("EDIORDER", LINK_SLOT), OK, 1150);
  DBCHECKX(db.DML_DELETE_MEMBER("EDIORDER"), OK_OR_END, 1160);
  LDS_STAMP_ENTITY(services);
}

// A link put into the key or into the middle of a group becomes part of it, so neither is split.
void insertItem(Services& services) {
  Database& db = services.db;
  EntityItem item = LDS_NEW_ITEM(db);
  DBCHECKX(db.DML_MEMBER_FROM_SLOT("EDIORDER", LINK_SLOT), OK, 1170);
  item.link.EDKEY = currentKeyFlag(db, 1180);
  const char group = currentGroup(db, 1190);
  // Before the second link of group A, the prior link is also in A and the new one joins. Before
  // the first link of A, the prior link has another group, and the new one stays out.
  if (groupOfPrior(db, 1200, 1210) == group) item.link.EDCOMP = group;

  if (!edit(services, item, Editable::Everything)) return;
  // Comes after acceptance, so Esc adds no name to the inventory, and before the positioning
  // below, which its own searches could disturb.
  LDS_ITEM_NAME_RECORD(services, item.name);
  DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("EDISYN", NAME_SLOT), OK_OR_END, 1220);
  // A new link joins after the current one, and goes first when there is none.
  DBCHECKX(db.DML_MEMBER_FROM_SLOT("EDIORDER", LINK_SLOT), OK, 1230);
  // Stepping back puts the new link in front of the chosen one: inserted at the third link, it
  // follows the second and becomes the third.
  DBCHECKX(db.DML_FIND_PRIOR("EDIORDER"), OK_OR_END, 1240);
  DBCHECKX(db.DML_CREATE_RECORD("EDIXR", item.link), OK, 1250);
  LDS_STAMP_ENTITY(services);
}

void addItemAtEnd(Services& services) {
  Database& db = services.db;
  EntityItem item = LDS_NEW_ITEM(db);
  if (!edit(services, item, Editable::Everything)) return;
  LDS_ITEM_NAME_RECORD(services, item.name);
  DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("EDISYN", NAME_SLOT), OK_OR_END, 1260);
  // An entity without links gives the end status, and the new link becomes its first.
  DBCHECKX(db.DML_FIND_LAST("EDIORDER"), OK_OR_END, 1270);
  DBCHECKX(db.DML_CREATE_RECORD("EDIXR", item.link), OK, 1280);
  LDS_STAMP_ENTITY(services);
}

}  // namespace

void LDS_ITEM_COMMAND(Services& services, Command command, const Reference& sequence) {
  services.forms.FM_SHOW_MESSAGE(Msg::EntityItemForm);
  switch (command) {
    case Command::Amend: amendItem(services); break;
    case Command::Delete: deleteItem(services, sequence); break;
    case Command::Insert: insertItem(services); break;
    default: addItemAtEnd(services);
  }
  // Reached after Esc or a refused deletion too, so the form is closed in every case.
  services.forms.FM_SHOW_MESSAGE(Msg::EntityItemFormClosed);
}

}  // namespace talmerion::structedit
