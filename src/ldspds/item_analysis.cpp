/*
 * Works out what kind of data an item holds by searching its format text for known words, then
 * adds length, sign, rounding, packing and justification from words and flags. One Analyser
 * handles one item and gathers everything in result_, whose status also steers the later steps.
 * Representation is read before size, because COMP takes its size from a digit. The picture is
 * consulted only while the status is still Undecided, that is, when neither words nor attributes
 * have settled it.
 */
#include "ldspds/item_analysis.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "schema/inventory.h"
#include "schema/values.h"

namespace talmerion::ldspds {
namespace {

// A word counts wherever it stands in the format, even inside another. The order of these tables,
// not that of the format, decides which of two words wins.
template <class Meaning>
struct Word {
  std::string_view text;
  Meaning meaning;
};

// ALPHA has to come before NUM: ALPHANUMERIC contains both, and readCategory turns Alphabetic
// followed by Numeric into Alphanumeric. In the other order the pair would count as a conflict.
constexpr Word<Category> CATEGORY_WORDS[] = {
    {"ALPHA", Category::Alphabetic}, {"NUM", Category::Numeric}, {"BINARY", Category::Numeric},
    {"BOOLEAN", Category::Boolean},  {"BIT", Category::Bit},     {"POINTER", Category::Pointer},
    {"DATE", Category::Date},        {"TIME", Category::Time}};

// VARCHAR has to come before CHAR, which it contains. With CHAR first, a VARCHAR format would
// become Character and then conflict with String.
constexpr Word<Representation> REPRESENTATION_WORDS[] = {
    {"VARCHAR", Representation::String},  {"CHAR", Representation::Character},
    {"STRING", Representation::String},   {"COMP", Representation::Comp},
    {"DECIMAL", Representation::Decimal}, {"INTEGER", Representation::Integer},
    {"FLOAT", Representation::Float},     {"FIXED", Representation::Fixed},
    {"BCD", Representation::Bcd},         {"REAL", Representation::Real},
    {"BYTE", Representation::Byte}};

constexpr Word<Size> SIZE_WORDS[] = {
    {"SMALL", Size::Small}, {"LONG", Size::Long}, {"SHORT", Size::Short}, {"DOUBLE", Size::Double}};

constexpr Word<Size> COMP_DIGITS[] = {{"1", Size::Comp1}, {"2", Size::Comp2}, {"3", Size::Comp3}};

std::optional<bool> flagValue(char flag) {
  // Any character but YES and NO means that the flag says nothing, which is kept apart from a
  // plain no.
  if (flag != YES && flag != NO) return std::nullopt;
  return flag == YES;
}

Justification justificationOf(char flag) {
  switch (flag) {
    case 'L': return Justification::Left;
    case 'C': return Justification::Centred;
    case 'R': return Justification::Right;
    default: return Justification::NotSaid;
  }
}

// The picture's symbols without their repeat counts.
std::string symbolsOf(std::string_view picture) {
  std::string symbols;
  bool inCount = false;
  for (const char character : picture) {
    // S9(5)V99 becomes S9V99. The counts must go, or the 0 in X(10) would make readPicture take
    // the item for an edited number. If a parenthesis is never closed, the rest of the picture is
    // dropped.
    if (!inCount && character != '(') symbols += character;
    inCount = inCount ? character != ')' : character == '(';
  }
  return symbols;
}

class Analyser {
 public:
  // The item is held by reference, so it must outlive the Analyser.
  explicit Analyser(const DITEM& item) : item_(item), format_(item.DIFORMAT) {}

  ItemAnalysis analyse() {
    readCategory();
    readRepresentation();
    if (result_.representation == Representation::Comp) readCompDigit();
    if (result_.size == Size::None) readSize();
    const bool named = result_.category != Category::None ||
                       result_.representation != Representation::None || result_.size != Size::None;
    // Changes nothing if the words have already set another status.
    if (named) decide(ItemStatus::Sufficient);
    readAttributes();
    if (result_.status == ItemStatus::Undecided) readPicture();
    return result_;
  }

 private:
  bool has(std::string_view word) const { return format_.find(word) != std::string_view::npos; }

  // Gives way to any earlier verdict. readCategory, readRepresentation and readSize bypass it and
  // write the status directly when words contradict each other.
  void decide(ItemStatus status) {
    if (result_.status == ItemStatus::Undecided) result_.status = status;
  }

