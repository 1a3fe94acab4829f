// Generating a schema must cost little more than storing its rows, and grow only with the LDS.

#include "ldspds/schemabuild.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <random>
#include <stdexcept>
#include <variant>
#include <vector>

#include "base/text.h"
#include "companions/launcher/project.h"
#include "fixture/test_project.h"
#include "harness.h"

namespace talmerion::benchmark {
namespace {

namespace fs = std::filesystem;

constexpr int MANY_ENTITIES = 4500;
constexpr int FEW_ENTITIES = MANY_ENTITIES / 10;
constexpr int ITEMS_PER_ENTITY = 10;
constexpr int ENTITIES_PER_MASTER = 20;  // operational master
constexpr int ROUNDS = 7;
constexpr double OVERHEAD_LIMIT = 4;
// Ten times the entities should take ten times as long; 12 leaves a fifth for noise, and quadratic
// growth would give 100.
constexpr double GROWTH_LIMIT = 12;
constexpr double MEGABYTE_LIMIT = 100;

// Calls `element` in order from 0, which matters to callers that draw random numbers: another
// order would give another model. A count of 0 gives "[]".
std::string listOf(int count, const std::function<std::string(int)>& element) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i > 0 ? "," : "") + element(i);
  return "[" + list + "]";
}

// One name in ten is the same as the others of its kind once it is cut.
std::string nameOf(const std::string& kind, int number) {
  const std::string stem = number % 10 == 3 ? "_WITH_A_LONG_NAME_" : "_";
  return '"' + kind + stem + std::to_string(number * 7919 % 100'003) + '"';
}

// Items and relationships are drawn at random. One data item in fifty is left undefined.
std::string modelOf(int entities) {
  // The default seed makes the model the same in each run for a given number of entities.
  std::mt19937 random;
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  const auto item = [](int number) {
    const char* formats[] = {"ALPHA", "NUM COMP-3", "DATE", "CHAR", "NUM COMP"};
    // Number 50 is left undefined, while 5 and 10 get ALPHA and 6 gets NUM COMP-3.
    return R"({"names": [)" + nameOf("I", number) + R"(], "length": 9, "format": ")" +
           (number % 50 == 0 ? "UNDEFINED" : formats[number % 5]) +
           (number % 4 == 0 ? R"(", "description": ["A data item."]})" : "\"}");
  };
  // The first item of an entity is its key, the next two form group 1, and the other seven stand
  // alone.
  const auto link = [&](int place) {
    return R"({"name": )" + nameOf("I", below(entities)) +
           (place == 0   ? R"(, "key": true})"
            : place <= 2 ? R"(, "group": 1})"
                         : "}");
  };
  const auto entity = [&](int number) {
    return R"({"name": )" + nameOf("E", number) +
           (number % ENTITIES_PER_MASTER == 0 ? R"(, "operational_master": true)" : "") +
           R"(, "description": ["An entity."], "items": )" + listOf(ITEMS_PER_ENTITY, link) + "}";
  };
  const auto relationship = [&](int number) {
    const int master = below(entities);
    // Starting from the master makes the loop draw at least once. It refuses the master itself and
    // the operational masters (0, 20, 40 and so on), so it needs at least three entities to be
    // sure of ending.
    int detail = master;
    while (detail == master || detail % ENTITIES_PER_MASTER == 0) detail = below(entities);
    return R"({"name": )" + nameOf("R", number) + R"(, "master": )" + nameOf("E", master) +
           R"(, "detail": )" + nameOf("E", detail) + R"(, "average": ")" +
           std::to_string(below(5000)) + "\"}";
  };
  // There are as many items as entities, so each number that link() draws names an item of this
  // list.
  std::string model = R"({"items": )" + listOf(entities, item);
  model += R"(, "diagrams": [{"name": "LARGE", "entities": )" + listOf(entities, entity);
  // Relationships grow with the entities, 675 for 450 and 6750 for 4500, which keeps the two
  // models alike in shape.
  return model + R"(, "relationships": )" + listOf(entities * 3 / 2, relationship) + "}]}";
}

