#pragma once

#include <optional>
#include <string_view>

#include "platform/database/database.h"
#include "services_a/library/run_state.h"
#include "services_a/lists/screen_table.h"

namespace talmerion::earlier {

// Whether the relation that is current in RLNREFS passes one of the filters for relations. Any
// other filter is fatal error 1000.
bool relationPasses(Database& db, FILTER_CODE filter);

// Why a relation may not be marked in a list with this filter; nothing when it may. Under any
// filter but None the relation becomes current in RLNREFS.
std::optional<Error> RV_CHECK_RELATION(Database& db, FILTER_CODE filter,
                                       std::string_view reference);

}  // namespace talmerion::earlier
