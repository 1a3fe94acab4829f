/*
 * Runs reports through the printer service and compares the exact characters that reach the
 * printout, or the screen when the printer fails. A profile is written and opened first, then a
 * report is started, filled and ended; closing codes are sent separately after it. The tests make
 * writes fail by limiting the room for files, and scripted keys answer the question that follows.
 * Esc there moves the report to the screen, and Enter tries the printer again.
 */
#include "base/text.h"
#include "services/library_fixture.h"

namespace talmerion {
namespace {

using namespace Key;
using testing::HasSubstr;

class PrinterTest : public ServicesTest {
 protected:
  // Both files must exist before the printer is opened. The third line of OWN.PTR supplies the
  // title of the report.
  void startWith(std::string_view printerLines) {
    directory.write("OWN/PARAMS.DAT", printerLines);
    directory.write("OWN.PTR", "OWN\r\n\r\nA title\r\n");
    printer.LP_OPEN_PRINTER("OWN");
    printer.LP_START_REPORT();
  }

  ReportPrinter& printer = services.printer;
};

TEST_F(PrinterTest, SendsTheProfilesCodes) {
  // Codes are decimal character values taken modulo 256: 347 - 256 = 91, so the PI line sends the
  // same bracket twice.
  startWith("PI 091,347\nPX 093,\nNT 046 \nNL 47\nTF 035\nPL 072\nPT Y\nBO 060\nBX 062\n");
  EXPECT_EQ(printer.state().title, "A title");
  EXPECT_EQ(printer.state().date, TODAY);
  printer.LP_PUT_TEXT_AT(3, "a", {PrintMode::Bold});
  // Column 2 has already been passed, so no blanks are added to reach it; the two blanks before 7
  // come from the width of 3.
  printer.LP_PUT_INT_AT(2, 7, 3, {PrintMode::NormalType});
  printer.LP_NEW_LINE();
  printer.LP_PUT_FIELD("ab", 5, Align::Right);
  printer.LP_PUT_FIELD("ab", 5, Align::Centre);
  printer.LP_PUT_FIELD("abc", 2, Align::Left);
  printer.LP_END_REPORT();
  printer.LP_SEND_EXIT_CODE();
  machine.dos().endPrintout();
  EXPECT_EQ(printout(), "[[\033CH.  <a>.  7/   ab ab  ab#]");
}

TEST_F(PrinterTest, TextOnAFullPageStartsANewOne) {
  startWith("PI\nNT\nNL 010\nPL 002\n");
  for (const char* text : {"one", "two", "three"}) {
    printer.LP_PUT_TEXT_AT(3, text, {});
    printer.LP_NEW_LINE();
  }
  // A page holds two lines. The line end after "two" sends no code of its own; a page feed takes
  // its place once more text comes, and the count goes to 2.
  EXPECT_EQ(printer.state().pageNumber, 2);
  printer.LP_END_REPORT();
  EXPECT_EQ(printout(), "  one\n  two\f  three\n\f");
}

TEST_F(PrinterTest, WithoutAProfileTheBuiltInPrinterPrintsAndEscCancels) {
  printer.LP_OPEN_PRINTER("NONE");
  printer.LP_START_REPORT();
  // The check reads keys that are already waiting: x is passed over and Esc cancels.
  console.play({typedAhead("x"), typedAhead(Esc)});
  EXPECT_TRUE(printer.LP_CHECK_CANCEL());
  printer.LP_CANCEL_REPORT();
  const std::string stars = repeated('*', 24);
  EXPECT_THAT(printout(), testing::StartsWith("\033@\033CB\033P\r\n"));
  EXPECT_THAT(printout(),
              HasSubstr("\n" + stars + "    Report cancelled by user    " + stars + "\r"));
}

TEST_F(PrinterTest, APrinterThatIsNotReadyOffersTheScreen) {
  startWith("PI\nNT\n");
  screen.DS_WRITE_TEXT(5, 0, 7, "the form");
  screen.DS_WRITE_TEXT(LAST_ROW, 0, 7, "its legend");
  // With no room left and a plain file where the printouts directory belongs, Enter tries again in
  // vain and brings the question back.
  files.leaveRoomFor(0);
  directory.write("printouts", "not a directory");
  console.play({shows("Please check the printer"), Enter, Esc, showsAt(21, 0, "line 20"),
                showsAt(2, 77, "ab►"), Esc, showsAt(2, 0, "line 21"), hides("line 20"),
                hides("its legend"), Enter});
  for (int line = 1; line <= 21; ++line) {
    printer.LP_PUT_TEXT("line " + std::to_string(line));
    printer.LP_PUT_TEXT_AT(78, "abcd", {});
    printer.LP_NEW_LINE();
  }
  EXPECT_TRUE(printer.LP_CHECK_CANCEL());
  printer.LP_END_REPORT();
  EXPECT_EQ(row(5), "the form");
  EXPECT_EQ(row(LAST_ROW), "its legend");
}

// The printout is written a few thousand characters at a time, so the disk may fill at any one.
// A line end that fails still ends the line, on the screen; a page feed still ends a page there.
TEST_F(PrinterTest, AReportThatGoesToTheScreenAtALineOrPageEndGoesOnAsThatCodeSays) {
  startWith("PI\nNT\nNL 010\nTF 012\nPL 002\n");
  // Each case has put out 4096 characters when the code in question comes: 4096 at once, or 2000,
  // a line end and 2095. The next character is the one whose write fails.
  const struct {
    std::string name;
    std::vector<std::string> lines;
    Script user;
  } cases[] = {
      {"full at the first line end",
       {repeated('x', 4096), "two", "three"},
       {shows("Please check the printer"), Esc, showsAt(3, 0, "two"), Enter}},
      {"full at the page feed",
       {repeated('x', 2000), repeated('y', 2095), "three"},
       {shows("Please check the printer"), Esc, shows("to continue"), hides("three"), Enter,
        showsAt(2, 0, "three"), Enter}},
  };
  for (const auto& [name, lines, user] : cases) {
    SCOPED_TRACE(name);
    files.mend();
    printer.LP_START_REPORT();
    // Room is limited after the report has started, so the failure falls within its text and not
    // at its start.
    files.leaveRoomFor(1);
    console.play(user);
    for (const std::string& line : lines) {
      printer.LP_PUT_TEXT(line);
      printer.LP_NEW_LINE();
    }
    printer.LP_END_REPORT();
    EXPECT_TRUE(console.finished());
  }
}

// The end of a report writes the characters still held back, and that write may fail too.
TEST_F(PrinterTest, TheLastWriteOfAReportAsksLikeAnyOther) {
  startWith("PI\nNT\n");
  const struct {
    std::string name;
    Script user;
    std::string printed;
    std::string notice;
  } cases[] = {
      {"retried",
       {shows("Please check the printer"), check([&](auto&) { files.mend(); }), Enter},
       "a short report\f",
       "Printed to"},
      {"sent to the screen", {shows("Please check the printer"), Esc}, "a", "is incomplete"},
  };
  for (const auto& [name, user, printed, notice] : cases) {
    SCOPED_TRACE(name);
    files.mend();
    screen.DS_WRITE_TEXT(5, 0, 7, "the form");
    printer.LP_START_REPORT();
    // The first write gets one character out. A retry goes on after that a without printing it
    // twice; on the screen the printout keeps just the a and is called incomplete.
    files.leaveRoomFor(1);
    console.play(user);
    printer.LP_PUT_TEXT("a short report");
    printer.LP_END_REPORT();
    EXPECT_TRUE(console.finished());
    EXPECT_EQ(printout(), printed);
    EXPECT_EQ(row(5), "the form");
    EXPECT_THAT(machine.bios().display().notice, HasSubstr(notice));
  }
}

// The closing codes come after the report. Esc at their question leaves the screen to the program,
// and the next report goes to the printer as if nothing had happened.
TEST_F(PrinterTest, ClosingCodesThatCannotBeWrittenLeaveTheScreenAsItWas) {
  startWith("PI\nPX 033,033\nNT\nNL 010\nTF 012\nPL 002\n");
  screen.DS_WRITE_TEXT(5, 0, 7, "the form");
  printer.LP_PUT_TEXT("one");
  printer.LP_END_REPORT();
  // Two closing characters are due and one fits, so a single exclamation mark follows the report.
  files.leaveRoomFor(1);
  console.play({shows("Please check the printer"), Esc});
  printer.LP_SEND_EXIT_CODE();
  EXPECT_TRUE(console.finished());
  EXPECT_EQ(row(5), "the form");
  EXPECT_EQ(printout(), "one\f!");

  files.mend();
  // The new report starts its own printout and counts lines from the top again: two and three fill
  // the first page.
  printer.LP_START_REPORT();
  for (const char* line : {"two", "three", "four"}) {
    printer.LP_PUT_TEXT(line);
    printer.LP_NEW_LINE();
  }
  printer.LP_END_REPORT();
  EXPECT_EQ(printout(), "two\nthree\ffour\n\f");
  EXPECT_EQ(row(5), "the form");
}

}  // namespace
}  // namespace talmerion
