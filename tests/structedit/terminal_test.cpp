#include "support/terminal.h"

#include "structedit/structedit_test.h"

namespace talmerion::structedit {
namespace {

// Starts each function from the menu, in a terminal of 24 rows.
class FromTheMenuTest : public StructEditTest {
 protected:
  void SetUp() override { ASSERT_TRUE(terminal.shows("Main menu")); }

  [[nodiscard]] testing::AssertionResult press(const std::vector<std::string>& keys,
                                               const std::string& expected) {
    terminal.press(keys);
    return terminal.shows(expected);
  }

  void leave() {
    ASSERT_TRUE(press({"Escape"}, "LDS diagram"));
    ASSERT_TRUE(press({"Escape"}, "Main menu"));
    terminal.press({"Escape"});
    EXPECT_EQ(terminal.exitStatus(), 0);
    EXPECT_TRUE(terminal.isRestored());
  }

  Terminal terminal{"talmerion", directory.path(), {80, 24}};
};

TEST_F(FromTheMenuTest, AmendsEntities) {
  ASSERT_TRUE(press({"d"}, "choose an entity"));
  ASSERT_TRUE(press({"F2"}, "STOCK"));
  ASSERT_TRUE(press({"Enter", "F2"}, "PAYMENT"));
  ASSERT_TRUE(press({"Down", "Enter"}, "Operational master"));
  ASSERT_TRUE(press({"7", "F3"}, "Buys books."));
  ASSERT_TRUE(press({"F4", "F4"}, "PAYMENT"));
  leave();
  EXPECT_EQ(entity("ORDER")["length"], 7);
}

TEST_F(FromTheMenuTest, AmendsRelationships) {
  ASSERT_TRUE(press({"e"}, "choose a relationship"));
  ASSERT_TRUE(press({"F2", "Enter", "F2"}, "Detail  PAYMENT"));
  ASSERT_TRUE(press({"Enter", "F4", "Tab", "y", "F9"}, "Stored at"));
  leave();
  EXPECT_EQ(sales()["relationships"][1]["optional"], true);
}

TEST_F(FromTheMenuTest, DefinesAnItemAndMakesItPartOfTheKey) {
  addEntity("WIDE", "- - - - - - - - - - - - - -");
  ASSERT_TRUE(press({"f"}, "choose an entity"));
  ASSERT_TRUE(press({"F2", "Enter", "3", "Enter", "F4"}, "ITEM_13"));
  ASSERT_TRUE(press({"NPage"}, "ITEM_14"));
  ASSERT_TRUE(press({"PPage"}, "ITEM_13"));
  ASSERT_TRUE(press({"i", "Enter", "1", "Enter", "F2", "F2"}, "Issued once."));
  ASSERT_TRUE(press({"F9", "Up", "x", "Enter", "F7"}, "This name is new"));
  ASSERT_TRUE(press({"n", "u", "m", "F9", "F9", "F9", "F9"}, "15       ACCOUNTX"));
  ASSERT_TRUE(press({"k", "Enter", "1", "Enter"}, "15 K     ACCOUNTX"));
  leave();
  EXPECT_THAT(layoutOf("WIDE"), testing::StartsWith("K K - "));
  EXPECT_EQ(stored()["items"].back()["format"], "NUM");
}

}  // namespace
}  // namespace talmerion::structedit
