#pragma once

#include <string_view>

#include "platform/database/database.h"
#include "services_a/lists/screen_table.h"
#include "services_a/objects/object_finder.h"

namespace talmerion::earlier {

class FieldList;

// Moves the repository's currency through the objects that the current screen lists. The object
// reached is the candidate for a row; a routine that answers false has found none.
class ListWalker {
 public:
  ListWalker(Database& db, ObjectFinder& finder, FieldList& fields, SCREEN_TABLE& table)
      : db_(db), finder_(finder), fields_(fields), table_(table) {}

  // Goes to where a walk in the direction begins. A list of two relations starts on the open field
  // list, and a usage list on its set's current member.
  bool enter(Direction direction);
  // Goes to an object that the list has shown.
  void returnTo(const Anchor& anchor);
  // Goes on to the next object that passes the filter.
  bool SC_NEXT_CANDIDATE(Direction direction);
  bool SC_FILTER_PASSES();

  // Opens the field list of the relation with that reference.
  void openRelation(std::string_view reference);

 private:
  bool reachStart(Direction direction);
  bool SC_STEP_CANDIDATE(Direction direction);

  bool stepRelationship(Direction direction);
  bool enterPart(std::string_view set, Direction direction);
  bool SC_ALIGN_RELATIONSHIP(bool reached);
  void returnToRelationship(const Anchor& anchor);

  bool stepUse(Direction direction);
  bool enterUser(Direction direction);
  void returnToUse(const Anchor& anchor);

  SCREEN_DESCRIPTOR& list() { return table_.current(); }

  Database& db_;
  ObjectFinder& finder_;
  FieldList& fields_;
  SCREEN_TABLE& table_;
};

}  // namespace talmerion::earlier
