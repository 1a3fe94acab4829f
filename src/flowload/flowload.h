#pragma once

#include "services/transaction.h"

namespace talmerion::flowload {

// Loads, reloads and deletes DFD sets. The command tail holds the system directory, the printer
// profile, a switch, the run mode (1 asks what to do, 3 finishes what the follow-up files describe)
// and the address of the menu's parameter block: "S: TX - 1 [0000:0500]".
extern const Transaction TRANSACTION;

}  // namespace talmerion::flowload
