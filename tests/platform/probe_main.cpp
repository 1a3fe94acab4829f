// A small program on the real platform, for the tests that need a real terminal or process.
//
//   probe          a form that lists the codes of the keys pressed, until "q"
//   probe insert   the same with a cursor that is a block while Insert is on
//   probe work     writes a progress line and then neither writes nor waits
//   probe print    prints a report and ends
//   probe parent   runs the form as its child, then tells how that ended

#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/text.h"
#include "platform/console/code_page.h"
#include "platform/console/terminal_console.h"
#include "platform/dos/child_process.h"

namespace talmerion {
namespace {

constexpr FarAddress SHARED_BYTE{.offset = 0x500};

void write(Machine& machine, std::uint8_t row, const std::string& utf8, Attribute attribute = 7) {
  std::uint8_t column = 0;
  const std::string text = fromUtf8(utf8).value();
  for (const std::uint8_t character : text) {
    machine.DOS_INTERRUPT(VIDEO_INTERRUPT,
                          {.AH = VideoService::SetCursor, .DL = column++, .DH = row});
    machine.DOS_INTERRUPT(
        VIDEO_INTERRUPT,
        {.AL = character, .AH = VideoService::WriteCell, .BL = attribute, .CL = 1});
  }
}

int readKey(Machine& machine) {
  const auto key = machine.DOS_INTERRUPT(KEYBOARD_INTERRUPT, {.AH = KeyboardService::ReadKey});
  if (key.AL != 0) return key.AL;
  return key.AH == 0 ? Key::CtrlBreak : EXTENDED_KEY_BASE + key.AH;
}

void showInsertState(Machine& machine) {
  const auto state = machine.DOS_INTERRUPT(KEYBOARD_INTERRUPT, {.AH = KeyboardService::ShiftState});
  const std::uint8_t top = (state.AL & ShiftBit::Insert) != 0 ? 0 : 6;
  machine.DOS_INTERRUPT(VIDEO_INTERRUPT, {.AH = VideoService::SetCursorShape, .CL = 7, .CH = top});
  machine.DOS_INTERRUPT(VIDEO_INTERRUPT, {.AH = VideoService::SetCursor, .DL = 0, .DH = 5});
}

void form(Machine& machine, bool showsInsert) {
  machine.memory().resolve(SHARED_BYTE, 1)[0] = std::byte{42};
  std::fputs("form started\n", stderr);
  write(machine, 0, "┌─ Probe ─┐ ► é", 0x1E);
  write(machine, 1, "process " + std::to_string(::getpid()) + ".");
  write(machine, 24, leftAligned("Legend", LAST_COLUMN) + "$");
  machine.DOS_INTERRUPT(VIDEO_INTERRUPT, {.AH = VideoService::SetCursorShape, .CH = 0x20});
  if (showsInsert) showInsertState(machine);
  std::string codes;
  for (int key = readKey(machine); key != 'q'; key = readKey(machine)) {
    codes += std::to_string(key) + " ";
    if (key == Key::Space) codes.clear();
    write(machine, 3, leftAligned("[" + codes + "]", SCREEN_COLUMNS));
    if (showsInsert) showInsertState(machine);
  }
}

void print(Machine& machine) {
  machine.dos().beginPrintout();
  if (machine.dos().DOS_PRINT_CHAR('x') != DOS_OK) machine.bios().writeConsole("not ready\n");
  machine.DOS_INTERRUPT(KEYBOARD_INTERRUPT, {.AH = KeyboardService::KeyWaiting});
  machine.dos().endPrintout();
}

void parent(Machine& machine) {
  write(machine, 0, "Parent");
  readKey(machine);
  const ChildOutcome child = runChild(machine, {"probe_program"});
  const int shared = std::to_integer<int>(machine.memory().resolve(SHARED_BYTE, 1)[0]);
  write(machine, 2,
        std::string(child.succeeded() ? "ended" : "failed") + " with " +
            std::to_string(child.code) + ", left " + std::to_string(shared) + ", said " +
            std::string(trimmed(child.standardError)));
  readKey(machine);
}

}  // namespace
}  // namespace talmerion

int main(int argc, char** argv) try {
  using namespace talmerion;
  TerminalConsole console;
  HostFileSystem files;
  Machine machine(console, files, MachineSettings::fromEnvironment("probe"));
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "work") {
    write(machine, 5, "Working");
    ::pause();
  } else if (mode == "print") {
    print(machine);
  } else if (mode == "parent") {
    parent(machine);
  } else {
    form(machine, mode == "insert");
  }
} catch (const talmerion::EndOfInput&) {
  return 1;
}
