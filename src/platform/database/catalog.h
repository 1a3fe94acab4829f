#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/database/item_value.h"
#include "platform/database/schema_definition.h"
#include "platform/database/status.h"

namespace talmerion::database {

// Ends a command with an error status. It never leaves the database's own code.
struct Failure {
  DbStatus status;
};

// A serial number that is never used again, times MAX_RECORD_TYPES, plus the type's index.
using RecordId = std::int64_t;
inline constexpr RecordId MAX_RECORD_TYPES = 100;
inline constexpr RecordId NO_RECORD = 0;
inline constexpr RecordId SYSTEM_OWNER = 1;

// Finds things by name, in any case and with blanks ignored.
template <class Thing>
class NameIndex {
 public:
  static constexpr std::size_t LONGEST_NAME = 40;

  void add(Thing& thing);
  Thing& operator[](std::string_view name) const;  // fails with DB_STATUS_UNKNOWN_NAME

 private:
  // Every command looks up a name or two, and the standard hash is slow for such short ones.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      std::size_t hash = 0;
      for (const char character : name) hash = hash * 31 + static_cast<unsigned char>(character);
      return hash;
    }
  };
  std::unordered_map<std::string, Thing*, Hash, std::equal_to<>> things_;
};

struct Item {
  std::string name;
  std::size_t index;
  ItemKind kind;
  std::size_t offset;
  std::size_t width;

  // The item's value in the bytes of a record.
  ItemValue valueIn(const char* record) const;
  // Whether the value is of the item's kind, and whether it also fits.
  bool suits(ItemValue value) const { return value.isNumber() == (kind == ItemKind::Integer); }
  bool holds(ItemValue value) const;
  // Puts in as much of the value as fits; Characters are filled up with blanks.
  void store(ItemValue value, char* record) const;
};

struct SetType;

struct RecordType {
  std::string name;
  std::size_t index;
  std::type_index layout;
  std::size_t size;
  std::deque<Item> items;
  NameIndex<const Item> itemNamed;
  std::vector<const SetType*> ownedSets;
  std::vector<const SetType*> memberSets;
  std::vector<const SetType*> automaticSets;
};

struct SetType {
  std::string name;
  std::size_t index;
  std::vector<const RecordType*> owners;
  const RecordType* member;  // none for the scratch set, which takes any
  SetOrder order;
  std::vector<const Item*> key;
  Joining joining;

  bool isSystem() const { return owners.empty(); }
  bool isScratch() const { return member == nullptr; }
  bool isSorted() const { return order == SetOrder::Sorted; }
  bool hasManyOwners() const { return joining == Joining::ManyOwners; }
};

// A schema with its names resolved.
class Catalog {
 public:
  // Throws std::logic_error for a schema that breaks the rules of its declaration.
  explicit Catalog(const SchemaDefinition& schema);
  Catalog(const Catalog&) = delete;
  Catalog& operator=(const Catalog&) = delete;

  int version() const { return version_; }
  const std::deque<RecordType>& records() const { return records_; }
  const std::deque<SetType>& sets() const { return sets_; }

  const RecordType& record(std::string_view name) const { return recordNamed_[name]; }
  const SetType& set(std::string_view name) const { return setNamed_[name]; }
  const SetType& scratchSet() const { return sets_.back(); }
  const RecordType& typeOf(RecordId record) const;

 private:
  void addRecord(const RecordDefinition& definition);
  void addSet(const SetDefinition& definition);

  int version_;
  std::deque<RecordType> records_;
  std::deque<SetType> sets_;
  NameIndex<RecordType> recordNamed_;
  NameIndex<const SetType> setNamed_;
};

// "A,B" as its two names. The second may hold further commas.
std::pair<std::string_view, std::string_view> splitNames(std::string_view names);

}  // namespace talmerion::database
