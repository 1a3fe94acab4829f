// An import must read its file as it comes, and an export write its text as it goes: the memory
// that each needs grows with the file, and stays within a few times its size.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "harness.h"

namespace talmerion::benchmark {
namespace {

namespace fs = std::filesystem;

constexpr double MEMORY_LIMIT = 4;  // times the size of the file
// What the programs and SQLite take whatever the file, in MB, beside the limit for one long list.
constexpr double FIXED_MEMORY = 40;

// What a run of the program took.
struct Run {
  double seconds;
  double peakMegabytes;
  bool succeeded;
};

// The whole command, as a user runs it, in `project`, which is made when it is not there. Its
// output is not kept.
Run talmerionIn(const fs::path& project, const char* command, const char* file = nullptr) {
  fs::create_directory(project);
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(project.c_str()) == 0 && freopen("/dev/null", "w", stdout) != nullptr &&
        freopen("/dev/null", "w", stderr) != nullptr) {
      execl(TALMERION_BIN_DIR "/talmerion", "talmerion", command, file, nullptr);
    }
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) {
    throw std::runtime_error("The command could not be started.");
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024,
          WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// Items as another tool would write them: two names and four lines of description each.
void writeRealisticItems(const fs::path& file, int count) {
  std::ofstream out(file);
  out << "{\"items\": [\n";
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(100'000 + i).substr(1);
    out << (i == 0 ? "  " : ", ") << R"({"names": ["CUSTOMER_ACCOUNT_)" << number
        << R"(", "CUST_ACC_)" << number
        << R"("], "format": "NUM COMP-3", "length": 7, "description": [)"
        << R"("Issued when the account is opened.", "Printed on every statement that is sent.", )"
        << R"("Older accounts carry a check digit.", "See the procedure for how it is assigned."]})"
        << '\n';
  }
  out << "]}\n";
}

// More items than there are reference numbers, with one name each.
void writeBareItems(const fs::path& file, int count) {
  std::ofstream out(file);
  out << "{\"items\": [\n";
  for (int i = 0; i < count; ++i) {
    out << (i == 0 ? "" : ",") << R"({"names":["N)" << std::to_string(10'000'000 + i).substr(1)
        << R"("]})";
  }
  out << "]}\n";
}

// One list of 5,000,000 elements, as the only list of the file: `opening`, then the elements
// with a # in each standing for its number, then `closing`.
void writeLongList(const fs::path& file, const std::string& opening, const std::string& element,
                   const std::string& closing) {
  const std::size_t number = element.find('#');
  std::ofstream out(file);
  out << opening;
  for (int i = 0; i < 5'000'000; ++i) {
    out << (i == 0 ? "" : ",");
    if (number == std::string::npos)
      out << element;
    else
      out << element.substr(0, number) << std::to_string(10'000'000 + i).substr(1)
          << element.substr(number + 1);
  }
  out << closing << '\n';
}

// The file's size in MB, and the figures of the run. Throws when it did not end as it should.
double noted(Bench& bench, const std::string& what, const fs::path& file, const Run& run,
             bool shouldSucceed) {
  if (run.succeeded != shouldSucceed) {
    throw std::runtime_error("The command for " + what +
                             (shouldSucceed ? " failed." : " succeeded."));
  }
  const double fileMegabytes = static_cast<double>(fs::file_size(file)) / (1024 * 1024);
  bench.note(what, run.seconds, "s");
  bench.note("  the file", fileMegabytes, "MB");
  return fileMegabytes;
}

void report(Bench& bench, const std::string& what, const fs::path& file, const Run& run,
            bool shouldSucceed) {
  const double fileMegabytes = noted(bench, what, file, run, shouldSucceed);
  bench.note("  memory", run.peakMegabytes, "MB");
  bench.atMost("  memory against the file", run.peakMegabytes / fileMegabytes, MEMORY_LIMIT,
               "times");
}

// A file of one long list may be small beside what the programs take anyway, so its limit is
// four times the file and the fixed cost.
void reportLongList(Bench& bench, const std::string& what, const fs::path& file, const Run& run,
                    bool shouldSucceed) {
  const double fileMegabytes = noted(bench, what, file, run, shouldSucceed);
  bench.atMost("  memory", run.peakMegabytes,
               std::round(MEMORY_LIMIT * fileMegabytes + FIXED_MEMORY), "MB");
}

void measure(Bench& bench) {
  const fs::path realistic = bench.directory() / "items.json";
  writeRealisticItems(realistic, 99'000);
  const fs::path project = bench.directory() / "realistic";
  report(bench, "importing 99,000 items of two names and four lines", realistic,
         talmerionIn(project, "import", realistic.c_str()), true);
  report(bench, "exporting them", realistic, talmerionIn(project, "export"), true);
  fs::remove(realistic);

  const fs::path bare = bench.directory() / "bare.json";
  writeBareItems(bare, 5'000'000);
  report(bench, "refusing 5,000,000 items of one name", bare,
         talmerionIn(bench.directory() / "bare", "import", bare.c_str()), false);
  fs::remove(bare);

  const struct {
    const char* what;
    const char* opening;
    const char* element;
    const char* closing;
    bool isStored;
  } longLists[] = {
      {"importing an item of 5,000,000 names", R"({"items": [{"names": [)", R"("N#")", "]}]}",
       true},
      {"importing a composite of 5,000,000 parts", R"({"composites": [{"name": "C", "parts": [)",
       R"("P")", "]}]}", true},
      {"refusing an entity of 5,000,000 item uses",
       R"({"diagrams": [{"name": "D", "entities": [{"name": "E", "items": [)", R"({"name": "A"})",
       "]}]}]}", false},
  };
  const fs::path longList = bench.directory() / "long.json";
  for (const auto& shape : longLists) {
    writeLongList(longList, shape.opening, shape.element, shape.closing);
    const fs::path longProject = bench.directory() / "long";
    reportLongList(bench, shape.what, longList,
                   talmerionIn(longProject, "import", longList.c_str()), shape.isStored);
    fs::remove_all(longProject);
  }
  fs::remove(longList);
}

const Subject subject("import", measure);

}  // namespace
}  // namespace talmerion::benchmark
