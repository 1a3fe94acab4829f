#include "ldspds/usage_picture.h"

#include "ldspds/item_analysis.h"
#include "schema/inventory.h"
#include "services/repository_access.h"

namespace talmerion::ldspds {
namespace {

struct Usage {
  std::string_view name;
  char symbol;  // of its picture; 0 when it takes none
  bool synchronised;
};

constexpr Usage DISPLAY{"DISPLAY", 'X', false};
constexpr Usage BIT{"BIT", 'X', false};
constexpr Usage POINTER{"POINTER", 0, false};
constexpr Usage SHORT_FLOAT{"COMP-1", 0, true};
constexpr Usage LONG_FLOAT{"COMP-2", 0, true};
constexpr Usage PACKED_DECIMAL{"COMP-3", '9', false};
constexpr Usage BINARY{"COMP-4", '9', true};

constexpr int DEFAULT_CHARACTERS = 64;
constexpr int DEFAULT_DIGITS = 8;

Usage floatUsage(Size size) {
  if (size == Size::Short || size == Size::Small) return SHORT_FLOAT;
  return size == Size::Long || size == Size::Double ? LONG_FLOAT : PACKED_DECIMAL;
}

Usage compUsage(Size size) {
  switch (size) {
    case Size::Comp1: return SHORT_FLOAT;
    case Size::Comp2: return LONG_FLOAT;
    case Size::Comp3: return PACKED_DECIMAL;
    default: return BINARY;
  }
}

Usage usageOf(const ItemAnalysis& item) {
  if (item.category == Category::Pointer) return POINTER;
  if (item.category == Category::Bit) return BIT;
  if (item.category != Category::Numeric && item.category != Category::None) return DISPLAY;
  switch (item.representation) {
    case Representation::Float:
    case Representation::Real: return floatUsage(item.size);
    case Representation::Comp: return compUsage(item.size);
    case Representation::Integer:
    case Representation::Fixed:
    case Representation::Decimal:
    case Representation::Bcd: return PACKED_DECIMAL;
    default: return item.category == Category::Numeric ? PACKED_DECIMAL : DISPLAY;
  }
}

std::string plainPicture(const Usage& usage, int length) {
  if (length == 0) length = usage.symbol == 'X' ? DEFAULT_CHARACTERS : DEFAULT_DIGITS;
  return std::string{usage.symbol, '('} + std::to_string(length) + ")";
}

std::string pictureOf(Database& db, const ItemAnalysis& item, const Usage& usage) {
  if (usage.symbol == 0) return {};
  if (item.category == Category::Date) return "X(8)";
  if (item.category == Category::Time) return "X(5)";
  const DITEM record = DBCHECKX(db.DML_GET_OWNER<DITEM>("DSLINKS"), OK, 284);
  return record.picture.empty() ? plainPicture(usage, record.DILENGTH) : record.picture.str();
}

}  // namespace

ElementFormat defaultFormat() { return {DISPLAY.name, plainPicture(DISPLAY, 0)}; }

ElementFormat SG_USAGE_PICTURE(Database& db) {
  DBCHECKX(db.DML_MEMBER_FROM_OWNER("DSLINKS,EDISYN"), OK, 283);
  DBCHECKX(db.DML_MEMBER_FROM_OWNER("DIREFS,DSLINKS"), OK, 300);
  const ItemAnalysis item = PH_ANALYSE_ITEM(db);
  const Usage usage = usageOf(item);
  const bool isText =
      item.category == Category::Alphabetic || item.category == Category::Alphanumeric;
  return {.usage = usage.name,
          .picture = pictureOf(db, item, usage),
          .synchronisation = usage.synchronised ? "L" : "",
          .justification = isText && item.justification == Justification::Right ? "R" : "",
          .insufficient = item.status != ItemStatus::Sufficient};
}

}  // namespace talmerion::ldspds
