#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "schema/lds.h"
#include "services/services.h"
#include "structedit/stepper.h"

namespace talmerion::structedit {

// The item of a record that one field edits: a number, a Y/N flag or a text.
struct BoundItem {
  std::variant<std::int16_t*, char*, Volume*, CountedString<17>*, TextLine*> item;
  BYTE_SET characters = TEXT_CHARACTERS;  // that a text may hold
  bool upperCase = false;
};

// What tells the entity form and the relationship form apart.
struct AttributeTable {
  Msg screen;
  // The last field is the description. Its length is the last row of its window.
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
