// talmerion_benchmark [SUBJECT...]: measures the subjects, or all; fails when a limit is missed.

#include "harness.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace talmerion::benchmark {
namespace {

// Made on first use, because the Subject constants of other source files register before main()
// and in no fixed order between files. As a map it also runs the subjects in order of name.
std::map<std::string, std::function<void(Bench&)>>& subjects() {
  static std::map<std::string, std::function<void(Bench&)>> all;
  return all;
}

void printFigure(std::string_view what, double figure, std::string_view unit) {
  std::printf("  %-58s %9.2f %-5s", std::string(what).c_str(), figure, std::string(unit).c_str());
}

// Each subject runs in a process of its own, so that its figures, its memory above all, are those
// that it gives when it is measured alone. True when it meets every limit.
bool measureAlone(const std::string& name) {
  // Text still in the buffer would be copied by fork() and printed a second time by the child.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    bool met = false;
    try {
      std::printf("%s\n", name.c_str());
      // Declared inside the try block so that its destructor removes the directory, also after an
      // exception; _exit() below runs no destructors.
      Bench bench;
      subjects()[name](bench);
      met = bench.metAllLimits();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
    }
    std::fflush(stdout);
    _exit(met ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  // A zero status means a normal exit with code 0, so a missed limit, an exception and a crash all
  // count as not met.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

// True when every limit is met.
bool measure(std::vector<std::string> names) {
  std::string known;
  const bool all = names.empty();
  for (const auto& [name, subject] : subjects()) {
    // Gathered even when names were given, for the message about an unknown one.
    known += " " + name;
    if (all) names.push_back(name);
  }
  bool met = true;
  for (const std::string& name : names) {
    if (!subjects().contains(name)) throw std::runtime_error("The subjects are:" + known);
    // The call stands before `met`, so that the remaining subjects still run after one has failed.
    met = measureAlone(name) && met;
  }
  return met;
}

}  // namespace

Bench::Bench() {
  std::string name = std::filesystem::temp_directory_path() / "talmerion-benchmark-XXXXXX";
  // mkdtemp() replaces the X's in the string itself, so `name` holds the real path afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot create " + name);
  directory_ = name;
}

Bench::~Bench() {
  // With an error code remove_all() reports a failed removal there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

void Bench::note(std::string_view what, double figure, std::string_view unit) {
  printFigure(what, figure, unit);
  std::printf("\n");
}

void Bench::atMost(std::string_view what, double figure, double limit, std::string_view unit) {
  printFigure(what, figure, unit);
  std::printf(" limit %-5g %s\n", limit, figure <= limit ? "ok" : "MISSED");
  // A figure that is not a number compares false and so counts as missed. Once false, the verdict
  // stays false.
  metAllLimits_ = metAllLimits_ && figure <= limit;
}

Subject::Subject(std::string name, std::function<void(Bench&)> measure) {
  // emplace() keeps the first entry when two subjects have the same name.
  subjects().emplace(std::move(name), std::move(measure));
}

double secondsFor(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::pair<double, double> bestSecondsFor(const Work& first, const Work& second, int rounds) {
  std::pair best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  for (int round = 0; round < rounds; ++round) {
    best.first = std::min(best.first, secondsFor(first));
    best.second = std::min(best.second, secondsFor(second));
  }
  return best;
}

// What the work changes in memory is lost with the child; only its effects outside, such as files,
// remain for the caller.
double peakMegabytesFor(const Work& work) {
  const pid_t child = fork();
  if (child == 0) {
    // An exception must end the child, not unwind into its copy of the caller.
    [&]() noexcept { work(); }();
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
    throw std::runtime_error("The measured process failed.");
  }
  // Linux gives ru_maxrss in kilobytes, and wait4() gives it for this child alone.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace talmerion::benchmark

int main(int argc, char** argv) {
  try {
    return talmerion::benchmark::measure({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
