#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "companions/exchange/model.h"

namespace talmerion::exchange {

// Reads the JSON text in `in` to its end and tells `events` what it holds, as it goes. Refuses,
// with the line, a text that is not JSON, and three things that a JSON parser lets pass: a key
// given twice, one of whose values would be lost, a zero byte, and nesting deeper than any exchange
// file needs. A stream that fails "cannot be read".
void readJson(std::istream& in, const Place& file, nlohmann::json::json_sax_t& events);

}  // namespace talmerion::exchange
