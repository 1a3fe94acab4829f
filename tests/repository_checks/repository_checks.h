#pragma once

#include <string>
#include <vector>

#include "platform/database/database.h"

namespace talmerion {

// One line for each rule of docs/schema.md that the open repository breaks, naming the object:
//
//   EXPECT_THAT(brokenInvariants(database), IsEmpty());
//
// Leaves the currency as it was.
std::vector<std::string> brokenInvariants(Database& database);

}  // namespace talmerion