  void readCategory() {
    Category& category = result_.category;
    for (const auto& [text, meaning] : CATEGORY_WORDS) {
      // Two words of the same meaning are no conflict: NUM and BINARY both give Numeric. DATE and
      // TIME together keep Date, the earlier in the table, and become Conflicting.
      if (!has(text) || meaning == category) continue;
      if (category == Category::None) {
        category = meaning;
      } else if (category == Category::Alphabetic && meaning == Category::Numeric) {
        category = Category::Alphanumeric;
      } else {
        result_.status = ItemStatus::Conflicting;
      }
    }
  }

  void readRepresentation() {
    Representation& representation = result_.representation;
    for (const auto& [text, meaning] : REPRESENTATION_WORDS) {
      if (!has(text) || meaning == representation) continue;
      if (representation == Representation::None) {
        representation = meaning;
      } else if (meaning != Representation::Character) {  // CHAR is also found in VARCHAR
        result_.status = ItemStatus::Conflicting;
      }
    }
  }

  void readCompDigit() {
    std::size_t leftmost = std::string_view::npos;
    for (const auto& [digit, size] : COMP_DIGITS) {
      if (!has(digit)) continue;
      if (result_.size != Size::None) decide(ItemStatus::Partial);
      // The leftmost digit wins, whatever the order of the table. In "COMP-3 1" the digit 1 is
      // found first, at position 7, and gives Comp1; then 3 is found at position 5, which replaces
      // it with Comp3 and makes the status Partial.
      if (format_.find(digit) < leftmost) result_.size = size;
      leftmost = std::min(leftmost, format_.find(digit));
    }
  }

  // Runs only while no size is known, so a COMP digit takes precedence over these words. SMALL and
  // LONG together give Small and Partial.
  void readSize() {
    for (const auto& [text, size] : SIZE_WORDS) {
      if (!has(text)) continue;
      if (result_.size == Size::None) {
        result_.size = size;
      } else {
        result_.status = ItemStatus::Partial;
      }
    }
  }

  // A word holds over the item's flag for the same thing.
  void readAttributes() {
    result_.length = item_.DILENGTH;
    // UNSIGNED also contains SIGN, so finding SIGN alone does not yet mean signed.
    result_.isSigned = has("SIGN") ? !has("UNSIGN") : flagValue(item_.sign);
    result_.rounded = has("ROUNDED") ? true : flagValue(item_.rounding);
    result_.packed = has("PACK") ? true : flagValue(item_.packing);
    result_.justification = justification();
    // A flag that says no is information too, hence has_value() and not the value itself. Packing
    // is recorded but does not count towards Partial.
    if (result_.length != 0 || result_.isSigned.has_value() || result_.rounded.has_value() ||
        result_.justification != Justification::NotSaid) {
      decide(ItemStatus::Partial);
    }
  }

  // Words that contradict each other leave it to the flag. JUST alone means right, unless the flag
  // says otherwise.
  Justification justification() const {
    const Justification flag = justificationOf(item_.justification);
    if (!has("JUST")) return flag;
    // Each bool adds 0 or 1. CENT covers both CENTER and CENTRE.
    const int sides = has("LEFT") + has("RIGHT") + has("CENT");
    if (sides == 0) return flag == Justification::NotSaid ? Justification::Right : flag;
    if (sides > 1) return flag;
    return has("LEFT")    ? Justification::Left
           : has("RIGHT") ? Justification::Right
                          : Justification::Centred;
  }

  // The last resort, and only a guess: whatever it finds counts as conflicting.
  void readPicture() {
    const std::string symbols = symbolsOf(item_.picture);
    const auto hasAny = [&](const char* these) {
      return symbols.find_first_of(these) != std::string::npos;
    };
    // Editing symbols rule out Float: 9V9E99 gives Float, but 9.9E99 gives Fixed because of its
    // point.
    const bool edited = hasAny("$*,.0BCDRZ");
    if (edited || hasAny("E+-9PV")) {
      result_.category = Category::Numeric;
      result_.representation =
          !edited && hasAny("E") ? Representation::Float : Representation::Fixed;
    } else if (hasAny("XA")) {
      result_.category = hasAny("X") ? Category::Alphanumeric : Category::Alphabetic;
    }
    if (result_.category != Category::None) result_.status = ItemStatus::Conflicting;
    // An S by itself sets the sign but no category, so the status then stays Undecided.
    if (hasAny("S")) result_.isSigned = true;
  }

  const DITEM& item_;
  std::string_view format_;
  ItemAnalysis result_;
};

}  // namespace

ItemAnalysis PH_ANALYSE_ITEM(Database& db) {
  const DbResult<DITEM> item = db.DML_GET_MEMBER<DITEM>("DIREFS");
  return item.status == DB_STATUS_OK ? Analyser(item.value).analyse() : ItemAnalysis{};
}

}  // namespace talmerion::ldspds
