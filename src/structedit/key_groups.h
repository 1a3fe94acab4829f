#pragma once

// A composite-key group is a run of two or more links, all inside or all outside the key, that
// carry the same group character. The entity's ENEDCOMP knows which characters are in use.

#include <optional>

#include "platform/database/database.h"
#include "services/services.h"
#include "structedit/links.h"

namespace talmerion::structedit {

// Why MakeGroup or DissolveGroup cannot be done on the range, if it cannot.
std::optional<Msg> LDS_CHECK_RANGE(Database& db, Command command, const LinkRange& range);

// MakeGroup gives the range a new group, or makes the group in it cover exactly the range.
// DissolveGroup takes the range out of its group. What the check refuses changes nothing.
void LDS_GROUP_COMMAND(Services& services, Command command, const LinkRange& range);

}  // namespace talmerion::structedit
