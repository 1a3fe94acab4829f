// Loading a DFD set must take time in proportion to its size.

#include "flowload/flowload.h"

#include <stdexcept>

#include "fixture/test_project.h"
#include "flowload/drawing.h"
#include "harness.h"
#include "services/picture_names.h"

namespace talmerion::benchmark {
namespace {

constexpr int FEW_PICTURES = 20;
constexpr int MANY_PICTURES = 199;
constexpr int PROCESSES = 15;  // on each picture
constexpr int FLOWS = 60;
constexpr int ROUNDS = 7;
// Loading 199 pictures is 9.95 times the work of loading 20, so 12 leaves about a fifth for noise,
// while quadratic growth would show as a factor near 100.
constexpr double GROWTH_LIMIT = 12;

// Processes that write to a store and an external of the picture's own.
std::string pictureOf(const std::string& number, std::vector<std::string>& processes) {
  flowload::Drawing picture;
  for (int i = 1; i <= PROCESSES; ++i) {
    // The top picture adds "1" to "15", and picture "3" adds "3.1" to "3.15".
    processes.push_back((number == TOP_PROCESS ? "" : number + ".") + std::to_string(i));
    picture.process(processes.back(), "Process " + processes.back());
  }
  picture.store("D" + number + "/1", "Store " + number).external("External " + number);
  for (int i = 0; i < FLOWS; ++i) {
    // The second end alternates between 16 and 17, the store and the external added after the 15
    // processes. Sixty flows use each of the 30 pairs twice.
    picture.flow(1 + i % PROCESSES, PROCESSES + 1 + i % 2,
                 "Flow " + number + " " + std::to_string(i));
  }
  return picture.text();
}

double secondsToLoad(int pictures) {
  TestProject project;
  std::vector<std::string> processes{std::string(TOP_PROCESS)};
  for (int i = 0; i < pictures; ++i) {
    // A copy, because pictureOf() appends to the same vector and may move its elements. Each
    // picture adds 15 processes and the loop takes one, so the list never runs out, and parents
    // come before their children.
    const std::string number = processes.at(i);
    project.directory.write("BIG/" + DFD_PICTURE_NAME("BIG", number) + ".DFD",
                            pictureOf(number, processes));
  }
  return secondsFor([&] {
    using Key::Enter;
    const std::string stop =
        project.play(flowload::TRANSACTION, "S: TX - 1 [0000:0500]",
                     {"L", Enter, "BIG", Enter, "BIG", Enter, "C", Enter, "L", Enter});
    if (!stop.empty() || !project.printouts().empty()) throw std::runtime_error("The load failed");
  });
}

void measure(Bench& bench) {
  double few = secondsToLoad(FEW_PICTURES);
  double many = secondsToLoad(MANY_PICTURES);
  // Round 0 was taken above, which makes seven loads of each size, each in a new project.
  for (int round = 1; round < ROUNDS; ++round) {
    few = std::min(few, secondsToLoad(FEW_PICTURES));
    many = std::min(many, secondsToLoad(MANY_PICTURES));
  }
  bench.note("loading 199 pictures of 60 flows", many * 1e3, "ms");
  bench.atMost("  against 20 pictures", many / few, GROWTH_LIMIT, "times");
}

const Subject subject("flowload", measure);

}  // namespace
}  // namespace talmerion::benchmark
