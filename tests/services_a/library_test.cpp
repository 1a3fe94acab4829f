/*
 * Tests start-up, stored options, fatal stops, colour lines, screen reports and the naming
 * helpers. One group runs a tiny transaction as a whole program, with a command tail and scripted
 * keys, and then reads what it left in the repository or printed. The other calls the library
 * directly on a small repository. System files are written into the test directory before the
 * start that needs them, because start-up stops at a missing one.
 */
#include "fixture/earlier_test.h"
#include "services/system_parameters.h"

namespace talmerion::earlier {
namespace {

using namespace Key;
using testing::ElementsAre;
using testing::HasSubstr;

// Waits for Esc; "!" fails a status check instead.
void awaitEsc(Session& session) {
  Library library(session);
  library.start();
  // The call returns only for Esc or "!", so F1 and the hot keys are dealt with while it waits. A
  // full database where only OK is allowed then leads to the fatal error screen.
  if (library.keys.KB_GET_KEY_WITH_HELP({Esc, '!'}) == '!') CO_CHECK_STATUS(DB_STATUS_FULL, OK);
}

class EarlierProgramTest : public ProgramTest {
 protected:
  EarlierProgramTest() : ProgramTest(transaction("probe", awaitEsc)) {}
  // Opens the repository itself instead of asking the program, so the value is the one the run
  // left stored.
  std::string options() { return CO_GETDEFAULT(*openRepository(), "DGLOB"); }
};

TEST_F(EarlierProgramTest, OptionsHoldForTheNextRun) {
  // Without a tail the program asks for one, and the answer starts it. The options are stored even
  // though no key changed them.
  run("", {shows("PROGTAIL"), "S: TX", Enter, F1, shows("Alt-P"), Esc, Esc});
  EXPECT_EQ(options(), "000011");
  // The digits 1, 4 and 6 flip those places: 000011 becomes 100011, 100111 and then 100110. The
  // fourth place is reversed, so 0 there shows as on and 1 as off.
  run("S:", {AltF6, shows(ScreenMsg::Option4On), "146", Esc, hides("Options"), Esc});
  EXPECT_EQ(options(), "100110");
  run("S:", {AltF6, shows(ScreenMsg::Option1On), shows(ScreenMsg::Option4Off),
             shows(ScreenMsg::TersePrompts), Esc, Esc});
}

TEST_F(EarlierProgramTest, TheFatalErrorScreenHasNoHotKeys) {
  EXPECT_EQ(runToStop("S:", {"!", F1, AltF5, AltF6, shows("A00  TALMERION FATAL ERROR"),
                             shows("Unexpected database status code"), Enter}),
            "? Error: TALMERION Error  \n  Error Code 3005, Status  0011\n");
  // F1, Alt-F5 and Alt-F6 ring once each instead of opening anything.
  EXPECT_EQ(console.bells(), 3);
}

TEST_F(EarlierProgramTest, MissingSystemFilesStopItClearly) {
  EXPECT_THAT(runToStop("C:", {shows("System parameter file missing"), Enter}), HasSubstr("9001"));
  // An empty parameter file is enough to pass the first check, and with the error file in place
  // the next missing file can be named by its proper text.
  directory.write("PARAMS.DAT", "");
  directory.write("ERFILE.VX", systemFile("ERFILE.VX"));
  // The stop waits for no key, so its line names none: the text is only padded to its 45
  // characters.
  EXPECT_EQ(runToStop("C:", {}), "? Error: A14 MSFILE.VX is missing. Install again." +
                                     std::string(5, ' ') + "\n  Error Code 3000\n");
}

class CoreTest : public LibraryTest {
 protected:
  // The repository starts with two data items, so the next free reference is 3.
  CoreTest() : LibraryTest(R"({"items": [{"names": ["A"]}, {"names": ["B"]}]})") {}
};

// The first value may begin after tabs in the current generation, only after blanks in this one,
// which reads no more than 80 characters of a line.
TEST_F(CoreTest, ReadsTheColourLinesByItsOwnRules) {
  // The second line has 2 + 74 characters before "011 ", which ends at character 80, so "012" lies
  // beyond what the earlier reader sees and slot 10 stays 0.
  const std::vector<std::string> lines{"S1\t007", "S2" + std::string(74, ' ') + "011 012"};
  Screen current(machine);
  applyAttributeLines(current, lines);
  directory.write("PARAMS.DAT", lines[0] + "\r\n" + lines[1] + "\r\n");
  for (const char* file : {"ERFILE.VX", "MSFILE.VX", "HELP.VX", "HPFILE.VX"}) {
    directory.write(file, systemFile(file));
  }
  Library earlier({machine, *database, "C: TX"});
  earlier.IN_STARTUP();
  struct Case {
    int slot;
    Attribute current;
    Attribute earlier;  // "\t00" taken as digits is -3900, which is 196 modulo 256
  };
  // The earlier reader takes the tab as the hundreds digit: (9 - 48) * 100 = -3900.
  for (const auto& [slot, inCurrent, inEarlier] :
       {Case{0, 7, 196}, Case{9, 11, 11}, Case{10, 12, 0}}) {
    EXPECT_EQ(current.DS_GET_ATTRIBUTE(slot), inCurrent) << slot;
    EXPECT_EQ(earlier.attribute(slot), inEarlier) << slot;
  }
}

TEST_F(CoreTest, MalformedOptionsBecomeTheDefaults) {
  // Six characters are read one by one: 9 counts as on, the blank as off, and the 1 in the
  // reversed fourth place as off. Five characters are too few, so the defaults replace them in the
  // repository.
  CO_SETDEFAULT(*database, "91111 ", "DGLOB");
  library.options.GL_LOAD_OPTIONS();
  EXPECT_THAT(library.state.options.on, ElementsAre(true, true, true, false, true, false));
  CO_SETDEFAULT(*database, "11111", "DGLOB");
  library.options.GL_LOAD_OPTIONS();
  EXPECT_EQ(CO_GETDEFAULT(*database, "DGLOB"), "000011");
}

TEST_F(CoreTest, NeitherANewReferenceNorAHotKeyMovesThePlaceInTheRepository) {
  CO_CHECK_STATUS(database->DML_FIND_FIRST("DIREFS"), OK);
  EXPECT_EQ(earlier::CO_NEXTREF(*database, "DIREFS", "DIREF").view(), "    3");
  EXPECT_EQ(CO_CHECK_STATUS(database->DML_GET_MEMBER_ITEM("DIREF,DIREFS"), OK), "    1");
  // The second half repeats the check for the current record: after the toggle a plain read must
  // still come from reference 1.
  CO_CHECK_STATUS(database->DML_FIND_CURRENT("DIREFS"), OK);
  library.options.GL_TOGGLE_PROMPT_VARIANT();
  EXPECT_EQ(CO_CHECK_STATUS(database->DML_GET_ITEM("DIREF"), OK), "    1");
}

TEST_F(CoreTest, AReportOnTheScreenIsBrightWhereBoldAndHasNoHotKeys) {
  library.screen.DS_WRITE_TEXT(5, 0, 7, "the form");
  // A plain file takes the name, so there can be no directory of printouts. Esc at the printer
  // prompt then sends the report to the screen.
  directory.write("printouts", "not a directory");
  const auto bright = [](const Display& display) {
    EXPECT_EQ(display.cells[2][0].attribute, 0x0F);
    EXPECT_EQ(display.cells[2][4].attribute, 0x07);
  };
  console.play({F1, shows("Please check the printer"), Esc, showsAt(2, 0, "boldplain"),
                check(bright), F1, shows("to continue"), Enter});
  library.LP_OPEN_PRINTER();
  library.printer.LP_START_REPORT();
  // Print columns count from 1 and screen cells from 0, so columns 1 and 5 are checked at cells 0
  // and 4.
  library.printer.LP_PUT_TEXT_AT(1, "bold", {PrintMode::DoubleStrike});
  library.printer.LP_PUT_TEXT_AT(5, "plain", {PrintMode::NormalType});
  EXPECT_FALSE(library.video.hotKeys());
  library.printer.LP_END_REPORT();
  EXPECT_EQ(library.printer.state().title, "TEST PROJECT");
  EXPECT_EQ(row(5), "the form");
  EXPECT_TRUE(library.video.hotKeys());
}

TEST(EarlierConventionsTest, NamesComeApartAtTheirRoles) {
  // Splitting and joining leaves one underscore before the brace and none inside it. Without a
  // role, as in "A_", the underscore belongs to the name and stays.
  const auto [base, role] = CO_SPLIT_ROLE("ORDER_DATE__{_FIRST_}");
  EXPECT_EQ(CO_JOIN_ROLE(base, role), "ORDER_DATE_{FIRST}");
  EXPECT_EQ(CO_SPLIT_ROLE("A_").base, "A_");
  EXPECT_EQ(CO_SPLIT_ROLE("{").role, "");
  EXPECT_EQ(ST_CUT_ROLE("A__{B}"), "A_");
  EXPECT_EQ(earlier::CO_CHECK_REFERENCE(" 7")->view(), "    7");
  EXPECT_EQ(CO_NAME_ITEM_OF("ENTITIES"), "ENNAME  ");
  EXPECT_EQ(CO_KIND_OF_PREFIX("DS"), OBJECT_KIND::DataItemName);
  EXPECT_EQ(CO_KIND_OF_PREFIX("LD"), OBJECT_KIND::None);
}

}  // namespace
}  // namespace talmerion::earlier
