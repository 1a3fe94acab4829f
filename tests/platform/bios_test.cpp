/*
 * Drives the BIOS and console services through register blocks and direct calls, plays keys into
 * the console and checks registers, rows and bells. Cursor, waiting keys and insert state carry
 * over from call to call, so the order of calls within a test matters.
 */
#include "platform/machine_fixture.h"

namespace talmerion {
namespace {

class BiosTest : public MachineTest {
 protected:
  REGISTER_BLOCK video(REGISTER_BLOCK registers) { return bios_.videoService(registers); }
  REGISTER_BLOCK keyboard(std::uint8_t service) { return bios_.keyboardService({.AH = service}); }
  std::string row(int number) const { return rowText(console_.display(), number); }
};

TEST_F(BiosTest, ScrollsAWindowAndIgnoresWhatIsOffTheScreen) {
  bios_.writeConsole("abc\ndef\nghi");
  // Column 1 goes from b, e, h to blank, b, e. The second window is cut off at the screen's edge,
  // and its two-line scroll brings i up to the first row.
  video({.AL = 1, .AH = VideoService::ScrollDown, .CL = 1, .DL = 1, .DH = 2});
  EXPECT_EQ(row(0) + row(1) + row(2), "a cdbfgei");
  video({.AL = 2, .AH = VideoService::ScrollUp, .CL = 2, .DL = 255, .DH = 255});
  EXPECT_EQ(row(0) + row(1) + row(2), "a idbge");

  const Cells before = bios_.display().cells;
  for (const auto& [line, column] :
       {std::pair<std::uint8_t, std::uint8_t>{25, 0}, {0, 80}, {255, 255}}) {
    video({.AH = VideoService::SetCursor, .DL = column, .DH = line});
    video({.AL = 'x', .AH = VideoService::WriteCell, .CL = 255, .CH = 255});
    EXPECT_EQ(video({.AH = VideoService::ReadCell}).AL, ' ');
    video({.AH = VideoService::ScrollUp, .CL = column, .CH = line, .DL = column, .DH = line});
  }
  EXPECT_EQ(bios_.display().cells, before);
}

TEST_F(BiosTest, EachKeyTypedAheadHasItsOwnInsertState) {
  console_.play({typedAhead("a"), typedAhead(Key::Ins), typedAhead("b"), typedAhead(Key::Ins)});
  // After a is read, Ins is the next key waiting, yet the state is still 0: KeyWaiting looks ahead
  // without switching it.
  for (const int state : {0, 0x80, 0x80, 0}) {
    keyboard(KeyboardService::ReadKey);
    keyboard(KeyboardService::KeyWaiting);
    EXPECT_EQ(keyboard(KeyboardService::ShiftState).AL, state);
  }
}

TEST_F(BiosTest, ABreakDoesNotSwallowTheKeyBehindIt) {
  console_.play({Key::CtrlBreak, typedAhead(Key::F1)});
  const REGISTER_BLOCK key = keyboard(KeyboardService::ReadKey);
  EXPECT_EQ(key.AL + key.AH, 0);
  // ReadKey answered the break with zeros. The break itself is taken here, and F1 is still waiting
  // behind it.
  EXPECT_EQ(bios_.consoleInOut({.DL = 0xFF}).AL, Key::CtrlBreak);
  EXPECT_EQ(keyboard(KeyboardService::ReadKey).AH, 59);
  EXPECT_EQ(bios_.consoleInOut({.DL = 0xFF}).AH, 0xFF);
}

TEST_F(BiosTest, WaitsForAKeyOrForAltAndCallsTheHookFirst) {
  int waits = 0;
  bios_.beforeWaiting([&] { ++waits; });
  console_.play({holdAlt(), "a"});
  bios_.awaitInput();
  EXPECT_EQ(keyboard(KeyboardService::ShiftState).AL, ShiftBit::Alt);
  EXPECT_EQ(keyboard(KeyboardService::KeyWaiting).AL, 0);
  bios_.awaitInput();
  bios_.awaitInput();
  EXPECT_EQ(keyboard(KeyboardService::ReadKey).AL, 'a');
  // Three awaitInput calls and one read make three waits. The next read finds no input, but the
  // hook runs before the exception.
  EXPECT_EQ(waits, 3);
  EXPECT_THROW(keyboard(KeyboardService::ReadKey), EndOfInput);
  EXPECT_EQ(waits, 4);
}

TEST_F(BiosTest, AConsoleLineIsEditedAcrossTheEdgeOfTheScreen) {
  // The prompt ends at column 78, so c lands on the next row and the Backspaces cross back. The
  // refused keys are the first Backspace, d as a fourth character, and F1.
  bios_.writeConsole(std::string(30, '\n') + std::string(78, '>'));
  console_.play({Key::Backspace, "abcd", Key::Backspace, Key::Backspace, Key::F1, "x", Key::Enter});
  EXPECT_EQ(bios_.readConsoleLine(3), "ax");
  EXPECT_EQ(console_.bells(), 3);
  EXPECT_EQ(row(22), std::string(78, '>') + "ax");
  EXPECT_EQ(row(23), "");

  console_.play({Key::CtrlBreak, Key::CtrlBreak, Key::Enter});
  EXPECT_THROW(bios_.readConsoleLine(3), BreakAtPrompt);
  dos_.DOS_DISABLE_BREAK();
  EXPECT_EQ(bios_.readConsoleLine(3), "");
}

TEST_F(BiosTest, WithoutATerminalConsoleLinesGoToStandardError) {
  bios_.writeConsole("seen\n");
  console_.setTerminal(false);
  // The bell is dropped and the other codes become UTF-8.
  bios_.writeConsole("\a\x11\xD9 to continue\n");
  EXPECT_EQ(console_.standardError(), "◄┘ to continue\n");
}

}  // namespace
}  // namespace talmerion
