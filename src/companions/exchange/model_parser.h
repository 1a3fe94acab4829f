#pragma once

#include <iosfwd>

#include "companions/exchange/model.h"

namespace talmerion::exchange {

// The model in an exchange file, read to its end. Refuses whatever can be seen to be wrong from the
// file alone, and reads it as it goes, so that it is never all held as a JSON tree.
Model parseModel(std::istream& in, const Place& file);

}  // namespace talmerion::exchange
