/*
 * Starts the program in a terminal and drives it from the main menu through one whole transfer of
 * the sample, then checks the stored items and the report.
 */
#include "support/terminal.h"

#include "attrmove/attrmove_test.h"

namespace talmerion::attrmove {
namespace {

TEST_F(AttrMoveTest, TransfersTheSampleFromTheMenuInARealTerminal) {
  useSample();
  Terminal terminal("talmerion", directory.path(), {80, 24});
  // Each turn is the keys to press and the text that the screen is then to show.
  const std::vector<Turn> turns{{{"g"}, "Transfer from which"},
                                {{"Down", "Enter"}, "Transfer to which"},
                                {{"Up", "Enter"}, "one by one?"},
                                {{"n"}, "Transfer from which"},
                                {{"Escape"}, "Main menu"}};

  ASSERT_TRUE(terminal.shows("Main menu"));
  ASSERT_TRUE(terminal.answers(turns));
  terminal.press({"Escape"});
  EXPECT_TRUE(terminal.endsCleanly());

  EXPECT_EQ(itemsOf("BUYING", "STOCK"),
            "*BRANCH_CODE:1 *ISBN:1 COPIES_{ON_HAND} REORDER_LEVEL SHELF");
  EXPECT_THAT(printout(), HasSubstr("BOOK\n    Data item TITLE\n    already exists"));
}

}  // namespace
}  // namespace talmerion::attrmove
