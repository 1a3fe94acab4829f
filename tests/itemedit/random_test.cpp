/*
 * Sends long runs of random keys to each of the three modes and checks that the program survives
 * and the inventory stays sound. The rounds of a mode share one repository and one random
 * sequence, so each starts from what the earlier ones left.
 */
#include <array>
#include <random>
#include <utility>

#include "itemedit/itemedit_test.h"

namespace talmerion::itemedit {
namespace {

// Single keys alone would hardly ever spell a name, so this user also types whole ones.
Script randomSteps(std::mt19937& random, int count) {
  // NEW is no name of the model and 4_2 has no letter, so refusals and new items turn up as well.
  constexpr std::array NAMES{"CUST_NO", "ACCOUNT", "CLIENT", "SPARE", "TOWN", "STREET", "ADDRESS",
                             "LABEL",   "PLACE",   "RAW",    "NEW",   "1",    "3",      "4_2"};
  // Enter and F9 stand twice to come up twice as often.
  constexpr std::array KEYS{Enter, Enter, Tab, ShiftTab, Up, Down, Esc, F1, F2, F3, F4, F8, F9, F9};
  const std::array<Script, 5> phrases{
      {{"Y", Enter}, {"Y", Enter}, {F8, "Y", Enter}, {"A", Enter}, {"D", Enter}}};
  const auto anyOf = [&random](const auto& all) { return all[random() % all.size()]; };

  Script steps;
  // The count is a lower bound: a phrase of three steps added at 79 makes 82.
  while (std::ssize(steps) < count) {
    Script more;
    switch (random() % 8) {
      // Yields the printable ASCII characters, from the blank (32) to the tilde (126).
      case 0: more = {static_cast<KEY_CODE>(' ' + random() % 95)}; break;
      case 1:
      case 2:
      case 3: more = {anyOf(KEYS)}; break;
      case 4:
      case 5: more = anyOf(phrases); break;
      default: more = {Clear, anyOf(NAMES), anyOf(std::array{Enter, Enter, Enter, Up})};
    }
    steps.insert(steps.end(), more.begin(), more.end());
  }
  return steps;
}

class RandomKeysTest : public ItemEditTest, public testing::WithParamInterface<const char*> {};

// Each run ends with Esc on the first screen or with a hang-up, wherever that finds it.
TEST_P(RandomKeysTest, NeverStopTheProgramOrBreakTheInventory) {
  // The fixed seed gives the same keys in each run, so a failing round can be repeated.
  std::mt19937 random(20);
  std::string last = exported();
  int changes = 0;
  for (int round = 0; round < 80; ++round) {
    ASSERT_NO_FATAL_FAILURE(withstand(std::string("S: ") + GetParam(), randomSteps(random, 80)))
        << "round " << round;
    const std::string before = std::exchange(last, exported());
    if (last == before) continue;
    ++changes;
    ASSERT_EQ(reimportFault(), "") << "round " << round;
  }
  EXPECT_EQ(strayDescriptionLines(), 0);
  EXPECT_GE(changes, 3) << "The keys no longer reach the actions.";
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomKeysTest, testing::Values("A", "B", "C"));

}  // namespace
}  // namespace talmerion::itemedit
