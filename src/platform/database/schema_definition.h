#pragma once

// How a schema is declared to the database, as data:
//
//   {.version = 1,
//    .records = {record<PART>("PART", {item("NUMBER", &PART::number), item("NAME", &PART::name)})},
//    .sets = {{.name = "PARTS", .member = "PART", .order = SetOrder::Sorted, .key = {"NUMBER"},
//              .joining = Joining::Automatic}}}

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/counted_string.h"

namespace talmerion {

enum class ItemKind {
  Text,        // a length byte and up to `width` characters
  Characters,  // exactly `width` characters: a flag, a date
  Integer,     // 16 bits
};

// An item's name is also the name of its column. It is unique within its record type only.
struct ItemDefinition {
  std::string name;
  ItemKind kind = ItemKind::Text;
  std::size_t offset = 0;
  std::size_t width = 0;
  // An array is stored as the items NAME_1 to NAME_<count>, `stride` bytes apart.
  std::size_t count = 1;
  std::size_t stride = 0;
};

// Bytes of the struct that belong to no item are not stored, and read as zero.
struct RecordDefinition {
  std::string name;
  std::type_index layout;  // the struct that whole records move in; types may share one
  std::size_t size = 0;
  std::vector<ItemDefinition> items;
};

// Where a new member goes.
enum class SetOrder {
  Last,
  First,
  AfterCurrent,  // first when the set has no current member
  Sorted,        // by `key`, which is unique under one owner
};

enum class Joining {
  Manual,      // by a connect; a member has at most one owner
  Automatic,   // when the record is created, under the current owner; at most one owner
  ManyOwners,  // by a connect; a member may have several owners. Not for a sorted set.
};

struct SetDefinition {
  std::string name;
  std::vector<std::string> owners;  // the record types that may own; none for a system set
  std::string member;
  SetOrder order = SetOrder::Last;
  // Items of the member. All but the last are Characters, the last is Text or Characters.
  std::vector<std::string> key;
  Joining joining = Joining::Manual;
};

// The database adds the scratch set "$SYSSET" by itself. A record's identity holds the place of
// its type in `records`, so any change to a released schema needs a new `version`.
struct SchemaDefinition {
  int version = 1;
  std::vector<RecordDefinition> records;
  std::vector<SetDefinition> sets;
};

// The kind and width of the item that a field holds at its start. Specialise it for further
// field types, such as a flag with a spare byte.
template <class Field>
struct ItemForm;

template <ItemKind ITEM_KIND, std::size_t ITEM_WIDTH, std::size_t ITEM_COUNT = 1>
struct ItemFormOf {
  static constexpr ItemKind KIND = ITEM_KIND;
  static constexpr std::size_t WIDTH = ITEM_WIDTH;
  static constexpr std::size_t COUNT = ITEM_COUNT;
};

template <std::size_t N>
struct ItemForm<CountedString<N>> : ItemFormOf<ItemKind::Text, N> {};
template <>
struct ItemForm<char> : ItemFormOf<ItemKind::Characters, 1> {};
template <std::size_t N>
struct ItemForm<std::array<char, N>> : ItemFormOf<ItemKind::Characters, N> {};
template <>
struct ItemForm<std::int16_t> : ItemFormOf<ItemKind::Integer, 2> {};
template <>
struct ItemForm<std::uint16_t> : ItemFormOf<ItemKind::Integer, 2> {};
template <class Element, std::size_t N>
struct ItemForm<std::array<Element, N>>
    : ItemFormOf<ItemForm<Element>::KIND, ItemForm<Element>::WIDTH, N> {};

// The item that a field of a record struct holds.
template <class Record, class Field>
ItemDefinition item(const std::string& name, Field Record::*field) {
  using Form = ItemForm<Field>;
  const Record sample{};
  const auto offset =
      reinterpret_cast<const char*>(&(sample.*field)) - reinterpret_cast<const char*>(&sample);
  return {.name = name,
          .kind = Form::KIND,
          .offset = static_cast<std::size_t>(offset),
          .width = Form::WIDTH,
          .count = Form::COUNT,
          .stride = sizeof(Field) / Form::COUNT};
}

// A record type whose records move in the struct `Record`.
template <class Record>
RecordDefinition record(std::string name, std::vector<ItemDefinition> items) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return {std::move(name), typeid(Record), sizeof(Record), std::move(items)};
}

}  // namespace talmerion
