#pragma once

#include <functional>
#include <vector>

#include "base/byte_set.h"
#include "schema/values.h"
#include "services/field_table.h"
#include "services/record_fields.h"
#include "services/services.h"
#include "structedit/stepper.h"

namespace talmerion::structedit {

inline constexpr BYTE_SET YES_OR_NO{YES, NO};

// What tells the entity form and the relationship form apart.
struct AttributeTable {
  Msg screen;
  // The mandatory fields are Y/N flags. The last field is the description; its length is the last
  // row of its window.
  FIELD_TABLE fields;
  std::vector<BoundItem> items;  // one for each of the other fields
  // Reads the record behind the items, shows the heading and makes the record own DESCRIPS.
  std::function<void()> load;
  // Writes the record and its description back.
  std::function<void()> store;
};

// Edits the attributes and the description of one object after another. F9, F3 and F4 store;
// Esc drops the changes to the object on the screen and ends.
void editAttributes(Services& services, const AttributeTable& table, Stepper& stepper);

}  // namespace talmerion::structedit
