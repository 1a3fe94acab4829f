/*
 * Forks a child for each seed, with at most JOBS of them at a time. A child writes its tally to a
 * file named after its seed, and the parent adds that up once the child has ended. Timers kill a
 * child that hangs, so the exit status tells the parent whether it succeeded, failed, crashed or
 * hung.
 */
#include "survival/trials.h"

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "support/temporary_directory.h"

namespace talmerion::survival {
namespace {

// A loop is caught by its processor time, which a busy machine does not stretch.
constexpr int BUSY_SECONDS = 20;
// Real time, for a child that waits without using the processor.
constexpr int BLOCKED_SECONDS = 600;

// Must not return: the child would then go on in the parent's loop and destroy the parent's
// temporary directory object.
[[noreturn]] void runAndExit(const Trial& trial, unsigned seed, const std::string& tallyFile) {
  int status = EXIT_SUCCESS;
  try {
    // A child does not inherit timers across fork, so it sets its own before the trial starts.
    showSignOfLife();
    const Tally tally = trial(seed);
    std::ofstream file(tallyFile);
    for (const auto& [what, count] : tally) file << count << ' ' << what << '\n';
  } catch (const std::exception& failure) {
    std::cerr << "\nSeed " + std::to_string(seed) + ": " + failure.what() + '\n';
    status = EXIT_FAILURE;
  }
  std::exit(status);  // not _exit: the check for leaks runs here
}

// A line such as "12 runs in all" gives the count 12 and the rest as the name, spaces included. If
// the trial threw, there is no file and nothing is added.
void addTally(Tally& sum, const std::string& tallyFile) {
  std::ifstream file(tallyFile);
  long count = 0;
  for (std::string what; file >> count && std::getline(file >> std::ws, what);) sum[what] += count;
}

std::string howItEnded(int status) {
  if (!WIFSIGNALED(status)) return "failed";
  const int signal = WTERMSIG(status);
  return signal == SIGPROF || signal == SIGALRM ? "hung"
                                                : std::string("died: ") + strsignal(signal);
}

}  // namespace

void showSignOfLife() {
  // The interval stays zero, so the timer fires once unless a new call restarts it.
  const itimerval busy{.it_value = {.tv_sec = BUSY_SECONDS}};
  setitimer(ITIMER_PROF, &busy, nullptr);
  alarm(BLOCKED_SECONDS);
}

int runTrials(int argc, char** argv, const Trial& trial) {
  if (argc < 3) {
    std::cerr << "usage: " << argv[0] << " FIRST_SEED COUNT [JOBS]\n";
    return EXIT_FAILURE;
  }
  unsigned next = std::stoul(argv[1]);
  // Arguments 100 and 20 run the seeds 100 to 119.
  const unsigned end = next + std::stoul(argv[2]);
  const std::size_t jobs = argc > 3 ? std::stoul(argv[3]) : 1;

  const TemporaryDirectory tallies;
  const auto tallyFile = [&](unsigned seed) { return tallies.path() / std::to_string(seed); };
  std::map<pid_t, unsigned> running;
  Tally sum;
  int failures = 0;
  while (next < end || !running.empty()) {
    if (next < end && running.size() < jobs) {
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot start a process");
      if (child == 0) runAndExit(trial, next, tallyFile(next));
      running[child] = next++;
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    // The process that ended was none of the trials, or wait was interrupted.
    if (!ended) continue;
    // Comes before the status check, because a child can write its tally and still fail in the
    // check for leaks at exit.
    addTally(sum, tallyFile(ended.mapped()));
    if (status == 0) continue;
    ++failures;
    std::cerr << "Seed " << ended.mapped() << ' ' << howItEnded(status)
              << ". To repeat it: " << argv[0] << ' ' << ended.mapped() << " 1\n";
  }
  for (const auto& [what, count] : sum) std::cout << std::setw(10) << count << "  " << what << '\n';
  std::cout << std::setw(10) << failures << "  failures\n";
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace talmerion::survival
