/*
 * Runs the program in a terminal and works through its functions from the main menu, with each
 * group of keys paired with a text that the screen should then show. Once leave has ended the
 * program, each test reads the repository to see what was saved.
 */
#include "support/terminal.h"

#include "structedit/structedit_test.h"

namespace talmerion::structedit {
namespace {

// Starts each function from the menu, in a terminal of 24 rows.
class FromTheMenuTest : public StructEditTest {
 protected:
  void SetUp() override { ASSERT_TRUE(terminal.shows("Main menu")); }

  // Backs out one screen with each Escape, the last of which ends the program at the main menu. An
  // assertion that fails here returns from this method only, and the test goes on.
  void leave() {
    ASSERT_TRUE(terminal.answers({{{"Escape"}, "LDS diagram"}, {{"Escape"}, "Main menu"}}));
    terminal.press({"Escape"});
    EXPECT_TRUE(terminal.endsCleanly());
  }

  Terminal terminal{"talmerion", directory.path(), {80, 24}};
};

TEST_F(FromTheMenuTest, AmendsEntities) {
  ASSERT_TRUE(terminal.answers({{{"d"}, "choose an entity"},
                                {{"F2"}, "STOCK"},
                                {{"Enter", "F2"}, "PAYMENT"},
                                {{"Down", "Enter"}, "Operational master"},
                                {{"7", "F3"}, "Buys books."},
                                {{"F4", "F4"}, "PAYMENT"}}));
  leave();
  EXPECT_EQ(entity("ORDER")["length"], 7);
}

TEST_F(FromTheMenuTest, AmendsRelationships) {
  ASSERT_TRUE(terminal.answers({{{"e"}, "choose a relationship"},
                                {{"F2", "Enter", "F2"}, "Detail  PAYMENT"},
                                {{"Enter", "F4", "Tab", "y", "F9"}, "Optional            Y"}}));
  leave();
  EXPECT_EQ(sales()["relationships"][1]["optional"], true);
}

// The steps page through fourteen items. The new item goes before item 1 but is numbered 15, one
// above the highest. K on item 1 then covers both, so the layout starts with two key items.
TEST_F(FromTheMenuTest, DefinesAnItemAndMakesItPartOfTheKey) {
  addEntity("WIDE", "- - - - - - - - - - - - - -");
  ASSERT_TRUE(terminal.answers({{{"f"}, "choose an entity"},
                                {{"F2", "Enter", "3", "Enter", "F4"}, "ITEM_13"},
                                {{"NPage"}, "ITEM_14"},
                                {{"PPage"}, "ITEM_13"},
                                {{"i", "Enter", "1", "Enter", "F2", "F2"}, "Issued once."},
                                {{"F9", "Up", "x", "Enter", "F7"}, "Next field"},
                                {{"n", "u", "m", "F9", "F9", "F9", "F9"}, "15       ACCOUNTX"},
                                {{"k", "Enter", "1", "Enter"}, "15 K     ACCOUNTX"}}));
  leave();
  EXPECT_THAT(layoutOf("WIDE"), testing::StartsWith("K K - "));
  EXPECT_EQ(stored()["items"].back()["format"], "NUM");
}

}  // namespace
}  // namespace talmerion::structedit
