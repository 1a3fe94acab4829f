/*
 * Runs failSyncsAndInspect for many seeds, with one target per long action and consecutive seeds
 * taking the targets in turn.
 */
#include <deque>

#include "survival/kills.h"

int main(int argc, char** argv) {
  using namespace talmerion::survival;
  std::deque<Target> targets;
  for (const Action& action : longActions()) targets.emplace_back(action);
  return runTrials(argc, argv, [&](unsigned seed) {
    return targets[seed % targets.size()].failSyncsAndInspect(seed);
  });
}
