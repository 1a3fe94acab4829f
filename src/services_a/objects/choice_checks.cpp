/*
 * Checks a chosen object against the database and reports a failure to the user. The checks pass
 * their condition through holds, which shows the error and returns the condition unchanged.
 */
#include "services_a/objects/choice_checks.h"

#include "services_a/objects/navigation.h"

namespace talmerion::earlier {

bool ChoiceChecks::exists(OBJECT_KIND kind, std::string_view key) {
  return holds(found(finder_.AC_FIND_OBJECT(kind, NO_PREFIX, key)), Error::NoSuchName);
}

bool ChoiceChecks::isOnDiagram(std::string_view set, std::string_view diagram) {
  if (holds(ownerItem(db_, "LDNAME", set) == diagram, Error::OnAnotherDiagram)) return true;
  // The result is ignored: the error has been shown and the answer stays false.
  found(enterDiagram(db_, diagram));
  return false;
}

bool ChoiceChecks::diagramHas(std::string_view set, Error otherwise) {
  return holds(findFirstOwned(db_, set, "LDSDIAGS"), otherwise);
}

bool ChoiceChecks::holds(bool condition, Error otherwise) {
  if (!condition) errors_.ER_SHOW_ERROR(otherwise);
  return condition;
}

}  // namespace talmerion::earlier
