#pragma once

// What an exchange file says, in memory: the part of a repository that can be imported.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "schema/inventory.h"
#include "schema/lds.h"
#include "schema/relations.h"

namespace talmerion::exchange {

using Description = std::vector<TextLine>;

struct Item {
  static constexpr std::string_view NOUN = "item";
  static constexpr bool IS_NUMBERED = true;  // it gets a reference number that is unique
  const Name& name() const { return names.front(); }
  std::vector<Name> names;
  DITEM record;
  Description description;
};

struct Composite {
  static constexpr std::string_view NOUN = "composite";
  static constexpr bool IS_NUMBERED = false;
  Name name;
  std::vector<Name> parts;
};

struct EntityItem {
  static constexpr std::string_view NOUN = "item";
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
