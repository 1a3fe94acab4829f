#pragma once

#include <optional>

#include "services/services.h"
#include "structedit/object_kind.h"

namespace talmerion::structedit {

// Ask for a diagram and one of its objects, by name or reference, offering the last choice. They
// remember the new choice and leave the diagram in DIAGRAM_SLOT; Esc gives nothing.
std::optional<Chosen> LDS_SELECT_ENTITY(Services& services);
std::optional<Chosen> LDS_SELECT_RELATIONSHIP(Services& services);

}  // namespace talmerion::structedit
