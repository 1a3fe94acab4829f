#pragma once

// The six report programs. Each takes the system directory and the printer profile as its tail.

#include "services/transaction.h"

namespace talmerion::reports {

extern const Transaction USAGEPRINT;  // where data item names are used
extern const Transaction SUMPRINT;    // entities, with the blocks that the user chooses
extern const Transaction DESCPRINT;   // entities in full
extern const Transaction LINKPRINT;   // relationships in full
extern const Transaction ITEMPRINT;   // all data item names
extern const Transaction DIAGPRINT;   // all LDS diagrams

}  // namespace talmerion::reports
