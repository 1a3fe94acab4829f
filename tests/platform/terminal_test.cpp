/*
 * Runs the probe program in a real terminal and checks the text on its screen, the key codes it
 * lists and the state in which the terminal is left. press sends keys by name, type sends raw
 * bytes. The program is a process of its own, so tests wait with shows for a text before they send
 * input that depends on it.
 */
#include "support/terminal.h"

#include <gmock/gmock.h>
#include <signal.h>

#include "base/key_code.h"

namespace talmerion {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string PROBE_COMMAND = "'" PROBE "'";

class TerminalTest : public testing::Test {
 protected:
  Terminal start(const std::string& arguments = "", TerminalSize size = {}) {
    return {PROBE_COMMAND + " " + arguments, project_.path(), size};
  }
  Terminal startWith(const std::string& variables, const std::string& arguments = "") {
    return {"env " + variables + " " + PROBE_COMMAND + " " + arguments, project_.path()};
  }

  TemporaryDirectory project_;
};

// Row 1 reads like "process 1234.". sizeof counts the closing zero, so it gives 8 and skips the
// word and its space; stoi stops at the full stop.
int processOfForm(const Terminal& terminal) {
  return std::stoi(terminal.row(1).substr(sizeof "process"));
}

TEST_F(TerminalTest, EveryKeyArrives) {
  using namespace Key;
  const std::vector<std::vector<std::pair<std::string, KEY_CODE>>> groups = {
      {{"a", 'a'},
       {"~", '~'},
       {"Enter", Enter},
       {"Tab", Tab},
       {"BTab", ShiftTab},
       {"BSpace", Backspace},
       {"C-h", CtrlBackspace},
       {"C-c", CtrlBreak},
       {"C-f", CtrlF},
       {"C-l", CtrlL},
       {"C-s", 19},
       {"C-z", 26},
       {"Escape", Esc}},
      {{"F1", F1},
       {"F2", F2},
       {"F3", F3},
       {"F4", F4},
       {"F5", F5},
       {"F6", F6},
       {"F7", F7},
       {"F8", F8},
       {"F9", F9},
       {"F10", F10},
       {"S-F1", ShiftF1}},
      {{"Up", Up},
       {"Down", Down},
       {"Left", Left},
       {"Right", Right},
       {"Home", Home},
       {"End", End},
       {"PPage", PgUp},
       {"NPage", PgDn},
       {"IC", Ins},
       {"DC", Del},
       {"C-Left", CtrlLeft},
       {"C-Right", CtrlRight},
       {"C-Home", CtrlHome},
       {"C-End", CtrlEnd},
       {"C-PPage", CtrlPgUp},
       {"C-NPage", CtrlPgDn}},
      {{"M-F5", AltF5},
       {"M-F6", AltF6},
       {"M-F9", AltF9},
       {"M-F10", AltF10},
       {"M-1", F1},
       {"M-9", F9},
       {"M-0", F10},
       {"M-p", AltF5},
       {"M-o", AltF6},
       {"M-v", AltF9},
       {"M-c", AltF10},
       {"M-O", AltF6},
       {"M-a", CtrlLeft},
       {"M-z", CtrlRight},
       {"M-u", CtrlPgUp},
       {"M-d", CtrlPgDn},
       {"M-h", CtrlHome},
       {"M-e", CtrlEnd}}};

  Terminal terminal = start();
  ASSERT_TRUE(terminal.shows("Probe"));
  for (const auto& group : groups) {
    // Space empties the form's list, so each group starts from an empty bracket, and the closing
    // bracket in the expected text would reveal a surplus code. Groups keep the codes on one row:
    // 18 keys of three digits and a space take 72 columns.
    std::vector<std::string> keys{"Space"};
    std::string codes;
    for (const auto& [name, code] : group) {
      keys.push_back(name);
      codes += std::to_string(code) + " ";
    }
    terminal.press(keys);
    ASSERT_TRUE(terminal.shows("[" + codes + "]")) << codes;
  }
}

TEST_F(TerminalTest, WhatIsNoKeyOnlyRingsTheBell) {
  Terminal terminal = start();
  ASSERT_TRUE(terminal.shows("Probe"));
  // The literal is split because a hex escape takes every hex digit that follows, so \xA4a would
  // be one escape. Of all these bytes only the last letter is a key, with code 97.
  terminal.type(
      "é€ä²³\033x\033[24~\033\r\033\x18\033\t\033\xC3\xA4"
      "a");
  EXPECT_TRUE(terminal.shows("[97 ]"));
  EXPECT_EQ(terminal.query("#{window_bell_flag}"), "1");
}

TEST_F(TerminalTest, FitsEverySizeAndFollowsAResize) {
  Terminal terminal = start("", {80, 24});
  const auto legendIsOn = [&](int row) {
    return terminal.eventually([&] {
      const std::string text = terminal.row(row);
      return text.starts_with("Legend") && text.ends_with("$") &&
             terminal.row(0) == "┌─ Probe ─┐ ► é";
    });
  };
  // The form has 25 rows, 0 to 24. With 24 rows in the terminal the legend moves up to row 23 and
  // the title stays in place.
  EXPECT_TRUE(legendIsOn(23));
  for (const TerminalSize tooSmall : {TerminalSize{79, 25}, {80, 23}}) {
    terminal.resize(tooSmall);
    EXPECT_TRUE(terminal.shows("Please enlarge"));
    terminal.resize({80, 25});
    EXPECT_TRUE(legendIsOn(24));
  }
  terminal.resize({120, 40});
  EXPECT_TRUE(legendIsOn(24));
  EXPECT_THAT(terminal.screen(true), HasSubstr("\033[93m\033[44m┌"));
}

TEST_F(TerminalTest, KeysDoNothingWhileTheDisplayCannotBeSeenButLeaving) {
  Terminal terminal = start();
  ASSERT_TRUE(terminal.shows("Probe"));
  terminal.resize({80, 23});
  ASSERT_TRUE(terminal.shows("Please enlarge"));
  // The letter a, Enter and F9 are dropped, and just Ctrl-C (3) and Esc (27) reach the form, which
  // lists them once there is room again.
  terminal.type("a\r\033[20~\3\033");
  terminal.resize({80, 25});
  EXPECT_TRUE(terminal.shows("[3 27 ]"));
  EXPECT_EQ(terminal.query("#{window_bell_flag}"), "1");
}

TEST_F(TerminalTest, TellsOfInsertWhereTheCursorCannotChangeItsShape) {
  // This terminal type has no way to change the cursor's shape, so the word Insert stands in row
  // 5, where the form puts its cursor, until the second press turns Insert off.
  Terminal unshaped = startWith("TERM=screen-256color", "insert");
  ASSERT_TRUE(unshaped.shows("Probe"));
  unshaped.press({"IC"});
  EXPECT_TRUE(unshaped.eventually([&] { return unshaped.row(5).ends_with(" Insert"); }));
  unshaped.press({"IC"});
  EXPECT_TRUE(unshaped.shows("[202 202 ]"));
  EXPECT_EQ(unshaped.row(5), "");

  Terminal shaped = start("insert");
  shaped.press({"IC"});
  EXPECT_TRUE(shaped.shows("[202 ]"));
  EXPECT_TRUE(shaped.hides("Insert"));
}

TEST_F(TerminalTest, StaysLegibleOnPoorTerminals) {
  const Terminal plain = startWith("LC_ALL=C TERM=vt100");
  EXPECT_TRUE(plain.shows("+- Probe -+ > e"));
  EXPECT_THAT(plain.screen(true), HasSubstr("7m"));  // reverse stands in for the background

  for (const char* variables : {"TERM=no-such-terminal", "TERM=dumb", "-u TERM", "TERM=xterm",
                                "LANG=xx_YY.UTF-8", "LINES=5 COLUMNS=5"}) {
    EXPECT_TRUE(startWith(variables).shows("┌─ Probe ─┐")) << variables;
  }
}

TEST_F(TerminalTest, SetsXtermsAltKeysAndCursorColourAndGivesThemBack) {
  // The script command records the raw output in the file sent, as the screen does not show these
  // sequences. Their order matters: both settings precede the form and both are taken back after
  // it.
  Terminal terminal("env TERM=xterm script -qc \"" + PROBE_COMMAND + "\" sent", project_.path());
  ASSERT_TRUE(terminal.shows("Probe"));
  terminal.type("q");
  ASSERT_EQ(terminal.exitStatus(), 0);
  EXPECT_THAT(project_.read("sent"), ContainsRegex("1036h.*]12;#ffffff.*Probe.*]112.*1036r"));
}

TEST_F(TerminalTest, ShowsProgressWhileTheProgramWorks) {
  Terminal terminal = start("work");
  EXPECT_TRUE(terminal.shows("Working"));
  terminal.signal(SIGTERM);
  EXPECT_TRUE(terminal.isRestored());
}

TEST_F(TerminalTest, IsRestoredOnEveryWayOut) {
  // 0 stands for leaving with q. An end by signal gives 128 plus its number, for example 143 for
  // SIGTERM (15).
  for (const int signal : {0, SIGTERM, SIGHUP, SIGABRT}) {
    Terminal terminal = start();
    ASSERT_TRUE(terminal.shows("Probe"));
    signal == 0 ? terminal.type("q") : terminal.signal(signal);
    EXPECT_EQ(terminal.exitStatus(), signal == 0 ? 0 : 128 + signal);
    EXPECT_TRUE(terminal.isRestored()) << signal;
    EXPECT_THAT(terminal.screen(), Not(HasSubstr("Probe")));
  }
}

TEST_F(TerminalTest, AClosedTerminalEndsTheProgram) {
  Terminal terminal = start();
  ASSERT_TRUE(terminal.shows("Probe"));
  terminal.hangUp();
  EXPECT_THAT(terminal.exitStatus(), testing::Optional(testing::Ne(0)));
}

TEST_F(TerminalTest, NamesAPrintoutEvenWhenTheProgramEndsWithIt) {
  const Terminal terminal = start("print");
  EXPECT_TRUE(terminal.isRestored());
  EXPECT_TRUE(terminal.shows("Printed to printouts/0001-probe.txt"));
}

TEST_F(TerminalTest, WithoutATerminalOnlyAnAwaitedKeyEndsTheProgram) {
  // The print mode just asks whether a key is waiting, which needs no input, so it ends with 0;
  // the form below waits for one and ends with 1 when input runs out.
  EXPECT_EQ(start("print </dev/null >out 2>&1").exitStatus(), 0);
  EXPECT_EQ(project_.read("printouts/0001-probe.txt"), "x");
  EXPECT_THAT(project_.read("out"), IsEmpty());

  EXPECT_EQ(startWith("TALMERION_PRINTER=off", "print >/dev/null 2>out").exitStatus(), 0);
  EXPECT_EQ(project_.read("out"), "not ready\n");

  EXPECT_EQ(start("</dev/null").exitStatus(), 1);
  EXPECT_EQ(start(">/dev/null").exitStatus(), 1);
  project_.write("keys", "abq");
  EXPECT_EQ(start("<keys").exitStatus(), 0);
}

TEST_F(TerminalTest, AChildGetsTheMemoryAndTheKeysTypedAhead) {
  Terminal terminal = start("parent");
  ASSERT_TRUE(terminal.shows("Parent"));
  // The keys are sent together: the parent takes Enter to start the child, and the two others,
  // typed ahead, must reach the child as 3 and 8.
  terminal.press({"Enter", "C-c", "BSpace"});
  EXPECT_TRUE(terminal.shows("[3 8 ]"));
  terminal.type("q");
  // 42 is the byte the child wrote to shared memory, and the last words are what it sent to
  // standard error.
  EXPECT_TRUE(terminal.shows("ended with 0, left 42, said form started"));
  terminal.type("q");
  EXPECT_TRUE(terminal.isRestored());
}

TEST_F(TerminalTest, TheTerminalComesBackFromAKilledChild) {
  Terminal terminal = start("parent");
  ASSERT_TRUE(terminal.shows("Parent"));
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.shows("Legend"));
  ::kill(processOfForm(terminal), SIGKILL);
  // 9 is the number of SIGKILL. The parent's own picture must come back, without the child's
  // legend in row 24.
  EXPECT_TRUE(terminal.shows("failed with 9"));
  EXPECT_EQ(terminal.row(0), "Parent");
  EXPECT_EQ(terminal.row(24), "");
  terminal.type("q");
  EXPECT_TRUE(terminal.isRestored());
}

TEST_F(TerminalTest, AParentThatIsEndedTakesItsChildAlong) {
  Terminal terminal = start("parent");
  ASSERT_TRUE(terminal.shows("Parent"));
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.shows("Legend"));
  // The number has to be read while the child's form is still on the screen.
  const int child = processOfForm(terminal);
  terminal.signal(SIGTERM);
  EXPECT_EQ(terminal.exitStatus(), 128 + SIGTERM);
  EXPECT_TRUE(terminal.isRestored());
  // Signal 0 sends nothing and only tests whether the process exists.
  EXPECT_NE(::kill(child, 0), 0);
}

}  // namespace
}  // namespace talmerion
