#pragma once

#include "services/services.h"

namespace talmerion::itemedit {

// Asks for a name to merge and a name to keep, and merges them, again and again until Esc.
void IE_MERGE_NAMES(Services& services);

}  // namespace talmerion::itemedit
