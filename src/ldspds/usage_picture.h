#pragma once

#include <string>
#include <string_view>

#include "platform/database/database.h"

namespace talmerion::ldspds {

// How an element is stored. What is empty is not said; a group says nothing.
struct ElementFormat {
  std::string_view usage;
  std::string picture;
  std::string_view synchronisation;
  std::string_view justification;
  bool insufficient = false;  // the data item is too poorly described to be sure of it
};

// For an element about which nothing is known.
ElementFormat defaultFormat();

// The format for the data item behind the current owner of EDISYN. Leaves the item current in
// DIREFS.
ElementFormat SG_USAGE_PICTURE(Database& db);

}  // namespace talmerion::ldspds
