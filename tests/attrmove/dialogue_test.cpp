/*
 * Plays scripts of keys against the transfer dialogue and checks prompts, refusals and lists on
 * the way, then what the repository or the report holds. A script mixes keys and typed text with
 * checks such as shows and hides, which apply at that point of the dialogue. PairsTest adds a
 * common set of entities for several tests, and the last test presses random keys.
 */
#include <random>

#include "attrmove/attrmove_test.h"

namespace talmerion::attrmove {
namespace {

using earlier::showsHelp;
using earlier::showsTerse;

TEST_F(AttrMoveTest, EndsWithFewerThanTwoDiagrams) {
  run("S: TX", {shows(Error::NoDiagrams), Enter});
  add("OLD", "E", "A");
  run("S: TX", {shows(Error::OnlyOneDiagram), Enter});
}

TEST_F(AttrMoveTest, RefusesDiagramsThatCannotTakePart) {
  import(R"({"diagrams": [{"name": "EMPTY"}]})");
  // Items are required of the source alone: NEW is refused as a source here, but other tests
  // transfer into such a diagram.
  add("NEW", "E", "");
  add("OLD", "BARE", "");
  add("OLD", "E", "A");
  const std::string before = exported();

  // clang-format off
  run("S: TX", {
      shows(Prompt::SourceDiagram), showsAt(4, 9, "EMPTY"), showsAt(6, 9, "OLD"),
      Enter, shows(Error::DiagramWithoutEntities), Enter,
      Down, Enter, shows(Error::DiagramWithoutItems), Enter,
      Down, Enter, showsAt(1, 15, "OLD"), shows(Prompt::DestinationDiagram),
      Enter, shows(Error::SameDiagram), Enter,
      "EMPTY", Enter, showsAt(2, 15, "EMPTY"), shows(Error::DiagramWithoutEntities), Enter,
      showsAt(2, 15, "     "), shows(Prompt::DestinationDiagram),
      Esc, showsAt(1, 15, "   "), shows(Prompt::SourceDiagram), Esc});
  // clang-format on
  EXPECT_EQ(exported(), before);
}

TEST_F(AttrMoveTest, ComesBackFromPairingToThePageOfDiagramsThatItLeft) {
  std::string diagrams;
  // D10 to D39 are thirty names that sort before NEW and fill the first page, so PgDn brings NEW
  // to the top of the second.
  for (int number = 10; number < 40; ++number) {
    diagrams += std::string(diagrams.empty() ? "" : ",") + R"({"name": "D)" +
                std::to_string(number) + R"("})";
  }
  import(R"({"diagrams": [)" + diagrams + "]}");
  add("OLD", "E", "A");
  add("NEW", "E", "");

  run("S: TX",
      {PgDn, showsAt(4, 9, "NEW"), "OLD", Enter, "NEW", Enter, "Y", shows(Prompt::SourceEntity),
       Esc, shows(Prompt::SourceDiagram), showsAt(4, 9, "NEW"), hides("D10"), Esc});
}

// The entities have the references 1 to 5.
class PairsTest : public AttrMoveTest {
 protected:
  PairsTest() {
    // References follow the order of these calls: BARE 1, CLIENT of OLD 2, BUYER 3, CUSTOMER 4,
    // CLIENT of OTHER 5.
    add("OLD", "BARE", "");
    add("OLD", "CLIENT", "*A B", {{"description", {"Buys books."}}});
    add("NEW", "BUYER", "");
    add("NEW", "CUSTOMER", "");
    add("OTHER", "CLIENT", "X");
  }
};

TEST_F(PairsTest, TransfersToAnyEntityAndAddsNothingTheSecondTime) {
  // clang-format off
  run("S: TX", fromOldToNew({
      shows(Prompt::OneByOne), F1, showsHelp(Prompt::OneByOne), Esc, "y",
      shows(Prompt::SourceEntity), Down, Enter,
      showsAt(1, 48, "CLIENT"), shows(Prompt::DestinationEntity), hides("BARE"), Down, Enter,
      shows(Prompt::SourceEntity), hides("CUSTOMER"),
      "2", Enter, "CUSTOMER", Enter, shows(Prompt::SourceEntity),
      Esc, shows(Prompt::SourceDiagram), shows(ScreenMsg::TransferLabels), showsAt(6, 9, "OTHER"),
      hides("CLIENT"), Esc}));
  // clang-format on
  EXPECT_EQ(itemsOf("NEW", "CUSTOMER"), "*A B");
  EXPECT_EQ(entity("NEW", "CUSTOMER")["description"], Json{"Buys books."});
  EXPECT_EQ(itemsOf("NEW", "BUYER"), "");
  EXPECT_THAT(printout(), HasSubstr("CLIENT\n    Destination Entity  CUSTOMER\n    Data item B\n"));
  // The description that the first transfer brought to CUSTOMER raises no exception in the second.
  EXPECT_THAT(printout(), testing::Not(HasSubstr("comment")));
}

