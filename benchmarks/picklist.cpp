// A pick list must open, jump and page as fast on a large inventory as on a small one.

#include "companions/exchange/exchange.h"
#include "companions/picklist/pick_list.h"
#include "harness.h"
#include "platform/dos/machine.h"
#include "schema/schema.h"
#include "services/pick_request.h"
#include "services/repository_access.h"
#include "support/scripted_console.h"

namespace talmerion::benchmark {
namespace {

constexpr int FEW_NAMES = 50;
constexpr int MANY_NAMES = 50'000;
constexpr int ROUNDS = 200;
// The large list has a thousand times the names, yet may take only half as long again.
constexpr double GROWTH_LIMIT = 1.5;

// The list of all data item names, with their references.
class NameList {
 public:
  NameList(const std::filesystem::path& directory, int names)
      : db_(repositorySchema(), directory / "repository.db") {
    // The directory and the file must exist before DML_INIT; the initialiser above has only passed
    // on the path.
    std::filesystem::create_directory(directory);
    Database::createIfMissing(repositorySchema(), directory / "repository.db");
    DBCHECK(db_.DML_INIT(0), OK);
    std::string items;
    for (int i = 0; i < names; ++i) {
      items += std::string(i > 0 ? "," : "") + R"({"names": ["N)" + std::to_string(i) + R"("]})";
    }
    exchange::importModel(db_, R"({"items": [)" + items + "]}", "names", "01/01/2000");
    installPickLists(machine_, db_);
  }

  // The keys are copied into the work, but the list is reached through `this`, so the NameList
  // must outlive what is returned. Each run builds its request anew, so that opening the list is
  // always in the time.
  Work pick(const Script& keys) {
    return [this, keys] {
      console_.play(keys);
      PickRequest request = lists_.GI_NEW_REQUEST();
      request.GI_SET_WINDOW({7, 0, 20, LAST_COLUMN});
      request.GI_INIT_REQUEST(PICK_MODE::Records, "DSNAMES");
      request.GI_ADD_COLUMN("DSNAME", 1, 8, 30, true);
      request.GI_ADD_COLUMN(">DSLINKS DIREF", 1, 1, 5, false);
      request.choose().value();
    };
  }

 private:
  // The order of these members matters: the machine is built from the console and files, the
  // screen from the machine, and the lists from both.
  Database db_;
  ScriptedConsole console_;
  HostFileSystem files_;
  Machine machine_{console_, files_, {}};
  Screen screen_{machine_};
  PickLists lists_{machine_, screen_};
};

void measure(Bench& bench) {
  NameList few(bench.directory() / "few", FEW_NAMES);
  NameList many(bench.directory() / "many", MANY_NAMES);
  const auto compare = [&](const std::string& what, const Script& keys) {
    const auto [small, large] = bestSecondsFor(few.pick(keys), many.pick(keys), ROUNDS);
    bench.note(what + ", 50,000 names", large * 1e3, "ms");
    bench.atMost("  against 50 names", large / small, GROWTH_LIMIT, "times");
  };
  compare("opening a pick list", {Key::Enter});
  // "N2" begins 11 of the 50 names (N2 and N20 to N29) and 11,111 of the 50,000.
  compare("typing, paging and going to the end", {"N2", Key::PgDn, Key::End, Key::Enter});
}

const Subject subject("picklist", measure);

}  // namespace
}  // namespace talmerion::benchmark
