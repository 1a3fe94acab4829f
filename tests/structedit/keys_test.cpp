/*
 * Runs the commands for keys and groups on small entities and compares layouts written as text. In
 * a layout K marks a key item, a digit its group and "-" an item with neither, so "K3" is a key
 * item in group 3. The helper builds an entity, types the command and checks the repository's
 * rules before it returns the new layout.
 */
#include "structedit/structedit_test.h"

namespace talmerion::structedit {
namespace {

class KeysTest : public StructEditTest {
 protected:
  // Types a command such as "C 2 3" on a new entity, and gives the layout afterwards.
  std::string after(const std::string& layout, const std::string& command, const Script& then) {
    // A fresh name for every case keeps the layout and date of one from affecting the next.
    name_ = "E" + std::to_string(++entities_);
    addEntity(name_, layout);
    Script keys;
    std::istringstream words(command);
    // Enter after the last number carries out the command; what follows in the script answers an
    // error, if one is expected.
    for (std::string word; words >> word;) keys = keys + Script{word, Enter};
    editItems(name_, keys + then);
    EXPECT_THAT(brokenRules(), IsEmpty());
    return layoutOf(name_);
  }

  Json amended() const { return entity(name_)["amended"]; }

 private:
  int entities_ = 0;
  std::string name_;
};

TEST_F(KeysTest, CommandsMoveTheEndOfTheKeyAndOfAGroup) {
  // A group goes into or out of the key whole: "K 2" on "- 3 3 3 1 1" ends the key at item 4. A
  // new group takes its members out of the old one, whose remains are dissolved here, and gets the
  // lowest free digit.
  const struct {
    const char *before, *command, *after;
  } cases[]{
      {"K K K -", "K 1", "K - - -"},
      {"- 3 3 3 1 1", "K 2", "K K3 K3 K3 1 1"},
      {"K1 K1 K2 K2", "K 1", "K1 K1 2 2"},
      {"- -", "K 2", "K K"},
      {"K K2 K2 K -", "R 3", "K 2 2 - -"},
      {"K K", "R 1", "- -"},
      {"K - -", "R 3", "K - -"},
      {"K1 K1 - - 3 3", "C 3 4", "K1 K1 2 2 3 3"},
      {"- 1 1 -", "C 3 4", "- - 1 1"},
      {"2 2 2 2 2 2", "C 3 4", "- - 2 2 - -"},
      {"- 4 4 - 1 1", "C 1 4", "4 4 4 4 1 1"},
      {"1 1 - 2 2", "U 1 3", "- - - 2 2"},
      {"1 1 1", "U 1 1", "- 1 1"},
      {"1 1 1 1", "U 3 4", "1 1 - -"},
  };
  for (const auto& [before, command, expected] : cases) {
    SCOPED_TRACE(std::string(before) + ", " + command);
    EXPECT_EQ(after(before, command, {}), expected);
    EXPECT_EQ(amended(), LATER);
  }
  // There is no group to undo, so the command is accepted but the entity keeps its date.
  EXPECT_EQ(after("- -", "U 1 2", {}), "- -");
  EXPECT_EQ(amended(), TODAY);
}

TEST_F(KeysTest, RefusesARangeThatWouldBreakARule) {
  // Nine groups use up the digits, so items 19 and 20 cannot form a tenth. Taking the middle item
  // out of "1 1 1" would leave a group in two pieces, and taking two would leave a single item.
  const struct {
    const char *layout, *command;
    Msg error;
  } cases[]{
      {"- - -", "C 3 2", Msg::RangeBackwards},
      {"1 1 2 2", "U 2 3", Msg::RangeHoldsTwoGroups},
      {"K - -", "C 1 2", Msg::RangeCrossesKeyEnd},
      {"K1 K1 - 2 2", "C 2 3", Msg::RangeCrossesKeyEnd},
      {"1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 - -", "C 19 20", Msg::NoFreeGroup},
      {"1 1", "C 1 1", Msg::GroupOfOneItem},
      {"1 1 1", "U 1 2", Msg::GroupLeftWithOneItem},
      {"1 1 1", "U 2 2", Msg::RangeSplitsGroup},
      {"- -", "C 1 3", Msg::NoSuchSequenceNumber},
  };
  for (const auto& [layout, command, error] : cases) {
    SCOPED_TRACE(std::string(layout) + ", " + command);
    EXPECT_EQ(after(layout, command, refused(error)), layout);
    EXPECT_EQ(amended(), TODAY);
  }
}

}  // namespace
}  // namespace talmerion::structedit
