#pragma once

#include <string>
#include <string_view>

#include "platform/database/database.h"
#include "schema/reference.h"
#include "structedit/currency.h"

namespace talmerion::structedit {

// Where the repository keeps one of the two kinds of object on a diagram.
struct ObjectKind {
  std::string_view nameSet;  // a diagram's objects, by name
  std::string_view nameItem;
  std::string_view referenceSet;  // the objects of all diagrams, by reference
  std::string_view referenceItem;
  CURRENCY_SLOT slot;  // holds the object being worked on
};

inline constexpr ObjectKind ENTITY_KIND{"ENTITIES", "ENNAME", "ENTREFS", "ENREF", ENTITY_SLOT};
inline constexpr ObjectKind RELATIONSHIP_KIND{"RELNAMES", "RENAME", "RELREFS", "REREF",
                                              RELATIONSHIP_SLOT};

// The object being worked on. It is in its kind's slot and the current member of its name set.
struct Chosen {
  std::string name;
  Reference reference;
};

}  // namespace talmerion::structedit
