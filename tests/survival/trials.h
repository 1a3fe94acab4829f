#pragma once

// Runs seeded trials, each in a process of its own, so that a crash or a hang names its seed.

#include <functional>
#include <map>
#include <random>
#include <string>

namespace talmerion::survival {

// How often each thing happened.
using Tally = std::map<std::string, long>;

// The same on every machine, which the standard distributions are not.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  int below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
  bool oneIn(int count) { return below(count) == 0; }
  const auto& among(const auto& all) { return all[below(std::size(all))]; }

 private:
  std::mt19937 engine_;
};

// A trial fails by throwing, or by dying.
using Trial = std::function<Tally(unsigned seed)>;

// The whole of a `main` with the arguments FIRST_SEED COUNT [JOBS]. Prints the sum of the tallies,
// and for each failure the command that repeats it.
int runTrials(int argc, char** argv, const Trial& trial);

// Ends this process unless it calls again within a limit that only a hang reaches.
void showSignOfLife();

}  // namespace talmerion::survival
