#pragma once

#include "services/transaction.h"

namespace talmerion::structedit {

// Maintains what is on an LDS diagram. The command tail is the system directory and a letter:
// A for entities, B for relationships, C for the items of an entity. Any other does nothing.
extern const Transaction TRANSACTION;

}  // namespace talmerion::structedit
