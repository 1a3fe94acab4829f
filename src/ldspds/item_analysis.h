#pragma once

#include <optional>

#include "platform/database/database.h"

namespace talmerion::ldspds {

enum class Category { None, Alphabetic, Numeric, Alphanumeric, Boolean, Pointer, Bit, Date, Time };
enum class Representation {
  None,
  Integer,
  String,
  Fixed,
  Float,
  Decimal,
  Bcd,
  Real,
  Comp,
  Character,
  Byte,
};
enum class Size { None, Long, Short, Double, Small, Comp1, Comp2, Comp3 };
enum class Justification { NotSaid, Left, Centred, Right };

// How well the item is described. Only its format words can make that sufficient.
enum class ItemStatus { Undecided, Sufficient, Partial, Conflicting };

// What a data item's format words, flags and picture say about it.
struct ItemAnalysis {
  Category category = Category::None;
  Representation representation = Representation::None;
  Size size = Size::None;
  ItemStatus status = ItemStatus::Undecided;
  std::optional<bool> isSigned;
  std::optional<bool> rounded;
  std::optional<bool> packed;
  Justification justification = Justification::NotSaid;
  int length = 0;
};

// Analyses the current member of DIREFS. Of one that cannot be read, nothing is known.
ItemAnalysis PH_ANALYSE_ITEM(Database& db);

}  // namespace talmerion::ldspds
