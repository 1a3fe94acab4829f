#pragma once

// The long actions that the kills interrupt, each with data that makes it last.

#include <functional>
#include <string>
#include <vector>

#include "fixture/test_project.h"

namespace talmerion::survival {

// Exports of the repository.
struct Outcomes {
  std::string before;
  std::string after;
};

struct Action {
  std::string name;
  std::function<void(TestProject&)> prepare;
  // Plays the step just before the key that sets the action off.
  std::function<void(TestProject&, const Step& atTheStart)> carryOut;
  // For work that is stored in more than one step: says which step an export shows, or throws.
  std::function<std::string(const std::string& exported, const Outcomes&)> stepShownBy;
  // What the next start from the menu does about an interrupted run.
  std::function<void(TestProject&)> recover;
};

std::vector<Action> longActions();

}  // namespace talmerion::survival
