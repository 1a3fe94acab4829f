#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/byte_set.h"
#include "base/counted_string.h"
#include "base/key_code.h"
#include "platform/console/display.h"
#include "services/field_table.h"
#include "services/services.h"

namespace talmerion {

// An item of a record and the way it is typed. It refers to the item, which must outlive it.
struct BoundItem {
  std::function<std::string()> text;
  std::function<KEY_CODE(Services&, Field, const BYTE_SET& keys)> input;
};

BoundItem numberItem(std::int16_t& number);
BoundItem choiceItem(char& answer, const BYTE_SET& choices);

template <std::size_t CAPACITY>
BoundItem textItem(CountedString<CAPACITY>& text, const BYTE_SET& characters = TEXT_CHARACTERS) {
  return {[&text] { return text.str(); },
          [&text, characters](Services& services, Field field, const BYTE_SET& keys) {
            return services.forms.FM_INPUT_FIELD(field, keys, characters, text).into(text);
          }};
}

// The same item, typed in capitals.
BoundItem inCapitals(BoundItem item);

// The last fields of a form: one for each item of a record, and then the record's description.
// The table must outlive it.
class RecordFields {
 public:
  RecordFields(Services& services, const FIELD_TABLE& table, std::vector<BoundItem> items,
               int lastDescriptionRow);

  // Shows the items, and the description of the current owner of DESCRIPS.
  void show(Attribute attribute);
  // Edits the current field until one of the keys.
  KEY_CODE input(const BYTE_SET& keys);
  // Follows a key that moves between fields, with the first following the last. False for any
  // other key.
  bool move(KEY_CODE key);

  // Fields have their numbers in the table.
  int current() const { return current_; }
  void goTo(int field) { current_ = field; }
  // What any field but the description holds.
  std::string textIn(int field) const { return items_.at(field - first_).text(); }

 private:
  Services& services_;
  const FIELD_TABLE& table_;
  std::vector<BoundItem> items_;
  int lastDescriptionRow_;
  int description_;
  int first_;
  int current_;
};

}  // namespace talmerion
