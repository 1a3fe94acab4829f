#pragma once

// The checks of the selection forms. Each gives the error, if there is one.

#include <optional>
#include <string_view>

#include "platform/database/database.h"
#include "services/message_file.h"
#include "structedit/object_kind.h"

namespace talmerion::structedit {

// Put the diagram into DIAGRAM_SLOT and make it the owner of its entities, or of its relationships.
// It need not have any.
std::optional<Msg> LDS_CHECK_DIAGRAM(Database& db, std::string_view diagram);
std::optional<Msg> LDS_CHECK_REL_DIAGRAM(Database& db, std::string_view diagram);

// Find an object of that diagram by the name or the reference in `object.name`, and complete it.
std::optional<Msg> LDS_CHECK_ENTITY(Database& db, Chosen& object);
std::optional<Msg> LDS_CHECK_RELATIONSHIP(Database& db, Chosen& object);

}  // namespace talmerion::structedit
