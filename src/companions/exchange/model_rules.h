#pragma once

// The rules that concern more than one value.

#include <optional>
#include <vector>

#include "companions/exchange/model.h"

namespace talmerion::exchange {

// Refuses a name defined twice, a role that does not fit, and items that break the rules for keys
// and groups.
void checkModel(const Model& model, const Place& file);

// A composite that is a part of itself, directly or through others, if there is one.
std::optional<Name> circularComposite(const std::vector<Composite>& composites);

}  // namespace talmerion::exchange
