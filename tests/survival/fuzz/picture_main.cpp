// Any text is either a picture or has faults to report.

#include <sstream>

#include "flowload/picture_reader.h"
#include "survival/fuzz/bench.h"

void talmerion::fuzz::tryInput(std::string_view input) {
  std::vector<std::string> lines;
  std::istringstream text{std::string(input)};
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  flowload::readPicture(lines, "SET\\SET.DFD");
  flowload::processNumbersIn(lines);
}
