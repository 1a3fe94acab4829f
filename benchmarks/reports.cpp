// A report must take time in proportion to its length, and no more memory for being long.

#include "reports/reports.h"

#include <stdexcept>

#include "fixture/test_project.h"
#include "harness.h"

namespace talmerion::benchmark {
namespace {

constexpr int ROUNDS = 5;
constexpr double GROWTH_LIMIT = 12;
constexpr double MEMORY_GROWTH_LIMIT = 5;  // megabytes: the database's cache fills up to 4

std::string quotedName(const std::string& prefix, int number) {
  return "\"" + prefix + std::to_string(number) + "\"";
}

std::string namesModel(int count) {
  std::string items;
  for (int i = 0; i < count; ++i) {
    items += (i > 0 ? "," : "") + (R"({"names": [)" + quotedName("N", i) + "]}");
  }
  return R"({"items": [)" + items + "]}";
}

// A chain of entities, each with a description and five items.
std::string entitiesModel(int count) {
  std::string entities;
  std::string relationships;
  for (int i = 0; i < count; ++i) {
    const std::string separator = i > 0 ? "," : "";
    entities += separator + R"({"name": )" + quotedName("E", i) +
                R"(, "description": ["One line.", "Another."], "items": [{"name": )" +
                quotedName("KEY", i) +
                R"(, "key": true}, {"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]})";
    relationships += separator + R"({"name": )" + quotedName("R", i) + R"(, "master": )" +
                     quotedName("E", i) + R"(, "detail": )" + quotedName("E", (i + 1) % count) +
                     "}";
  }
  return R"({"diagrams": [{"name": "D", "entities": [)" + entities + R"(], "relationships": [)" +
         relationships + "]}]}";
}

void compare(Bench& bench, const std::string& what, int count, std::string (*model)(int),
             const Transaction& report, const Script& keys) {
  TestProject few;
  TestProject many;
  // In child processes, so that the models leave no free memory behind for the reports to use.
  peakMegabytesFor([&] { few.import(model(count / 10)); });
  peakMegabytesFor([&] { many.import(model(count)); });
  const auto printing = [&](TestProject& project) -> Work {
    return [&] {
      const std::string stop = project.play(report, "S: TX", keys);
      if (!stop.empty()) throw std::runtime_error(stop);
    };
  };

  const double smallMemory = peakMegabytesFor(printing(few));
  const double largeMemory = peakMegabytesFor(printing(many));
  const auto [small, large] = bestSecondsFor(printing(few), printing(many), ROUNDS);
  bench.note(what, large, "s");
  bench.atMost("  against a tenth of that", large / small, GROWTH_LIMIT, "times");
  bench.note("  memory", largeMemory, "MB");
  bench.atMost("  more than for a tenth", largeMemory - smallMemory, MEMORY_GROWTH_LIMIT, "MB");
}

void measure(Bench& bench) {
  using namespace Key;
  compare(bench, "item name list, 50,000 names", 50'000, namesModel, reports::ITEMPRINT, {});
  compare(bench, "entity description, 4,500 entities", 4'500, entitiesModel, reports::DESCPRINT,
          {Enter, End, Esc});
}

const Subject subject("reports", measure);

}  // namespace
}  // namespace talmerion::benchmark
