// Any text is either a picture or has faults to report.

#include "flowload/picture_reader.h"
#include "survival/fuzz/bench.h"

void talmerion::fuzz::tryInput(std::string_view input) {
  const std::vector<std::string> lines = piecesOf(input, '\n');
  flowload::readPicture(lines, "SET\\SET.DFD");
  flowload::processNumbersIn(lines);
}
