/*
 * Turns a declared schema into record types, items and sets that point at each other, and moves
 * item values in and out of a record's bytes. Record types are added before sets, because a set
 * looks up its owners, member and key items by name. The pointers stay good because the deques
 * only grow at the end, which moves no element. A broken declaration throws std::logic_error, a
 * failed lookup Failure.
 */
#include "platform/database/catalog.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "base/text.h"

namespace talmerion::database {
namespace {

void require(bool condition, const std::string& name, const char* complaint) {
  if (!condition) throw std::logic_error("Schema: " + name + " " + complaint);
}

}  // namespace

template <class Thing>
void NameIndex<Thing>::add(Thing& thing) {
  require(thing.name.size() <= LONGEST_NAME, thing.name, "is too long a name");
  require(things_.emplace(upperCase(thing.name), &thing).second, thing.name, "is declared twice");
}

template <class Thing>
Thing& NameIndex<Thing>::operator[](std::string_view name) const {
  // Folding into a fixed buffer spares an allocation at each lookup. Since add() refuses longer
  // names, one that overflows it cannot be in the index.
  std::array<char, LONGEST_NAME> folded;
  std::size_t length = 0;
  for (const char character : name) {
    if (character == ' ') continue;
    if (length == folded.size()) throw Failure{DB_STATUS_UNKNOWN_NAME};
    folded[length++] = upperCase(character);
  }
  const auto found = things_.find(std::string_view(folded.data(), length));
  if (found == things_.end()) throw Failure{DB_STATUS_UNKNOWN_NAME};
  return *found->second;
}

// The templates' bodies are in this file, so each type that is indexed needs its line here.
template class NameIndex<const Item>;
template class NameIndex<RecordType>;
template class NameIndex<const SetType>;

ItemValue Item::valueIn(const char* record) const {
  const char* field = record + offset;
  if (kind == ItemKind::Characters) return std::string_view(field, width);
  if (kind == ItemKind::Text) {
    // The first byte is the length, read unsigned so that 200 does not turn negative. A length
    // beyond the width is cut to it, so a damaged byte cannot lead outside the field.
    const std::size_t length = static_cast<unsigned char>(*field);
    return std::string_view(field + 1, std::min(length, width));
  }
  std::int16_t number = 0;
  std::memcpy(&number, field, sizeof number);
  return number;
}

bool Item::holds(ItemValue value) const {
  if (!suits(value)) return false;
  // A word of bits comes unsigned.
  if (value.isNumber()) return value.number() >= INT16_MIN && value.number() <= UINT16_MAX;
  return value.text().size() <= width;
}

// Checks neither kind nor fit, so ask holds() first if a cut matters.
void Item::store(ItemValue value, char* record) const {
  char* field = record + offset;
  if (kind == ItemKind::Integer) {
    // 40000 becomes -25536, the same 16 bits, and valueIn() answers it as that.
    const auto number = static_cast<std::int16_t>(value.number());
    std::memcpy(field, &number, sizeof number);
    return;
  }
  const std::string_view text = value.text().substr(0, width);
  if (kind == ItemKind::Text) *field++ = static_cast<char>(text.size());
  // In a width of 4, "AB" becomes 2, A, B and two zeros as Text, but A, B and two blanks as
  // Characters. Filling to the end also wipes out a longer earlier value.
  std::fill(std::ranges::copy(text, field).out, field + width, kind == ItemKind::Text ? '\0' : ' ');
}

Catalog::Catalog(const SchemaDefinition& schema) : version_(schema.version) {
  for (const RecordDefinition& record : schema.records) addRecord(record);
  for (const SetDefinition& set : schema.sets) {
    try {
      addSet(set);
    } catch (const Failure&) {
      require(false, set.name, "names a record type or an item that is not declared");
    }
  }
  // The scratch set must come last, as scratchSet() takes the back; having no member type is what
  // marks it.
  setNamed_.add(sets_.emplace_back(SetType{.name = "$SYSSET", .index = sets_.size()}));
}

const RecordType& Catalog::typeOf(RecordId record) const {
  if (record == SYSTEM_OWNER) throw Failure{DB_STATUS_WRONG_TYPE};
  // Record 1203 is of type 3. The system owner, 1, would pass for type 1 here, hence the test
  // before. A negative remainder turns into a huge index and fails the next check.
  const auto index = static_cast<std::size_t>(record % MAX_RECORD_TYPES);
  if (index >= records_.size()) throw Failure{DB_STATUS_IO_ERROR};
  return records_[index];
}

void Catalog::addRecord(const RecordDefinition& definition) {
  // With more types, the remainder in typeOf() could no longer tell them apart.
  require(records_.size() < MAX_RECORD_TYPES, definition.name, "is one record type too many");
  RecordType& type = records_.emplace_back(
      RecordType{definition.name, records_.size(), definition.layout, definition.size});
  recordNamed_.add(type);

  for (const ItemDefinition& item : definition.items) {
    const std::size_t size = item.kind == ItemKind::Integer ? sizeof(std::int16_t)
                             : item.kind == ItemKind::Text  ? item.width + 1
                                                            : item.width;
    // An item X with a count of 3, offset 10 and stride 4 becomes X_1 at 10, X_2 at 14 and X_3 at
    // 18.
    for (std::size_t i = 0; i < item.count; ++i) {
      const std::string name = item.count > 1 ? item.name + "_" + std::to_string(i + 1) : item.name;
      const std::size_t offset = item.offset + i * item.stride;
      require(offset + size <= type.size, name, "lies outside its record");
      type.itemNamed.add(
          type.items.emplace_back(Item{name, type.items.size(), item.kind, offset, item.width}));
    }
  }
}

void Catalog::addSet(const SetDefinition& definition) {
  RecordType& member = recordNamed_[definition.member];
  SetType& set = sets_.emplace_back(SetType{.name = definition.name,
                                            .index = sets_.size(),
                                            .member = &member,
                                            .order = definition.order,
                                            .joining = definition.joining});
  setNamed_.add(set);
  member.memberSets.push_back(&set);
  if (set.joining == Joining::Automatic) member.automaticSets.push_back(&set);

  for (const std::string& name : definition.owners) {
    RecordType& owner = recordNamed_[name];
    owner.ownedSets.push_back(&set);
    set.owners.push_back(&owner);
  }
  for (const std::string& name : definition.key) {
    const Item& item = member.itemNamed[name];
    // Compares addresses, so the loop must go by reference. Only the last part of a key may vary
    // in length; each earlier one then ends at a known place in the joined text.
    const bool isLast = &name == &definition.key.back();
    require(item.kind == ItemKind::Characters || (isLast && item.kind == ItemKind::Text), set.name,
            "has a key item of a kind that cannot stand there");
    set.key.push_back(&item);
  }
  // Works as an exclusive or: it holds for a sorted set with a key and for an unsorted one
  // without.
  require(set.isSorted() != set.key.empty(), set.name, "must have a key if it is sorted, or none");
  require(!(set.isSorted() && set.hasManyOwners()), set.name, "is sorted and has many owners");
}

// Both results point into the text passed in. "A,B,$SYSSET" gives "A" and "B,$SYSSET", which can
// be split again.
std::pair<std::string_view, std::string_view> splitNames(std::string_view names) {
  const std::size_t comma = names.find(',');
  if (comma == std::string_view::npos) throw Failure{DB_STATUS_UNKNOWN_NAME};
  return {names.substr(0, comma), names.substr(comma + 1)};
}

}  // namespace talmerion::database
