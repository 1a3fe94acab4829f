#pragma once

#include <string_view>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "platform/console/display.h"
#include "schema/inventory.h"
#include "services/field_table.h"
#include "services/record_fields.h"
#include "services/repository_access.h"
#include "services/services.h"

namespace talmerion {

// Name, reference, format, length, picture, four flags, two notes and the description.
inline constexpr FIELD_TABLE DATA_ITEM_FORM = FM_BUILD_FIELD_TABLE(
    "02,02,05,05,07,09,09,09,09,11,11,13", "14,65,14,73,14,14,35,58,78,14,63,14",
    "30,05,32,05,16,01,01,01,01,16,16,65", "01,00,00,00,00,00,00,00,00,00,00,00");

// Fills the fields of Msg::DataItemForm: name and reference highlighted, the rest in the attribute.
// The description is that of the current owner of DESCRIPS.
void showDataItem(Services& services, DITEM item, std::string_view name, Attribute attribute);

// Moves through the fields of a data item that is on the screen, and edits them.
class DataItemInput {
 public:
  struct Rules {
    BYTE_SET keys;  // that end a field
    // The first field follows the last. Otherwise leaving the last field counts as F9.
    bool circular = false;
    // F9 that is refused for a negative length takes the cursor there.
    bool returnsToLength = false;
  };

  DataItemInput(Services& services, DITEM& item, const Rules& rules);

  // Edits until a key that is the caller's business: any but the moving keys, F1 and a refused F9.
  // The next call goes on in the same field.
  KEY_CODE edit();

 private:
  Forms& forms_;
  const DITEM& item_;
  Rules rules_;
  RecordFields fields_;
};

// Gives the current owner of DSLINKS a further name. Takes two call sites, ten apart.
void addItemName(Database& db, std::string_view name, CALL_SITE_NUMBER firstSite);

// A data item that exists, so that it can own a description, but has no name yet. It is never
// committed in that state: unless it is stored, nothing of it remains.
class NewDataItem {
 public:
  // The first call site of each step. Its other calls follow in tens.
  struct Sites {
    CALL_SITE_NUMBER create;
    CALL_SITE_NUMBER name;
    CALL_SITE_NUMBER describe;
    CALL_SITE_NUMBER erase;
  };

  // Creates the item and saves it in the slot.
  NewDataItem(Services& services, const DITEM& item, CURRENCY_SLOT slot, Sites sites);

  // Stores the item with today's date, its first name and the edited description, and remembers
  // the name as LAST_ITEM_NAME.
  void store(DITEM item, std::string_view name);
  // Erases the item and forgets LAST_ITEM_NAME.
  void abandon();

 private:
  Services& services_;
  CURRENCY_SLOT slot_;
  Sites sites_;
  UnitOfWork work_;
};

}  // namespace talmerion
