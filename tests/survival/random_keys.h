#pragma once

#include "survival/trials.h"

namespace talmerion::survival {

// A random user presses at least 5,000 keys in one function of the menu after another, all on one
// project: an empty one for every fifth seed, else the sample, with awkward data for even seeds.
Tally pressRandomKeys(unsigned seed);

}  // namespace talmerion::survival
