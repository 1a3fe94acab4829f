/*
 * Steps through a set and tests for neighbours by really moving and then returning.
 */
#include "services/neighbours.h"

namespace talmerion {

DbStatus findNeighbour(Database& db, std::string_view set, KEY_CODE key) {
  return key == Key::F3 ? db.DML_FIND_PRIOR(set) : db.DML_FIND_NEXT(set);
}

Neighbours probeNeighbours(Database& db, std::string_view set, CURRENCY_SLOT slot,
                           const ProbeSites& previous, const ProbeSites& next) {
  const auto probe = [&](KEY_CODE there, KEY_CODE back, const ProbeSites& sites) {
    if (found(findNeighbour(db, set, there), sites.look)) {
      DBCHECKX(findNeighbour(db, set, back), OK, sites.backFromMember);
      return true;
    }
    // With no member there, no opposite step can lead back, so the slot restores the current one.
    // The second probe needs that same start.
    DBCHECKX(db.DML_MEMBER_FROM_SLOT(set, slot), OK, sites.backFromEnd);
    return false;
  };
  return {probe(Key::F3, Key::F4, previous), probe(Key::F4, Key::F3, next)};
}

}  // namespace talmerion
