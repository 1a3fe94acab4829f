#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/database/database.h"
#include "services_a/library/conventions.h"
#include "services_a/objects/movement.h"

namespace talmerion::earlier {

class FieldList;

inline constexpr DbStatus AC_STATUS_NO_SET = 27;  // the kind cannot be had in that order

enum class Order { ByName, ByReference };

// The key prefix that admits the relations of every relation set.
inline constexpr char NO_PREFIX = ' ';

// Which objects a walk reaches, and in what order.
struct Walk {
  Walk(OBJECT_KIND ofKind = OBJECT_KIND::None, char prefix = NO_PREFIX,
       Order inOrder = Order::ByName, std::string_view fromName = {})
      : kind(ofKind), keyPrefix(prefix), order(inOrder), startName(fromName) {}

  OBJECT_KIND kind;
  char keyPrefix;  // relations in name order: only those with this RLNSET
  Order order;
  std::string startName;  // in name order: only the names that begin with it
};

// The set that holds the objects of a kind in an order, if there is one.
std::optional<std::string_view> AC_KIND_SET(OBJECT_KIND kind, Order order);

// Finds and steps through repository objects by their kind. The object reached is the current
// member of both its name set and its reference set; after NOT_FOUND neither has one.
//
// Entities and relationships in name order are those of the set's current owner, entity items
// those of the current entity, and fields those of the open field list.
class ObjectFinder {
 public:
  ObjectFinder(Database& db, FieldList& fields) : db_(db), fields_(fields) {}

  // A key of up to five digits is a reference number, any other a name, which for an entity item
  // or a field includes its role. NO_OWNER: there is no current diagram or entity to look in.
  DbStatus AC_FIND_OBJECT(OBJECT_KIND kind, char keyPrefix, std::string_view key);
  // The same for a key that is known to be a name, or a stored reference.
  DbStatus find(OBJECT_KIND kind, char keyPrefix, Order order, std::string_view key);
  // Answers as AC_FIND_OBJECT does, and leaves the current object current.
  DbStatus AC_OBJECT_EXISTS(OBJECT_KIND kind, char keyPrefix, std::string_view key);

  // Goes to the first or last object of the walk, or to a neighbour of the one with the key. In
  // reference order, data item names are those of the current data item and have their name as the
  // key. NO_CURRENT: the key is not among those names, or among the fields.
  DbStatus AC_STEP_OBJECT(const Walk& walk, Move move, std::string_view currentKey = {});
  // Goes to the neighbour of the current object.
  DbStatus AC_STEP_ON(const Walk& walk, Direction direction);

 private:
  DbStatus findField(std::string_view name);
  bool findEntityItem(std::string_view nameWithRole);
  bool findLink(std::string_view nameWithRole);

  DbStatus stepField(const Walk& walk, Move move, std::string_view key);
  DbStatus stepSynonym(Move move, std::string_view name);
  bool stepEntityItem(Move move, std::string_view reference);
  bool stepByReference(std::string_view set, Move move, std::string_view reference);
  bool AC_STEP_BY_NAME(const Walk& walk, std::string_view set, Move move, std::string_view name);
  bool reachByKey(const Walk& walk, std::string_view set, Move move, std::string_view name);
  bool reachAmongAllRelations(Move move, std::string_view name);
  bool findRelationNamed(std::string_view name);
  std::string relationSetKey();
  bool reachRunOfStartName(const Walk& walk, Direction direction);
  bool settle(const Walk& walk, std::string_view set, Direction direction, bool reached);
  bool AC_MATCH_CURRENT(const Walk& walk, std::string_view set);
  void AC_SYNC_ORDER(std::string_view set);

  Database& db_;
  FieldList& fields_;
};

}  // namespace talmerion::earlier
