#pragma once

// The rules that concern more than one value.

#include <vector>

#include "companions/exchange/model.h"

namespace talmerion::exchange {

// Refuses a name defined twice, a role that does not fit, and items that break the rules for keys
// and groups.
void checkModel(const Model& model, const Place& file);

// The composites of a circle, each a part of the one before and the first a part of the last;
// empty when no composite is a part of itself, directly or through others.
std::vector<Name> circleOfComposites(const std::vector<Composite>& composites);

}  // namespace talmerion::exchange
