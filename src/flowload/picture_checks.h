#pragma once

#include <functional>
#include <string_view>

#include "flowload/picture.h"
#include "flowload/report_entry.h"
#include "flowload/temporary_set.h"

namespace talmerion::flowload {

using ReportFailure = std::function<void(const ReportEntry&)>;

// Whether the picture of a process may be stored: it is sound in itself, and agrees with the
// pictures that are in the set already. Reports every failure, and leaves the names in the form in
// which they are stored. A flow without an object at each end is a fatal error.
bool FL_CHECK_PICTURE(std::string_view processNumber, DFD_PICTURE& picture, TemporarySet& set,
                      const ReportFailure& report);

}  // namespace talmerion::flowload
