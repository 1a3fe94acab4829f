#pragma once

#include <string_view>

#include "platform/database/database.h"
#include "services_a/library/conventions.h"
#include "services_a/library/errors.h"
#include "services_a/objects/object_finder.h"

namespace talmerion::earlier {

// Checks what the user has chosen from a list. An answer of false comes after an error.
class ChoiceChecks {
 public:
  ChoiceChecks(Database& db, ObjectFinder& finder, Errors& errors)
      : db_(db), finder_(finder), errors_(errors) {}

  // Makes the object with that name or reference current.
  bool exists(OBJECT_KIND kind, std::string_view key);
  // Makes the current member of LDSDIAGS the owner of ENTITIES, or of RELNAMES.
  bool diagramHasEntities() { return diagramHas("ENTITIES", Error::DiagramWithoutEntities); }
  bool diagramHasRelationships() {
    return diagramHas("RELNAMES", Error::DiagramWithoutRelationships);
  }
  // A reference is looked up over all diagrams. When the current member of ENTITIES or RELNAMES
  // turns out to be on another, this one is entered again.
  bool isOnDiagram(std::string_view set, std::string_view diagram);

 private:
  bool diagramHas(std::string_view set, Error otherwise);
  bool holds(bool condition, Error otherwise);

  Database& db_;
  ObjectFinder& finder_;
  Errors& errors_;
};

}  // namespace talmerion::earlier
