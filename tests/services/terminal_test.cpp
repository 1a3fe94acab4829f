/*
 * Runs the form probe as a separate process in a real terminal, sends it keys or a signal and
 * reads what the terminal shows. Each test waits for a known text before typing, so that the probe
 * is ready, and then checks how it ended and whether the terminal was given back.
 */
#include "support/terminal.h"

#include <csignal>
#include <cstdlib>

namespace talmerion {
namespace {

const std::string PROBE = "'" FORM_PROBE "' S:";

TEST(FormInATerminal, TakesEveryEditingKeyOn25RowsAndOn24) {
  for (const int rows : {25, 24}) {
    const TemporaryDirectory project;
    Terminal terminal(PROBE, project.path(), {80, rows});
    ASSERT_TRUE(terminal.shows("Last row"));
    EXPECT_EQ(terminal.row(0), "First row");
    // BSpace drops Y, DC drops X and an inserted d gives junkbcde. C-h after four steps right
    // deletes junk, a is inserted, B overwrites b and f is added at the end: aBcdef.
    terminal.type("junkbcXeY");
    terminal.press({"BSpace", "Left", "Left", "DC", "IC", "d", "C-Left", "Right", "Right", "Right",
                    "Right", "C-h", "C-Left"});
    terminal.press({"a", "IC", "B", "C-Right", "f", "Enter"});
    EXPECT_TRUE(terminal.shows("Accepted <aBcdef>"));
    terminal.press({"Escape"});
    EXPECT_TRUE(terminal.endsCleanly());
  }
}

TEST(FormInATerminal, GivesTheTerminalBackAfterAnErrorStop) {
  const TemporaryDirectory project;
  Terminal terminal(PROBE, project.path());
  ASSERT_TRUE(terminal.shows("Last row"));
  terminal.press({"F9"});
  ASSERT_TRUE(terminal.shows("◄┘ to continue"));
  terminal.press({"Enter"});
  EXPECT_TRUE(terminal.endsCleanly());
  // The probe stops with 42, shown with 5000 added. The text must still be there after the
  // terminal is restored.
  EXPECT_TRUE(terminal.shows("Error Code 5042"));
}

TEST(FormInATerminal, GivesTheTerminalBackAfterSigterm) {
  const TemporaryDirectory project;
  Terminal terminal(PROBE, project.path());
  ASSERT_TRUE(terminal.shows("Last row"));
  terminal.signal(SIGTERM);
  // Follows the shell convention for a process ended by a signal: 15 for SIGTERM gives 143.
  EXPECT_EQ(terminal.exitStatus(), 128 + SIGTERM);
  EXPECT_TRUE(terminal.isRestored());
}

TEST(FormInATerminal, EndsAtCtrlCOnThePromptForItsCommandTailAndSaysSo) {
  const TemporaryDirectory project;
  Terminal terminal("'" FORM_PROBE "'", project.path());
  ASSERT_TRUE(terminal.shows("TAIL:"));
  terminal.press({"C-c"});
  EXPECT_EQ(terminal.exitStatus(), EXIT_FAILURE);
  EXPECT_TRUE(terminal.shows("form_probe: ended by Ctrl-Break before it started"));
  EXPECT_TRUE(terminal.isRestored());
}

}  // namespace
}  // namespace talmerion
