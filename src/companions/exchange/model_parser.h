#pragma once

#include <string_view>

#include "companions/exchange/model.h"

namespace talmerion::exchange {

// The model in an exchange file. Refuses whatever can be seen to be wrong from the file alone.
Model parseModel(std::string_view json, const Place& file);

}  // namespace talmerion::exchange
