#pragma once

#include "services/transaction.h"

namespace talmerion::itemedit {

// Maintains the data inventory. Its tail is the system directory and a mode: A for the data items,
// B for the names of one item, C for merging one name into another.
extern const Transaction TRANSACTION;

}  // namespace talmerion::itemedit
