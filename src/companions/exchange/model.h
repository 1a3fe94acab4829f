#pragma once

// What an exchange file says, in memory: the part of a repository that can be imported.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "schema/inventory.h"
#include "schema/lds.h"
#include "schema/relations.h"

namespace talmerion::exchange {

using Description = std::vector<TextLine>;

// Names one after another, each a length byte and its characters. A list of names in a file may be
// as long as the file, so it is held in hardly more room than the file gives it.
class NameList {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    explicit Iterator(const char* at) : at_(at) {}
    std::string_view operator*() const {
      return {at_ + 1, static_cast<std::size_t>(static_cast<unsigned char>(*at_))};
    }
    Iterator& operator++() {
      at_ += 1 + (**this).size();
      return *this;
    }
    Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const char* at_ = nullptr;
  };

  NameList() = default;
  NameList(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) push_back(name);
  }

  // Keeps the first Name::capacity() characters of a longer name.
  void push_back(std::string_view name) {
    name = name.substr(0, Name::capacity());
    text_ += static_cast<char>(name.size());
    text_ += name;
    ++size_;
  }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::string_view front() const { return *begin(); }
  Iterator begin() const { return Iterator(text_.data()); }
  Iterator end() const { return Iterator(text_.data() + text_.size()); }
  bool operator==(const NameList&) const = default;

 private:
  std::string text_;
  std::size_t size_ = 0;
};

struct Item {
  static constexpr std::string_view NOUN = "item";
  static constexpr bool IS_NUMBERED = true;  // it gets a reference number that is unique
  Name name() const { return names.front(); }
  NameList names;
  DITEM record;
  Description description;
};

struct Composite {
  static constexpr std::string_view NOUN = "composite";
  static constexpr bool IS_NUMBERED = false;
  Name name;
  NameList parts;
};

struct EntityItem {
  static constexpr std::string_view NOUN = "item";
  static constexpr bool IS_NUMBERED = true;  // its sequence number is unique in its entity
  Name name;
  EDIXR link;
};

struct Entity {
  static constexpr std::string_view NOUN = "entity";
  static constexpr bool IS_NUMBERED = true;
  const Name& name() const { return record.ENNAME; }
  ENTITY record;
  Description description;
  std::vector<EntityItem> items;
};

struct Relationship {
  static constexpr std::string_view NOUN = "relationship";
  static constexpr bool IS_NUMBERED = true;
  const Name& name() const { return record.RENAME; }
  RELSHIP record;
  Name master;
  Name detail;
  Description description;
};

struct Diagram {
  static constexpr std::string_view NOUN = "diagram";
  static constexpr bool IS_NUMBERED = false;
  LDSDIAG record;
  std::vector<Entity> entities;
  std::vector<Relationship> relationships;
};

struct Field {
  static constexpr std::string_view NOUN = "field";
  static constexpr bool IS_NUMBERED = false;
  Name name;
  decltype(EDIXR::EDROLE) role;
  char key = NO;
  char group = NO_GROUP;
  char optional = NO;
};

struct Relation {
  static constexpr std::string_view NOUN = "relation";
  static constexpr bool IS_NUMBERED = true;
  const Name& name() const { return record.RLNAME; }
  RELATION record;
  std::vector<Field> fields;
};

// The lists that only an export has, which import skips.
inline constexpr std::array<std::string_view, 4> SKIPPED_LIST_KEYS = {"dfd_sets", "externals",
                                                                      "schemas", "defaults"};
inline constexpr std::string_view SKIPPED_LISTS = "dfd_sets, externals, schemas and defaults";

struct Model {
  std::vector<Item> items;
  std::vector<Composite> composites;
  std::vector<Diagram> diagrams;
  std::vector<Relation> relations;
  bool hadSkippedLists = false;  // one of the skipped lists was not empty
};

// Where something stands in an exchange file, as in "sales.json: diagram SALES, entity ORDER".
class Place {
 public:
  explicit Place(std::string_view fileName) : text_(fileName) {}

  // The place of an object inside this one.
  Place inner(std::string_view noun, std::string_view name) const;

  // Throws the ExchangeError that names this place and the rule.
  [[noreturn]] void refuse(std::string_view rule) const;

 private:
  std::string text_;
  bool isWholeFile_ = true;
};

// Text from the file made fit for a one-line message: in quotes, printable and not too long.
std::string excerpt(std::string_view text);

}  // namespace talmerion::exchange