// References run out, so every run starts from a copy of the repository as it was imported.
class Project {
 public:
  Project(const fs::path& saved, int entities) : saved_(saved) {
    // In a child process, so that the importer's memory is not counted as the generator's.
    peakMegabytesFor([&] { project_.import(modelOf(entities)); });
    // The import was done by the child, but its result is in the file, which is all that is needed
    // here.
    fs::copy_file(file(), saved_);
  }

  fs::path file() const { return repositoryFile(project_.directory.path()); }
  const fs::path& saved() const { return saved_; }
  // Replaces the whole repository, so no connection may be open on it at this time.
  void reset() { fs::copy_file(saved_, file(), fs::copy_options::overwrite_existing); }
  void generate() {
    const std::string stop = project_.play(ldspds::TRANSACTION, "S: TX", {"LARGE", Key::F9});
    if (!stop.empty()) throw std::runtime_error(stop);
  }

 private:
  TestProject project_;
  fs::path saved_;
};

// SQLite as it comes, set to keep and sync its pages as the repository does in a unit of work.
class Bare {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  explicit Bare(const fs::path& file) {
    sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A negative cache size is in units of 1024 bytes, so this is 32 MB.
    execute("PRAGMA synchronous = FULL; PRAGMA cache_size = -32768");
  }
  // Statements must be finalized first, or sqlite3_close() refuses and leaves the connection open.
  // Declaring each Statement after its Bare ensures that.
  ~Bare() { sqlite3_close(handle_); }
  Bare(const Bare&) = delete;
  Bare& operator=(const Bare&) = delete;

  void execute(const std::string& sql) {
    expect(sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  Statement prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    return {statement, sqlite3_finalize};
  }
  void expect(int code, int wanted) {
    if (code != wanted) throw std::runtime_error(sqlite3_errmsg(handle_));
  }

 private:
  sqlite3* handle_ = nullptr;
};

// The rows that a run added to one table, value after value.
struct Rows {
  std::string table;
  int columns = 0;
  // Row after row in one flat list: with 4 columns, row 2 starts at index 8 when counting from 0.
  // The monostate stands for NULL.
  std::vector<std::variant<std::monostate, sqlite3_int64, std::string>> values;
};

std::vector<Rows> rowsAddedTo(const Project& project) {
  Bare bare(project.file());
  bare.execute("ATTACH '" + project.saved().string() + "' AS saved");
  std::vector<Rows> all;
  for (const std::string table : {"PDSCHEMA", "PDRECTAB", "PDGROUP", "PDSETIDX", "PDFLAREA",
                                  "PDEXTEN", "PDKUSAGE", "DESCLINE"}) {
    // A row counts as added when its id is not in the saved copy; a row that the run only changed
    // is not picked up.
    const auto select = bare.prepare("SELECT * FROM main." + table +
                                     " WHERE id NOT IN (SELECT id FROM saved." + table + ")");
    Rows& rows = all.emplace_back(Rows{table, sqlite3_column_count(select.get())});
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
      for (int column = 0; column < rows.columns; ++column) {
        // Starts as NULL and stays so unless the column holds an integer or text.
        auto& value = rows.values.emplace_back();
        const int type = sqlite3_column_type(select.get(), column);
        if (type == SQLITE_INTEGER) value = sqlite3_column_int64(select.get(), column);
        if (type == SQLITE_TEXT)
          value = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), column));
      }
    }
  }
  return all;
}

