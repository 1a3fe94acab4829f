// The life of the sample's DFD set, from the menu in a real terminal.

#include "support/terminal.h"

#include "flowload/flowload_test.h"

namespace talmerion::flowload {
namespace {

using testing::Contains;
using testing::Not;

// Plays a user at the menu in a terminal of 80 by 24. The helpers wait for a text of the screen
// they need before they type, since keys sent too early could reach the screen before it. A failed
// ASSERT leaves only the helper it stands in, so the test goes on with the failure recorded.
class FlowLoadTerminalTest : public FlowLoadTest {
 protected:
  // Starts the menu and the loader, and fills in the command form.
  void start(const std::string& letter, const std::string& set, const std::string& pictures) {
    // emplace() first destroys the terminal of the previous start, so a test can start the menu
    // again in the same directory and find what was stored.
    terminal.emplace("talmerion", directory.path(), TerminalSize{80, 24});
    ASSERT_TRUE(terminal->shows(MENU));
    terminal->type("h");
    ASSERT_TRUE(terminal->shows(COMMAND_FORM));
    // An empty argument is a bare Enter: a reload types "r", Enter, Enter, "bookshop", Enter.
    terminal->type(letter + "\r" + set + "\r" + pictures + "\r");
  }

  void answer(const std::string& prompt, const std::string& keys) {
    ASSERT_TRUE(terminal->shows(prompt));
    terminal->type(keys);
  }

  void leaveForm() {
    ASSERT_TRUE(terminal->shows(COMMAND_FORM));
    terminal->press({"Escape"});
  }

  void leaveMenu() {
    answer(MENU, "q");
    ASSERT_EQ(terminal->exitStatus(), 0);
    EXPECT_EQ(followUp(), "|");
  }

  // Names no set and accepts both options as the form offers them.
  void reloadSample() {
    start("r", "", "bookshop");
    answer(OPTIONS_FORM, "\r\r");
  }

  const std::string MENU = "Load or delete a DFD set";
  const std::string COMMAND_FORM = "Directory of its pictures";
  const std::string OPTIONS_FORM = "Which system";
  std::optional<Terminal> terminal;
};

TEST_F(FlowLoadTerminalTest, LoadsReloadsAndDeletesTheSample) {
  useSample();
  start("l", "sales", "bookshop");
  answer(OPTIONS_FORM, "c\rp\r");
  leaveMenu();
  // Kept as the measure for the next reload, which reads unchanged pictures and so must give the
  // same names and print nothing.
  const Texts loaded = processNames();
  EXPECT_EQ(loaded.size(), 11U);

  reloadSample();
  leaveMenu();
  EXPECT_EQ(processNames(), loaded);
  EXPECT_THAT(printouts(), IsEmpty());

  std::string picture = directory.read("BOOKSHOP/-2.DFD");
  // The picture must contain "Receive", or replace() throws on the position that find() returns.
  // The stored name is in capitals, whatever the case in the picture.
  directory.write("BOOKSHOP/-2.DFD", picture.replace(picture.find("Receive"), 7, "Unpack"));
  reloadSample();
  leaveMenu();
  EXPECT_THAT(processNames(), Contains("UNPACK DELIVERY"));

  // With a picture gone, the reload asks first. "n" leads back to the command form and keeps the
  // old processes, while "y" ends at the menu and drops the one that was drawn there.
  std::filesystem::remove(directory.path() / "BOOKSHOP/-12.DFD");
  reloadSample();
  answer("Do you wish to proceed", "n\r");
  leaveForm();
  leaveMenu();
  EXPECT_THAT(processNames(), Contains("PRICE ORDER LINES"));

  reloadSample();
  answer("Do you wish to proceed", "y\r");
  leaveMenu();
  EXPECT_THAT(processNames(), Not(Contains("PRICE ORDER LINES")));
  EXPECT_THAT(sets(), ElementsAre("SALES"));

  start("d", "", "");
  answer("Delete SALES, are you sure?", "y\r");
  leaveMenu();
  EXPECT_THAT(sets(), IsEmpty());
}

// Follow-up files that appear while the user is at the form, and then leaves it, are nobody's work:
// neither a delete nor, without a temporary set, a reload is carried out at the next start.
TEST_F(FlowLoadTerminalTest, CarriesOutNoFollowUpThatARunLeftWithEscLeavesBehind) {
  useSample();
  start("l", "sales", "bookshop");
  answer(OPTIONS_FORM, "c\rp\r");
  leaveMenu();
  for (const char* pending : {"1\r\nSALES\r\nN\r\n", "2\r\nSALES\r\n"}) {
    terminal.emplace("talmerion", directory.path(), TerminalSize{80, 24});
    answer(MENU, "h");
    ASSERT_TRUE(terminal->shows(COMMAND_FORM));
    // Written only once the form is up, so that the start of the loader cannot have met them.
    directory.write("PROCDLET.XMT", "SALES,1,\r\n");
    directory.write("DFDLOAD.FLG", pending);
    leaveForm();
    // This second start is the one that would carry out what was left behind.
    answer(MENU, "h");
    leaveForm();
    leaveMenu();
    EXPECT_THAT(sets(), ElementsAre("SALES"));
  }
}

TEST_F(FlowLoadTerminalTest, ReportsTheFaultySample) {
  useSample();
  start("l", "returns", "faulty");
  answer(OPTIONS_FORM, "r\rl\r");
  // A load that finds faults returns to the command form, not to the menu, and stores no set.
  leaveForm();
  EXPECT_TRUE(terminal->shows("printouts/0001-flowload.txt"));
  leaveMenu();
  EXPECT_THAT(printout(), HasSubstr("Data flow joins two data stores : BOOK TO SHELVE"));
  EXPECT_THAT(sets(), IsEmpty());
}

}  // namespace
}  // namespace talmerion::flowload
