#pragma once

#include "fixture/test_project.h"
#include "survival/trials.h"

namespace talmerion::survival {

// Adds to the sample project what is allowed but rare: names, texts and numbers at their limits,
// lists of several pages, entities with all nine groups or no items, relationships in circles, an
// empty diagram, and a loaded DFD set beside pictures that lack some of its processes.
void addAwkwardData(TestProject& project, Dice& dice);

}  // namespace talmerion::survival
