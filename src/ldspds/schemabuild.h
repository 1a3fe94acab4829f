#pragma once

#include "services/transaction.h"

namespace talmerion::ldspds {

// Generates the PDS_SCHEMA of one LDS, for IDMS. The command tail names the system directory and
// the printer profile of the exception report.
extern const Transaction TRANSACTION;

}  // namespace talmerion::ldspds
