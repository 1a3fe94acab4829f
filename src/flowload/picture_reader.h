#pragma once

// Reads the picture format of docs/dfd-pictures.md. Any lines at all may be handed in.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flowload/picture.h"
#include "flowload/report_entry.h"

namespace talmerion::flowload {

struct PictureReading {
  DFD_PICTURE picture;              // whole only when there are no faults
  std::vector<ReportEntry> faults;  // what is damaged, or does not fit
};

// The objects and flows in a file's lines. The path only serves to name the file in the faults.
PictureReading readPicture(std::span<const std::string> lines, std::string_view path);

// The valid process numbers among a file's attribute lines, however damaged the rest is.
std::vector<std::string> processNumbersIn(std::span<const std::string> lines);

}  // namespace talmerion::flowload
