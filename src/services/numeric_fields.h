#pragma once

#include <cstdint>
#include <string>

#include "base/byte_set.h"
#include "platform/console/display.h"
#include "services/field_table.h"
#include "services/forms.h"

namespace talmerion {

// A real number with the text that it was typed as.
struct TypedReal {
  std::string text;
  float number = 0;
};

// Single characters and numbers on a form. A number is shown from the given column without blanks
// around it, however wide its field.
class NumericFields {
 public:
  explicit NumericFields(Forms& forms) : forms_(forms) {}

  void FM_SHOW_CHAR(int row, int column, Attribute attribute, char character);
  void FM_SHOW_INTEGER(int row, int column, Attribute attribute, std::int16_t value);
  void FM_SHOW_WORD(int row, int column, Attribute attribute, std::uint16_t value);
  void FM_SHOW_LONG(int row, int column, Attribute attribute, std::int32_t value);
  void FM_SHOW_REAL(int row, int column, int places, Attribute attribute, float value);

  // Only digits can be typed. A number that is out of range shows an error and stays in the field.
  // Esc and an empty field leave the value as it was.
  Edited<std::int16_t> FM_INPUT_INTEGER(Field field, const BYTE_SET& terminators,
                                        std::int16_t value, int cursor = 0);
  Edited<std::uint16_t> FM_INPUT_WORD(Field field, const BYTE_SET& terminators, std::uint16_t value,
                                      int cursor = 0);
  Edited<std::int32_t> FM_INPUT_LONG(Field field, const BYTE_SET& terminators, std::int32_t value,
                                     int cursor = 0);
  // Digits and a point; both bounds are included.
  Edited<TypedReal> FM_INPUT_REAL(Field field, const BYTE_SET& terminators, const TypedReal& value,
                                  float lower, float upper, int cursor = 0);

 private:
  template <class Number>
  Edited<Number> inputNumber(Field field, const BYTE_SET& terminators, Number value, int cursor);

  Forms& forms_;
};

}  // namespace talmerion
