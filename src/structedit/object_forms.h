#pragma once

#include "services/services.h"
#include "structedit/object_kind.h"

namespace talmerion::structedit {

// Edit an object and its neighbours until Esc. Storing one dates its diagram, and an entity too.
void LDS_EDIT_ENTITY(Services& services, const Chosen& first);
void LDS_EDIT_RELATIONSHIP(Services& services, const Chosen& first);

}  // namespace talmerion::structedit
