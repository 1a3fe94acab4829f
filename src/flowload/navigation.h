#pragma once

#include <string>
#include <string_view>

#include "services/repository_access.h"

namespace talmerion::flowload {

// Checks the status of a command that may find nothing: whether it found something.
inline bool found(DbStatus status, CALL_SITE_NUMBER site) {
  return DBCHECKX(status, OK_OR_END, site) == DB_STATUS_OK;
}

// "A,B", as the commands take an item or a set together with another set.
inline std::string pairOf(std::string_view name, std::string_view set) {
  return std::string(name).append(",").append(set);
}

}  // namespace talmerion::flowload
