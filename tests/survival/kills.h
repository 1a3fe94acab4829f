#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "survival/actions.h"
#include "survival/trials.h"

namespace talmerion::survival {

// An action with the project that it starts from, and what it makes of that when left in peace.
class Target {
 public:
  explicit Target(Action action);

  // Sends SIGKILL to the action on a copy of the project, and throws unless what is left is sound.
  Tally killAndInspect(unsigned seed) const;
  // Has the kernel fail the action's syncs, one or all from one on, through strace. Throws unless
  // what is left is sound, and what the action told of it is true.
  Tally failSyncsAndInspect(unsigned seed) const;

 private:
  using Seconds = std::chrono::duration<double>;

  // What an action told when its syncs failed.
  struct Told {
    bool injected = false;  // a sync failed at all
    bool ended = false;     // the action ran to its end
    std::string failure;
  };

  std::unique_ptr<TestProject> freshProject() const;
  bool kill(TestProject& project, bool onceWriting, Seconds delay) const;
  Told runWithFailingSyncs(TestProject& project, const std::string& injection) const;
  std::string verdictOn(const Told& told, std::size_t rows) const;
  // Throws unless what is left after the mishap is sound.
  std::string whatIsStored(TestProject& project, const std::string& mishap) const;

  Action action_;
  TestProject start_;
  Outcomes exports_;
  std::size_t rowsBefore_ = 0;
  std::size_t rowsAfter_ = 0;
  Seconds duration_{};
};

}  // namespace talmerion::survival
