// A selection list must search and page as fast on a large inventory as on a small one.

#include "fixture/test_project.h"
#include "harness.h"
#include "platform/dos/machine.h"
#include "schema/inventory.h"
#include "services_a/lists/lists.h"
#include "services_a/objects/navigation.h"
#include "services_a/reporting/report_options.h"

namespace talmerion::benchmark {
namespace {

using namespace earlier;

constexpr int FEW_NAMES = 500;
constexpr int MANY_NAMES = 50'000;
constexpr int ROUNDS = 100;
constexpr double GROWTH_LIMIT = 1.5;

class ReportDialogue : TestProject {
 public:
  explicit ReportDialogue(int names) {
    library_.start();
    for (int i = 1; i <= names; ++i) {
      required(db_->DML_CREATE_RECORD("DITEM", DITEM{.DIREF = referenceOf(i)}));
      found(db_->DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"));
      required(db_->DML_CREATE_RECORD("DSYNONYM", DSYNONYM{"N" + std::to_string(i)}));
      required(db_->DML_CONNECT("DSLINKS"));
    }
    db_->commit();
  }

  Work choose(const Script& keys) {
    return [this, keys] {
      console.play(keys);
      ReportOptions(library_, lists_).RG_REPORT_OPTIONS(OBJECT_KIND::DataItemName).value();
    };
  }

 private:
  Machine machine_{console, files, settings};
  std::unique_ptr<Database> db_ = openRepository();
  Library library_{{machine_, *db_, "S: TX"}};
  Lists lists_{library_};
};

void measure(Bench& bench) {
  using namespace Key;
  ReportDialogue few(FEW_NAMES);
  ReportDialogue many(MANY_NAMES);
  const auto compare = [&](const std::string& what, const Script& keys) {
    const auto [small, large] = bestSecondsFor(few.choose(keys), many.choose(keys), ROUNDS);
    bench.note(what + ", 50,000 names", large * 1e3, "ms");
    bench.atMost("  against 500 names", large / small, GROWTH_LIMIT, "times");
  };
  compare("opening a selection list", {End});
  compare("searching, two pages on and back", {F2, "N3", Enter, PgDn, PgDn, PgUp, PgUp, End});
}

const Subject subject("selection_lists", measure);

}  // namespace
}  // namespace talmerion::benchmark
