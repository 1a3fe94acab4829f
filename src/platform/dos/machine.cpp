/*
 * Routes an interrupt by its number, and a DOS function by AH, to the BIOS or DOS object, and
 * answers date, time and country from the settings itself. Registers travel by value, so a caller
 * sees results only in the returned block.
 */
#include "platform/dos/machine.h"

namespace talmerion {
namespace {

constexpr std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

// Members are built in the order of their declaration: settings_ and bios_ must come before dos_
// and memory_, which are made from them.
Machine::Machine(Console& console, FileSystem& files, MachineSettings settings)
    : console_(console),
      settings_(std::move(settings)),
      bios_(console),
      dos_(bios_, files, settings_),
      memory_(settings_.sharedMemory) {}

REGISTER_BLOCK Machine::DOS_INTERRUPT(int number, REGISTER_BLOCK registers) {
  switch (number) {
    case VIDEO_INTERRUPT: return bios_.videoService(registers);
    case KEYBOARD_INTERRUPT: return bios_.keyboardService(registers);
    case DOS_FUNCTION_INTERRUPT: return dosFunction(registers);
    default: return registers;
  }
}

REGISTER_BLOCK Machine::dosFunction(REGISTER_BLOCK registers) {
  switch (registers.AH) {
    case DosFunction::ConsoleInOut: return bios_.consoleInOut(registers);
    case DosFunction::SelectDrive:
      // Drives count from 0, so 2 selects C. Anything above 25 is no letter and is ignored.
      if (registers.DL <= 'Z' - 'A') dos_.selectDrive(static_cast<char>('A' + registers.DL));
      break;
    case DosFunction::GetDrive: registers.AL = lowByte(dos_.DOS_GET_DRIVE() - 'A'); break;
    case DosFunction::GetDate: {
      const LocalTime now = settings_.clock();
      // The year spans CX: 2024 is 0x07E8, so CH gets 07 and CL gets E8.
      registers.CH = lowByte(now.year >> 8);
      registers.CL = lowByte(now.year);
      registers.DH = lowByte(now.month);
      registers.DL = lowByte(now.day);
      break;
    }
    case DosFunction::GetTime: {
      const LocalTime now = settings_.clock();
      registers.CH = lowByte(now.hour);
      registers.CL = lowByte(now.minute);
      registers.DH = lowByte(now.second);
      // LocalTime has no fraction of a second to give.
      registers.DL = 0;
      break;
    }
    case DosFunction::GetCountry:
      registers.BL = static_cast<std::uint8_t>(settings_.dateOrder);
      break;
  }
  return registers;
}

}  // namespace talmerion