// Reference 5 is the CLIENT of OTHER, refused as a source; reference 2 is the CLIENT of OLD,
// refused as a destination.
TEST_F(PairsTest, RefusesEntitiesThatCannotTakePartAndStaysOnTheDiagram) {
  // clang-format off
  run("S: TX", fromOldToNew({
      Esc, AltF5, showsTerse(Prompt::SourceEntity), AltF5,
      Enter, shows(Error::EntityWithoutItems), Enter,
      "5", Enter, shows(Error::OnAnotherDiagram), Enter,
      "CLIENT", Enter, Esc, shows(Prompt::SourceEntity), showsAt(1, 48, "      "),
      "CLIENT", Enter, "2", Enter, shows(Error::OnAnotherDiagram), Enter,
      "BUYER", Enter, Esc, Esc}));
  // clang-format on
  EXPECT_EQ(itemsOf("NEW", "BUYER"), "*A B");
  EXPECT_EQ(itemsOf("NEW", "CUSTOMER"), "");
}

TEST_F(PairsTest, ExceptionsOnTheScreenAreReadBeforeTheNextList) {
  // FULL holds both items of CLIENT, so each raises a block of five lines, which puts item B at
  // row 18, five below item A at row 13.
  add("NEW", "FULL", "A B");
  // KEYED has an item already, so the key A is refused and only B arrives.
  add("NEW", "KEYED", "*X");
  // With the printer off, Esc at the printer message sends the report to the screen.
  settings.printerOn = false;
  // clang-format off
  run("S: TX", fromOldToNew({
      "Y", "CLIENT", Enter, "FULL", Enter,
      shows("Please check the printer"), Esc,
      showsAt(13, 4, "Data item A"), showsAt(18, 4, "Data item B"), hides("Working"), Enter,
      shows(ScreenMsg::TransferTitle), shows(Prompt::SourceEntity), hides("Data item"),
      shows("1Help"), F1, showsHelp(Prompt::SourceEntity), Esc,
      "CLIENT", Enter, "BUYER", Enter, shows(Prompt::SourceEntity),
      "CLIENT", Enter, "KEYED", Enter,
      shows("Page     2"), showsAt(12, 4, "Destination Entity  KEYED"), hides("BARE"), Enter,
      Esc, shows(Prompt::SourceDiagram), Esc}));
  // clang-format on
  EXPECT_EQ(itemsOf("NEW", "KEYED"), "*X B");
}

// Neither BARE nor CLIENT has a namesake on NEW, so both end up in the report; the blank at row 1,
// column 48 shows that the name of the entity at hand has been cleared.
TEST_F(PairsTest, ProgressLeavesAReportOnTheScreenAlone) {
  settings.printerOn = false;
  // clang-format off
  run("S: TX", fromOldToNew({
      "N", shows("Please check the printer"), Esc,
      showsAt(11, 24, "BARE"), showsAt(15, 24, "CLIENT"), showsAt(1, 48, "      "), Enter,
      shows(Prompt::SourceDiagram), showsAt(6, 9, "OTHER"),
      shows("1Help"), Esc}));
  // clang-format on
}

TEST_F(AttrMoveTest, RandomKeysBreakNoRuleOfTheRepository) {
  useSample();
  settings.printerOn = false;
  // Five of the twenty are Enter and three are Down, which takes the rounds deeper into the
  // dialogue than an even mix would.
  const std::vector<KEY_CODE> keys{Enter, Enter, Enter, Enter, Enter, Esc,      Up,
                                   Down,  Down,  Down,  PgDn,  F1,    F2,       AltF5,
                                   'Y',   'N',   'S',   '1',   '4',   Backspace};
  // The fixed seed gives the same keys on every run, so a failure can be repeated.
  std::mt19937 random(1);
  // Rounds share one repository, and each starts from what the earlier ones left.
  for (int round = 0; round < 20; ++round) {
    Script script{"SALES", Enter, "BUYING", Enter};
    for (int count = 0; count < 150; ++count) script.emplace_back(keys[random() % keys.size()]);
    try {
      EXPECT_EQ(play(TRANSACTION, "S: TX", script), "") << "round " << round;
    } catch (const EndOfInput&) {
      // The keys ran out, which is a hang-up at that point.
    }
    ASSERT_THAT(screenText(console.display()), testing::Not(HasSubstr("FATAL"))) << round;
  }
}

}  // namespace
}  // namespace talmerion::attrmove
