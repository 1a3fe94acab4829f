#pragma once

#include "platform/database/schema_definition.h"

namespace talmerion {

// Every record type, item and set of the repository. docs/schema.md draws it.
const SchemaDefinition& repositorySchema();

}  // namespace talmerion
