#include "support/terminal.h"

#include "itemedit/itemedit_test.h"

namespace talmerion::itemedit {
namespace {

class ItemEditTerminalTest : public ItemEditTest {
 protected:
  static void enter(Terminal& terminal, const std::string& text) {
    terminal.type(text);
    terminal.press({"Enter"});
  }

  void leave(Terminal& terminal) {
    terminal.press({"Escape"});
    EXPECT_TRUE(terminal.endsCleanly());
    EXPECT_THAT(brokenRules(), IsEmpty());
  }
};

TEST_F(ItemEditTerminalTest, CreatesAnItemGivesItASecondNameAndMergesIntoThat) {
  Terminal items("itemedit S: A", directory.path(), {80, 24});
  ASSERT_TRUE(items.shows("Name or reference"));
  enter(items, "city");
  ASSERT_TRUE(items.shows("This name is new"));
  items.type("alpha");
  items.press({"F9"});
  ASSERT_TRUE(items.shows("Name or reference"));
  leave(items);

  Terminal names("itemedit S: B", directory.path());
  ASSERT_TRUE(names.shows("CITY"));
  names.press({"Enter", "a", "Tab"});
  enter(names, "borough");
  ASSERT_TRUE(names.shows("║BOROUGH"));
  names.press({"Escape"});
  ASSERT_TRUE(names.shows("One of its names"));
  leave(names);

  Terminal merge("itemedit S: C", directory.path());
  ASSERT_TRUE(merge.shows("BOROUGH"));
  merge.press({"F2"});
  ASSERT_TRUE(merge.shows("CUST_NO"));
  merge.press({"End", "Enter", "F9"});
  ASSERT_TRUE(merge.shows("for good: TOWN"));
  enter(merge, "y");
  ASSERT_TRUE(merge.hides("TOWN"));
  leave(merge);

  EXPECT_EQ(item("BOROUGH")["format"], "ALPHA");
  EXPECT_EQ(stored()["diagrams"][0]["entities"][0]["items"][2]["name"], "BOROUGH");
}

}  // namespace
}  // namespace talmerion::itemedit
