#pragma once

#include "services/transaction.h"

namespace talmerion::attrmove {

// Carries the length, volumes, data items and description of entities over to another LDS diagram.
extern const Transaction TRANSACTION;

}  // namespace talmerion::attrmove
