// The input is PARAMS.DAT and the printer profile, under which both generations print a report.

#include "flowload/flowload.h"
#include "reports/reports.h"
#include "survival/fuzz/bench.h"

void talmerion::fuzz::tryInput(std::string_view input) {
  // A run may end with this message, whatever file it names; any other stop is a failure.
  constexpr std::string_view PROFILE_LEADS_NOWHERE = "? Error: Cannot read ";
  Bench bench(sampleProject());
  const std::vector<std::string> files = filesIn(input, 2);
  bench.files.contents = {{"PARAMS.DAT", files[0]}};
  // With an empty second part there is no profile file at all, so the runs without one are tried
  // too.
  if (!files[1].empty()) bench.files.contents["TX.PTR"] = files[1];
  const std::string firstEntity = std::string("SALES\r\r") + static_cast<char>(Key::End);
  // Both runs are over before the first check, since the list is built whole, and they share one
  // bench.
  for (const std::string& stop :
       {bench.run(reports::DESCPRINT, "S: TX", firstEntity),
        bench.run(flowload::TRANSACTION, "S: TX - 1 [0000:0500]", "L\rSHOP\rFAULTY\rC\rL\r")}) {
    require(stop.empty() || stop.starts_with(PROFILE_LEADS_NOWHERE), stop);
  }
}
