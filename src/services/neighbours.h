#pragma once

// Stepping through the members of a set from a form: F3 goes to the previous, F4 to the next.

#include <string_view>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "services/repository_access.h"

namespace talmerion {

inline constexpr BYTE_SET STEPPING_KEYS{Key::F3, Key::F4};

// Finds the neighbour of the current member that one of the STEPPING_KEYS leads to.
DbStatus findNeighbour(Database& db, std::string_view set, KEY_CODE key);

struct Neighbours {
  bool previous = false;
  bool next = false;

  bool reachedBy(KEY_CODE key) const {
    return (key == Key::F3 && previous) || (key == Key::F4 && next);
  }
};

// The call sites of looking one step away, and of coming back from a member or from the set's end.
struct ProbeSites {
  CALL_SITE_NUMBER look;
  CALL_SITE_NUMBER backFromMember;
  CALL_SITE_NUMBER backFromEnd;
};

// Which neighbours the current member has. It must also be in the slot, and it stays current.
Neighbours probeNeighbours(Database& db, std::string_view set, CURRENCY_SLOT slot,
                           const ProbeSites& previous, const ProbeSites& next);

}  // namespace talmerion
