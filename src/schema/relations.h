#pragma once

// The relations of normalisation work, and their fields.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "schema/reference.h"
#include "schema/values.h"

namespace talmerion {

// The values of RLNSET.
inline constexpr char RAW_RELATIONS = 'R';
inline constexpr char OPTIMISED_RELATIONS = 'O';

struct RELATION {
  char RLNSET = RAW_RELATIONS;
  alignas(2) Name RLNAME;
  Reference RLREF;
  CountedString<2> RLSTATE;
  std::int16_t RLNORMLV = 0;  // the normal form reached
  std::int16_t RLKEYCNT = 0;
  std::int16_t RLFLDCNT = 0;
};
static_assert(sizeof(RELATION) == 50 && offsetof(RELATION, RLNAME) == 2);

inline constexpr int MAX_RELATION_FIELDS = INT16_MAX;

// The set in which a relation stands under each data item name that its fields use.
constexpr std::string_view usageSetOf(const RELATION& relation) {
  return relation.RLNSET == RAW_RELATIONS ? "RAWSYN" : "RLNSYN";
}

// One flag of a field, in its 16-bit word.
struct FieldFlag {
  char value = ' ';
  char spare = 0;
};

// The key flag of a field as the lists show it; blank for a field outside the key.
inline constexpr char KEY_FIELD = 'K';

// Up to 30 fields of a relation; a longer field list goes on in the next member of RFEORDER.
// A field is made of the same element of each array.
struct RFE {
  static constexpr int CAPACITY = 30;

  std::int16_t RFITEMS = 0;  // how many are in use
  std::array<Reference, CAPACITY> references{};
  std::array<Name, CAPACITY> names{};  // NAME or NAME_{ROLE}
  std::array<std::int16_t, CAPACITY> numbers{};
  std::array<FieldFlag, CAPACITY> keyFlags{};
  std::array<FieldFlag, CAPACITY> groups{};
  std::array<FieldFlag, CAPACITY> optionalFlags{};  // Y, n or f
  std::array<FieldFlag, CAPACITY> marks{};          // M or D
};
static_assert(sizeof(RFE) == 1442 && offsetof(RFE, references) == 2 &&
              offsetof(RFE, names) == 182 && offsetof(RFE, numbers) == 1142 &&
              offsetof(RFE, keyFlags) == 1202 && offsetof(RFE, groups) == 1262 &&
              offsetof(RFE, optionalFlags) == 1322 && offsetof(RFE, marks) == 1382);

}  // namespace talmerion
