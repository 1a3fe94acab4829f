#pragma once

#include "survival/trials.h"

namespace talmerion::survival {

// A random user presses at least 5,000 keys in one function of the menu after another, all on one
// project: the sample, or for every fifth seed an empty one.
Tally pressRandomKeys(unsigned seed);

}  // namespace talmerion::survival
