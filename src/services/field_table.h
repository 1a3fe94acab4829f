#pragma once

#include <array>
#include <bitset>
#include <string_view>

#include "base/key_code.h"

namespace talmerion {

struct Field {
  int row = 0;
  int column = 0;
  int length = 1;
  bool mandatory = false;
};

inline constexpr int MAX_FIELDS = 30;

// The fields of a form, numbered from 1.
class FIELD_TABLE {
 public:
  constexpr void add(Field field) { fields_.at(count_++) = field; }
  constexpr int count() const { return count_; }
  constexpr const Field& operator[](int number) const { return fields_.at(number - 1); }

 private:
  std::array<Field, MAX_FIELDS> fields_{};
  int count_ = 0;
};

// Which fields hold an acceptable value, by field number.
using FIELD_FILLED = std::bitset<MAX_FIELDS + 1>;

// A table from four lists of two-digit numbers such as "04,06,06", one number for each field.
constexpr FIELD_TABLE FM_BUILD_FIELD_TABLE(std::string_view rows, std::string_view columns,
                                           std::string_view lengths, std::string_view mandatory) {
  FIELD_TABLE table;
  for (std::size_t at = 0; at < rows.size(); at += 3) {
    const auto value = [at](std::string_view list) {
      return 10 * (list.at(at) - '0') + (list.at(at + 1) - '0');
    };
    table.add({value(rows), value(columns), value(lengths), value(mandatory) > 0});
  }
  return table;
}

constexpr Field FM_GET_FIELD(const FIELD_TABLE& table, int number) { return table[number]; }

// How an input ended. After Esc the value is the one that the input started with.
template <class T>
struct Edited {
  KEY_CODE key = 0;
  T value{};
  bool empty = false;  // nothing is in the field
  int cursor = 0;      // from 1; hand it to the next input to go on at the same place

  // Stores the value and gives the key: `key = forms.FM_INPUT_TEXT(..., name).into(name)`.
  template <class Target>
  KEY_CODE into(Target& target) const {
    target = value;
    return key;
  }
};

}  // namespace talmerion
