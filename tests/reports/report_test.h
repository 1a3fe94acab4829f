#pragma once

#include <regex>

#include "fixture/earlier_test.h"
#include "reports/reports.h"

namespace talmerion::reports {

using namespace earlier;
using namespace Key;
using earlier::shows;

class ReportTest : public ProgramTest {
 protected:
  ReportTest() : ProgramTest(ITEMPRINT) {}

  // Runs a report program to its end and returns the last printout.
  std::string print(const Transaction& report, Script script, std::string_view tail = "S: TX",
                    std::source_location where = std::source_location::current()) {
    program = report;
    run(tail, std::move(script), where);
    return printout();
  }
};

// The first group of every match of the pattern.
inline std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
  const std::regex expression(pattern);
  return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

}  // namespace talmerion::reports