// The values include the ids, so the repository must be back in its saved state, or the rows would
// clash with those already there.
void insert(Bare& bare, const Rows& rows) {
  std::string places = "?";
  for (int column = 1; column < rows.columns; ++column) places += ", ?";
  const auto statement = bare.prepare("INSERT INTO " + rows.table + " VALUES (" + places + ")");
  int column = 0;
  for (const auto& value : rows.values) {
    // SQLite numbers its parameters from 1.
    ++column;
    if (const auto* number = std::get_if<sqlite3_int64>(&value)) {
      sqlite3_bind_int64(statement.get(), column, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(statement.get(), column, text->data(), lengthOf(*text), SQLITE_STATIC);
    } else {
      sqlite3_bind_null(statement.get(), column);
    }
    // The row is stored once its last parameter is bound. With 3 columns the fourth value begins
    // the second row, at parameter 1 again.
    if (column < rows.columns) continue;
    bare.expect(sqlite3_step(statement.get()), SQLITE_DONE);
    sqlite3_reset(statement.get());
    column = 0;
  }
}

// Processor time leaves out the waits for the disk and for a turn on a busy machine.
struct Seconds {
  double elapsed = 0;
  double processor = 0;
};

Seconds meanTime(int runs, Project& project, const Work& work) {
  Seconds mean;
  for (int run = 0; run < runs; ++run) {
    // Outside both clocks, so that copying the file is not measured.
    project.reset();
    // std::clock() counts the processor time of this process only, so the work must not hand its
    // task to a child.
    const std::clock_t start = std::clock();
    mean.elapsed += secondsFor(work) / runs;
    mean.processor += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / runs;
  }
  return mean;
}

// The shorter jobs are repeated to last about as long as the large run. A best time would favour
// them, since a short job more easily falls in a quiet moment.
struct Round {
  Seconds small;
  Seconds large;
  Seconds inserts;
};

double medianOf(const std::vector<Round>& rounds,
                const std::function<double(const Round&)>& figure) {
  std::vector<double> figures(rounds.size());
  std::ranges::transform(rounds, figures.begin(), figure);
  std::ranges::sort(figures);
  // With seven rounds this is the fourth smallest figure, so up to three disturbed rounds on one
  // side cannot push it outside the range of the others. There must be at least one round.
  return figures[figures.size() / 2];
}

// `time` selects which member of Seconds is compared, so that one function serves both kinds.
void compare(Bench& bench, const std::vector<Round>& rounds, const std::string& kind,
             double Seconds::*time) {
  // The ratio is taken within each round and the median afterwards, because a machine that slows
  // down for a while then affects both sides of the same ratio.
  const auto against = [&](Seconds Round::*other) {
    return medianOf(rounds,
                    [&](const Round& round) { return round.large.*time / (round.*other).*time; });
  };
  bench.note("a schema from 4,500 entities, " + kind + " time",
             medianOf(rounds, [&](const Round& round) { return round.large.*time; }), "s");
  bench.atMost("  against inserting its rows", against(&Round::inserts), OVERHEAD_LIMIT, "times");
  bench.atMost("  against 450 entities", against(&Round::small), GROWTH_LIMIT, "times");
}

void measure(Bench& bench) {
  Project few(bench.directory() / "few.db", FEW_ENTITIES);
  Project many(bench.directory() / "many.db", MANY_ENTITIES);
  const double megabytes = peakMegabytesFor([&] { many.generate(); });
  // Must come before the rounds below, whose reset() discards the schema that the child has just
  // generated in the file.
  const std::vector<Rows> added = rowsAddedTo(many);
  // Opens a connection of its own each time, since the file is replaced between runs. Opening, the
  // commit and closing are part of the time, and a single transaction spares a sync for every row.
  const Work insertAll = [&] {
    Bare bare(many.file());
    bare.execute("BEGIN");
    for (const Rows& rows : added) insert(bare, rows);
    bare.execute("COMMIT");
  };

  std::vector<Round> rounds(ROUNDS);
  for (Round& round : rounds) {
    // Ten small runs, one large and three of inserts. meanTime() divides by the number of runs, so
    // the ratios compare single runs.
    round.small = meanTime(MANY_ENTITIES / FEW_ENTITIES, few, [&] { few.generate(); });
    round.large = meanTime(1, many, [&] { many.generate(); });
    round.inserts = meanTime(3, many, insertAll);
  }
  compare(bench, rounds, "elapsed", &Seconds::elapsed);
  compare(bench, rounds, "processor", &Seconds::processor);
  bench.atMost("memory", megabytes, MEGABYTE_LIMIT, "MB");
}

const Subject subject("schemabuild", measure);

}  // namespace
}  // namespace talmerion::benchmark
