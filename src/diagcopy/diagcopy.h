#pragma once

#include "services/transaction.h"

namespace talmerion::diagcopy {

// Copies and deletes the diagram files of one type. Its tail is the system directory and the type.
extern const Transaction TRANSACTION;

}  // namespace talmerion::diagcopy
