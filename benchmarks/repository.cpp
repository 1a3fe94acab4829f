// The repository must not get slower as it grows, and must add little to what SQLite itself costs.

#include <sqlite3.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "base/text.h"
#include "harness.h"
#include "platform/database/database.h"
#include "schema/inventory.h"
#include "schema/schema.h"

namespace talmerion::benchmark {
namespace {

namespace fs = std::filesystem;

constexpr int FEW_ITEMS = 500;
constexpr int MANY_ITEMS = 50'000;
constexpr int FINDS = 2000;
constexpr int ROUNDS = 50;
// Applies although the large repository has a hundred times the items, so a find that scanned its
// set would miss it by far.
constexpr double GROWTH_LIMIT = 1.5;
constexpr double STEP_LIMIT = 3;

// Not finding a record is a normal answer here, as when find next runs off the end of a set. Any
// other status ends the subject.
void check(DbStatus status) {
  if (status == DB_STATUS_OK || status == DB_STATUS_NOT_FOUND) return;
  throw std::runtime_error("Database status " + std::to_string(status));
}

// Multiplying by a prime scatters the names, as they are in real work.
std::string nameOf(int item) { return "ITEM_" + rightAligned(item * 7919 % 100'003, 6, '0'); }

void fill(const fs::path& file, int items) {
  fs::create_directory(file.parent_path());
  Database::createIfMissing(repositorySchema(), file);
  Database db(repositorySchema(), file);
  check(db.DML_INIT(0));
  for (int item = 1; item <= items; ++item) {
    check(db.DML_CREATE_RECORD("DITEM", DITEM{.DIREF = rightAligned(item, 5)}));
    // The calls are tied together by the database's current record: the new item is made the place
    // in DSLINKS first, and only then is its name created and connected there.
    check(db.DML_FIND_FIRST_OF_RUN_UNIT("DSLINKS"));
    // Item 1 becomes ITEM_007919 and item 13 becomes ITEM_002944, since 102,947 wraps at 100,003.
    // That modulus is prime, so no two of the 50,000 items share a name.
    check(db.DML_CREATE_RECORD("DSYNONYM", DSYNONYM{nameOf(item)}));
    check(db.DML_CONNECT("DSLINKS"));
  }
  check(db.DML_TERMINATE());
}

void openAndClose(const fs::path& file) {
  Database db(repositorySchema(), file);
  check(db.DML_INIT(0));
  // One find is part of the time, so that anything put off until the first access is counted too.
  check(db.DML_FIND_FIRST("DSNAMES"));
}

using Find = std::function<void(Database&, const std::string& name)>;

// An open repository, and names drawn at random from all that it holds.
struct Inventory {
  Inventory(const fs::path& file, int items) : db(repositorySchema(), file) {
    check(db.DML_INIT(0));
    // Left at its default seed, the generator draws the same names in every run of the benchmark,
    // so figures can be compared between runs.
    std::mt19937 random;
    // The draw gives 1 to `items`, the numbers that fill() used. With 500 items the 2000 draws
    // must repeat some.
    for (int i = 0; i < FINDS; ++i) names.push_back(nameOf(1 + static_cast<int>(random() % items)));
  }

  // The work refers to this object's database and names, so the Inventory must outlive it.
  Work repeat(const Find& find) {
    return [this, find] {
      for (const std::string& name : names) find(db, name);
    };
  }

  Database db;
  std::vector<std::string> names;
};

// Takes a name only to fit Find. It moves on from wherever the previous call left the database.
void findNext(Database& db, const std::string&) { check(db.DML_FIND_NEXT("DSNAMES")); }

void compareFinds(Bench& bench, Inventory& few, Inventory& many) {
  const std::pair<std::string, Find> finds[] = {
      {"find by key", [](Database& db, auto& name) { check(db.DML_FIND_BY_KEY("DSNAMES", name)); }},
      {"find after key",
       [](Database& db, auto& name) { check(db.DML_FIND_NEXT_AFTER_KEY("DSNAMES", name)); }},
      {"find equal",
       [](Database& db, auto& name) { check(db.DML_FIND_FIRST_EQUAL("DSNAME,DSNAMES", name)); }},
      {"find last", [](Database& db, auto&) { check(db.DML_FIND_LAST("DIREFS")); }},
      {"find next", findNext},
      {"find next and its owner",
       [](Database& db, auto&) {
         if (db.DML_FIND_NEXT("DSNAMES") == DB_STATUS_OK) check(db.DML_FIND_OWNER("DSLINKS"));
       }},
  };
  for (const auto& [what, find] : finds) {
    const auto [small, large] = bestSecondsFor(few.repeat(find), many.repeat(find), ROUNDS);
    // The time is for all 2000 finds: 0.01 s is shown as 5 us for each.
    bench.note(what + ", 50,000 items", large / FINDS * 1e6, "us");
    bench.atMost("  against 500 items", large / small, GROWTH_LIMIT, "times");
  }
}

// The bare lookup has every advantage: an open transaction, and neighbouring keys of one index.
void compareStep(Bench& bench, Inventory& many, const fs::path& file) {
  sqlite3* bare = nullptr;
  sqlite3_stmt* lookup = nullptr;
  sqlite3_open_v2(file.c_str(), &bare, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  // Without an open transaction every lookup would begin and end a read transaction of its own.
  sqlite3_exec(bare, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(bare, "SELECT id FROM DITEM WHERE DIREFS_owner = 1 AND DIREF = ?", -1, &lookup,
                     nullptr);
  std::vector<std::string> references;
  // Built ahead, so that the formatting is not timed. The strings must also stay in place while
  // bound, because SQLITE_STATIC makes SQLite use them without a copy.
  for (int item = 1; item <= FINDS; ++item) references.push_back(rightAligned(item, 5));

  const Work lookUp = [&] {
    for (const std::string& reference : references) {
      sqlite3_bind_text(lookup, 1, reference.data(), lengthOf(reference), SQLITE_STATIC);
      if (sqlite3_step(lookup) != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(bare));
      // SQLite refuses to bind a new value to a statement that has been stepped and not reset.
      sqlite3_reset(lookup);
    }
  };
  // Both works do 2000 operations, so the ratio of the totals is also the ratio for one.
  const auto [lookups, steps] = bestSecondsFor(lookUp, many.repeat(findNext), ROUNDS);
  bench.atMost("a step through a set against a bare lookup", steps / lookups, STEP_LIMIT, "times");
  sqlite3_finalize(lookup);
  sqlite3_close(bare);
}

void measure(Bench& bench) {
  const fs::path fewFile = bench.directory() / "few" / "repository.db";
  const fs::path manyFile = bench.directory() / "many" / "repository.db";
  fill(fewFile, FEW_ITEMS);
  double megabytes = 0;
  // The child does the filling and leaves the file behind for the steps below, while the clock and
  // the memory figure stay in this process. The time therefore includes starting the child.
  const double seconds =
      secondsFor([&] { megabytes = peakMegabytesFor([&] { fill(manyFile, MANY_ITEMS); }); });
  bench.note("storing 50,000 data items with their names", seconds, "s");
  bench.note("  memory", megabytes, "MB");

  const auto [small, large] =
      bestSecondsFor([&] { openAndClose(fewFile); }, [&] { openAndClose(manyFile); }, ROUNDS);
  bench.note("opening, 50,000 items", large * 1e3, "ms");
  bench.atMost("  against 500 items", large / small, GROWTH_LIMIT, "times");

  // Opened only now, after the last fork, because a SQLite connection must not be carried into a
  // child process.
  Inventory few(fewFile, FEW_ITEMS);
  Inventory many(manyFile, MANY_ITEMS);
  compareFinds(bench, few, many);
  compareStep(bench, many, manyFile);
}

const Subject subject("repository", measure);

}  // namespace
}  // namespace talmerion::benchmark
