#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace talmerion::benchmark {

// What a subject works with: an empty directory, removed afterwards, and the table of results.
class Bench {
 public:
  Bench();
  ~Bench();
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  const std::filesystem::path& directory() const { return directory_; }

  // Print a figure: for information, or with its limit and the verdict.
  void note(std::string_view what, double figure, std::string_view unit);
  void atMost(std::string_view what, double figure, double limit, std::string_view unit);
  bool metAllLimits() const { return metAllLimits_; }

 private:
  std::filesystem::path directory_;
  bool metAllLimits_ = true;
};

// A constant of this type in a source file adds its subject to the benchmark.
struct Subject {
  Subject(std::string name, std::function<void(Bench&)> measure);
};

using Work = std::function<void()>;

double secondsFor(const Work& work);

// The best time of each of two pieces of work. They take turns, so that a busy machine slows both.
std::pair<double, double> bestSecondsFor(const Work& first, const Work& second, int rounds);

// The most memory that a child process holds while it does the work. The child starts as a copy of
// this process, which should have no repository open.
double peakMegabytesFor(const Work& work);

}  // namespace talmerion::benchmark
