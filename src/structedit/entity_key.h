#pragma once

// An entity's key is the leading run of its links. It never ends inside a composite-key group.

#include "platform/database/database.h"
#include "services/services.h"
#include "structedit/links.h"

namespace talmerion::structedit {

// SetKey makes the key end with the last link of the range, or with the end of that link's group.
// RemoveKey makes it end before the first link of the range, or before that link's group.
void LDS_KEY_COMMAND(Services& services, Command command, const LinkRange& range);

// The first and the last key link; both empty when the entity has no key.
LinkRange LDS_KEY_BOUNDS(Database& db);

}  // namespace talmerion::structedit
