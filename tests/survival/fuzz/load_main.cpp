// The input is the four pictures of the sample's DFD set, which is then loaded and reloaded.

#include "flowload/flowload.h"
#include "survival/fuzz/bench.h"

void talmerion::fuzz::tryInput(std::string_view input) {
  // A flow that lacks an object at one of its ends is the one fault that is not reported but fatal.
  constexpr std::string_view CORRUPT_PICTURE = "Error Code 5014";
  Bench bench(sampleProject());
  const std::vector<std::string> pictures = filesIn(input, 4);
  bench.files.contents = {{"BOOKSHOP.DFD", pictures[0]},
                          {"-1.DFD", pictures[1]},
                          {"-12.DFD", pictures[2]},
                          {"-2.DFD", pictures[3]}};
  const auto run = [&](std::string_view keys) {
    return bench.run(flowload::TRANSACTION, "S: TX - 1 [0000:0500]", keys);
  };
  const std::string stop = run("L\rSHOP\rBOOKSHOP\rC\rL\r");
  if (stop.find(CORRUPT_PICTURE) != std::string::npos) return;
  require(stop.empty(), stop);
  if (bench.db.DML_FIND_BY_KEY("DFDSETS", "SHOP") != DB_STATUS_OK) return;

  bench.requireInvariants();
  bench.files.contents.clear();
  const std::string reloadStop = run("R\r\rBOOKSHOP\r\r\rN\r");
  require(reloadStop.empty(), reloadStop);
}
