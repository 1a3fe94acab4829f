/*
 * Shows and edits a data item through one field list, and carries a new item from creation to its
 * end. The new item is created before its text is entered, so that DESCRIPS has an owner, and a
 * currency slot keeps it within reach while other records become current. Either store or abandon
 * then completes the unit of work that the constructor began.
 */
#include "services/data_item_form.h"

#include "messages/msg.h"
#include "services/calendar.h"

namespace talmerion {
namespace {

constexpr int NAME_FIELD = 1;
constexpr int REFERENCE_FIELD = 2;
constexpr int FORMAT_FIELD = 3;
constexpr int LENGTH_FIELD = 4;
// The description is the last field of the table, so its number equals the count.
constexpr int DESCRIPTION_FIELD = DATA_ITEM_FORM.count();

// The nine entries are fields 3 to 11 in table order. Name and reference have none, as they are
// only shown. Edits land in the caller's item, which therefore must outlive the result.
RecordFields fieldsOf(Services& services, DITEM& item) {
  constexpr int LAST_DESCRIPTION_ROW = 19;
  constexpr BYTE_SET FLAG = BYTE_SET::of(" NY");
  return {services,
          DATA_ITEM_FORM,
          {inCapitals(textItem(item.DIFORMAT)), numberItem(item.DILENGTH),
           inCapitals(textItem(item.picture)), choiceItem(item.sign, FLAG),
           choiceItem(item.rounding, FLAG), choiceItem(item.justification, BYTE_SET::of(" CLR")),
           choiceItem(item.packing, FLAG), textItem(item.text1), textItem(item.text2)},
          LAST_DESCRIPTION_ROW};
}

}  // namespace

void showDataItem(Services& services, DITEM item, std::string_view name, Attribute attribute) {
  services.forms.showFixed(DATA_ITEM_FORM[NAME_FIELD], name);
  services.forms.showFixed(DATA_ITEM_FORM[REFERENCE_FIELD], item.DIREF);
  fieldsOf(services, item).show(attribute);
}

DataItemInput::DataItemInput(Services& services, DITEM& item, const Rules& rules)
    : forms_(services.forms), item_(item), rules_(rules), fields_(fieldsOf(services, item)) {}

KEY_CODE DataItemInput::edit() {
  for (;;) {
    forms_.FM_CLEAR_ROW(MESSAGE_ROW);
    const int field = fields_.current();
    const bool inDescription = field == DESCRIPTION_FIELD;
    KEY_CODE key =
        fields_.input(inDescription ? rules_.keys - BYTE_SET{Key::ShiftF1} : rules_.keys);
    const bool onwards = NEXT_FIELD_KEYS.contains(key);
    if (!rules_.circular) {
      // Format is the first field that can be edited, so without wrapping there is nothing before
      // it to go to.
      if (field == FORMAT_FIELD && PREVIOUS_FIELD_KEYS.contains(key)) continue;
      // Turned into F9 here, the key still has to pass the length check below.
      if (inDescription && onwards) key = Key::F9;
    }

    // A negative length may be left backwards, but not onwards, and F9 is refused from every
    // field. After a refusal the loop goes on, in the same field unless the rules send the cursor
    // to the length.
    if (item_.DILENGTH < 0 && (key == Key::F9 || (field == LENGTH_FIELD && onwards))) {
      forms_.FM_ERROR_MESSAGE(Msg::NegativeLength);
      if (rules_.returnsToLength) fields_.goTo(LENGTH_FIELD);
    } else if (key == Key::F1) {
      forms_.FM_HELP_PAGE(Msg::DataItemForm);
    } else if (!fields_.move(key)) {
      return key;
    }
  }
}

void addItemName(Database& db, std::string_view name, CALL_SITE_NUMBER firstSite) {
  DBCHECKX(db.DML_CREATE_RECORD("DSYNONYM", DSYNONYM{name}), OK, firstSite);
  DBCHECKX(db.DML_CONNECT("DSLINKS"), OK, firstSite + 10);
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
  // Makes this item's DSLINKS the current set for the connect in addItemName. The item has no name
  // yet, so an empty set is accepted.
  DBCHECKX(db.DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"), OK_OR_END, sites_.name + 20);
  addItemName(db, name, sites_.name + 30);
  // The name record has been created since, so the item is reached by its slot. CT_STORE_TEXT
  // works on whichever DESCRIPS set is current.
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
