// A selection list must search and page as fast on a large inventory as on a small one.

#include "fixture/test_project.h"
#include "harness.h"
#include "platform/dos/machine.h"
#include "schema/inventory.h"
#include "schema/relations.h"
#include "services_a/lists/lists.h"
#include "services_a/objects/navigation.h"
#include "services_a/reporting/report_options.h"

namespace talmerion::benchmark {
namespace {

using namespace earlier;

// The same scripts run on both sizes, so a cost that grows with the inventory shows up as a ratio
// between them.
constexpr int FEW_OBJECTS = 500;
constexpr int MANY_OBJECTS = 50'000;
constexpr int ROUNDS = 100;
// The inventory grows a hundredfold, from 500 to 50,000 objects, while the time may grow to at
// most 1.5 times.
constexpr double GROWTH_LIMIT = 1.5;

// Data item names, or relations in two relation sets; each named N and its number.
class ReportDialogue : TestProject {
 public:
  ReportDialogue(OBJECT_KIND kind, int count) : kind_(kind) {
    library_.start();
    for (int i = 1; i <= count; ++i) {
      const std::string name = "N" + std::to_string(i);
      if (kind == OBJECT_KIND::Relation) {
        // Odd numbers go to R and even ones to O, so N1 is in R and N2 in O, and a list of
        // relations has to merge two sets of about equal size.
        const char set = i % 2 == 0 ? 'O' : 'R';
        required(db_->DML_CREATE_RECORD(
            "RELATION", RELATION{.RLNSET = set, .RLNAME = name, .RLREF = referenceOf(i)}));
        continue;
      }
      required(db_->DML_CREATE_RECORD("DITEM", DITEM{.DIREF = referenceOf(i)}));
      // The set is still empty, so the result does not matter. The call makes the new item the
      // owner of DSLINKS, to which the synonym is then connected.
      found(db_->DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"));
      required(db_->DML_CREATE_RECORD("DSYNONYM", DSYNONYM{name}));
      required(db_->DML_CONNECT("DSLINKS"));
    }
    db_->commit();
  }

  // The script is copied into the work, but the dialogue is held by pointer and must outlive it.
  Work choose(const Script& keys) {
    return [this, keys] {
      console.play(keys);
      ReportOptions(library_, lists_).RG_REPORT_OPTIONS(kind_).value();
    };
  }

 private:
  OBJECT_KIND kind_;
  // Members are built in the order of declaration: the library needs the machine and the database,
  // and the lists need the library.
  Machine machine_{console, files, settings};
  std::unique_ptr<Database> db_ = openRepository();
  Library library_{{machine_, *db_, "S: TX"}};
  Lists lists_{library_};
};

void measure(Bench& bench) {
  using namespace Key;
  // Both relation sets hold names after those that begin with N3, and before them.
  const Script search{F2, "N3", Enter, End};
  const Script paging{F2, "N3", Enter, PgDn, PgDn, PgUp, PgUp, End};
  for (const auto& [kind, objects] : {std::pair{OBJECT_KIND::DataItemName, "names"},
                                      std::pair{OBJECT_KIND::Relation, "relations"}}) {
    // Both projects are filled before the timing starts, so the cost of creating records stays out
    // of it.
    ReportDialogue few(kind, FEW_OBJECTS);
    ReportDialogue many(kind, MANY_OBJECTS);
    const auto compare = [&](const std::string& what, const Script& keys) {
      const auto [small, large] = bestSecondsFor(few.choose(keys), many.choose(keys), ROUNDS);
      bench.note(what + ", 50,000 " + objects, large * 1e3, "ms");
      // With 2 ms for the small list, the large one may take up to 3 ms.
      bench.atMost("  against 500 " + std::string(objects), large / small, GROWTH_LIMIT, "times");
    };
    compare("opening a selection list", {End});
    compare("searching from a start name", search);
    compare("searching, two pages on and back", paging);
  }
}

const Subject subject("selection_lists", measure);

}  // namespace
}  // namespace talmerion::benchmark
