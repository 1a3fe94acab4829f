#pragma once

#include <vector>

#include "companions/exchange/model.h"
#include "platform/database/database.h"

namespace talmerion::exchange {

// The model that a repository holds. What has a reference number comes in the order of those.
Model readModel(Database& database);

// Its composites alone, in name order.
std::vector<Composite> readComposites(Database& database);

}  // namespace talmerion::exchange
