/*
 * Ties the items of a record to the fields at the end of a form, so that one class can show, edit
 * and step through them. Each BoundItem carries one function that gives its text and one that
 * reads keys into it; RecordFields picks the item by current_ and hands the description to the
 * description service instead.
 */
#include "services/record_fields.h"

#include <utility>

#include "base/text.h"

namespace talmerion {

BoundItem numberItem(std::int16_t& number) {
  return {[&number] { return std::to_string(number); },
          [&number](Services& services, Field field, const BYTE_SET& keys) {
            return services.numbers.FM_INPUT_INTEGER(field, keys, number).into(number);
          }};
}

// The choices are copied into the function, so a temporary set will do; the answer is held by
// reference.
BoundItem choiceItem(char& answer, const BYTE_SET& choices) {
  return {[&answer] { return std::string{answer}; },
          [&answer, choices](Services& services, Field field, const BYTE_SET& keys) {
            return services.forms.FM_INPUT_CHOICE(field, keys, choices, answer).into(answer);
          }};
}

BoundItem inCapitals(BoundItem item) {
  return {std::move(item.text),
          [input = std::move(item.input)](Services& services, Field field, const BYTE_SET& keys) {
            // Lives just as long as this one input, so the next field is not affected.
            const UpperCaseInput capitals(services.forms);
            return input(services, field, keys);
          }};
}

// With 6 fields and 2 items, description_ is 6 and first_ is 4, so the items are fields 4 and 5.
// first_ reads items_ after the move, which is right only while items_ is declared before it.
RecordFields::RecordFields(Services& services, const FIELD_TABLE& table,
                           std::vector<BoundItem> items, int lastDescriptionRow)
    : services_(services),
      table_(table),
      items_(std::move(items)),
      lastDescriptionRow_(lastDescriptionRow),
      description_(table.count()),
      first_(description_ - static_cast<int>(items_.size())),
      current_(first_) {}

void RecordFields::show(Attribute attribute) {
  for (int number = first_; number < description_; ++number) {
    const Field field = table_[number];
    services_.forms.FM_WRITE_TEXT(field.row, field.column, attribute,
                                  leftAligned(textIn(number), field.length));
  }
  const Field window = table_[description_];
  services_.descriptions.CT_LOAD_TEXT(window.row, window.column, lastDescriptionRow_, attribute);
}

KEY_CODE RecordFields::input(const BYTE_SET& keys) {
  if (current_ == description_) return services_.descriptions.CT_EDIT_TEXT(keys);
  const Field field = table_[current_];
  const KEY_CODE key = items_.at(current_ - first_).input(services_, field, keys);
  // An emptied number keeps its value, and the screen must say so.
  services_.forms.showField(field, textIn(current_));
  return key;
}

bool RecordFields::move(KEY_CODE key) {
  if (NEXT_FIELD_KEYS.contains(key)) {
    // The description is one more stop in the ring, after the last item and before the first.
    current_ = current_ == description_ ? first_ : current_ + 1;
    return true;
  }
  if (PREVIOUS_FIELD_KEYS.contains(key)) {
    current_ = current_ == first_ ? description_ : current_ - 1;
    return true;
  }
  return false;
}

}  // namespace talmerion
