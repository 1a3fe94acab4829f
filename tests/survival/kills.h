#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "survival/actions.h"
#include "survival/trials.h"

namespace talmerion::survival {

// An action with the project that it starts from, and what it makes of that when left in peace.
class KillTarget {
 public:
  explicit KillTarget(Action action);

  // Sends SIGKILL to the action on a copy of the project, and throws unless what is left is sound.
  Tally killAndInspect(unsigned seed) const;

 private:
  using Seconds = std::chrono::duration<double>;

  std::unique_ptr<TestProject> freshProject() const;
  bool kill(TestProject& project, bool onceWriting, Seconds delay) const;
  std::string whatIsStored(TestProject& project) const;

  Action action_;
  TestProject start_;
  Outcomes exports_;
  std::size_t rowsBefore_ = 0;
  std::size_t rowsAfter_ = 0;
  Seconds duration_{};
};

}  // namespace talmerion::survival
