#pragma once

#include <string_view>

#include "companions/exchange/model.h"

namespace talmerion::exchange {

// Refuses a text that is not JSON, and two things that a JSON parser lets pass: a key given twice,
// one of whose values would be lost, and nesting deeper than any exchange file needs.
void checkJsonSyntax(std::string_view json, const Place& file);

}  // namespace talmerion::exchange
