/*
 * Checks how characters sent to the DOS printer end up in numbered text files under printouts on
 * C:, and what remains when space runs out. beginPrintout and endPrintout enclose a report, and
 * print hands over its characters until one is refused.
 */
#include "platform/machine_fixture.h"

namespace talmerion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PrinterTest : public MachineTest {
 protected:
  // How many characters the printer took before it was not ready.
  std::size_t print(std::string_view text) {
    std::size_t taken = 0;
    while (taken < text.size() && dos_.DOS_PRINT_CHAR(text[taken]) == DOS_OK) ++taken;
    return taken;
  }
  std::string firstPrintout() const { return host_.read("c/printouts/0001-test.txt"); }
};

TEST_F(PrinterTest, EachReportIsANewFileAndClosingCodesJoinTheLast) {
  host_.write("c/printouts/0041-other.txt", "");
  EXPECT_EQ(print("no report to close"), 18);
  // The empty report leaves no file and uses up no number, so after 0041 the second report becomes
  // 0042.
  for (const char* report : {"", "one\r\n\f", "two\xFF"}) {
    dos_.beginPrintout();
    print(report);
    EXPECT_TRUE(dos_.endPrintout());
  }
  print("\033@");
  EXPECT_THAT(dos_.printouts(), ElementsAre("printouts/0041-other.txt", "printouts/0042-test.txt",
                                            "printouts/0043-test.txt"));
  EXPECT_EQ(host_.read("c/printouts/0042-test.txt"), "one\r\n\f");
  EXPECT_EQ(host_.read("c/printouts/0043-test.txt"), "two\xFF\033@");

  EXPECT_EQ(bios_.display().cells, Cells{});
  // The notice appears once a key is awaited, and the first key takes it away.
  console_.play({shows("printouts/0043-test.txt"), "x", hides("printouts"), Key::Enter});
  bios_.readConsoleLine(1);
}

TEST_F(PrinterTest, IsNotReadyWhenTheFileCannotBeMadeAndLeavesNone) {
  files_.leaveRoomFor(0);
  dos_.beginPrintout();
  EXPECT_EQ(print("x"), 0);
  dos_.endPrintout();
  EXPECT_THAT(dos_.printouts(), IsEmpty());
  EXPECT_THAT(bios_.display().notice, IsEmpty());
}

TEST_F(PrinterTest, GoesOnWithoutALossOnceThereIsRoomAgain) {
  std::string report;
  for (int line = 0; line < 5000; ++line) report += std::to_string(line) + "\n";
  files_.leaveRoomFor(6000);
  dos_.beginPrintout();
  const std::size_t taken = print(report);
  ASSERT_LT(taken, report.size());
  files_.mend();
  // The count excludes the refused character, so printing resumes with exactly that one; the
  // 23,890 bytes must come out without a gap or a repeat.
  print(report.substr(taken));
  EXPECT_TRUE(dos_.endPrintout());
  EXPECT_EQ(firstPrintout(), report);
}

TEST_F(PrinterTest, SaysSoWhenTheEndOfAReportCannotBeWritten) {
  console_.setTerminal(false);
  files_.leaveRoomFor(3);
  dos_.beginPrintout();
  print("a short report");
  EXPECT_FALSE(dos_.endPrintout());
  EXPECT_THAT(console_.standardError(), HasSubstr("0001-test.txt is incomplete"));
}

TEST_F(PrinterTest, KeepsWhatWasPrintedBeforeAnErrorStop) {
  {
    // There is no endPrintout here, so the file is read after the block, when the machine's
    // destruction has written out the rest.
    Machine stopping(console_, files_, settings());
    stopping.dos().beginPrintout();
    for (const char character : {'a', 'b'}) stopping.dos().DOS_PRINT_CHAR(character);
  }
  EXPECT_EQ(firstPrintout(), "ab");
}

}  // namespace
}  // namespace talmerion
