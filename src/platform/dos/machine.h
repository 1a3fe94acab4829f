#pragma once

#include "platform/console/console.h"
#include "platform/dos/bios.h"
#include "platform/dos/dos.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/machine_settings.h"
#include "platform/dos/registers.h"

namespace talmerion {

// The PC that a program runs on.
class Machine {
 public:
  Machine(Console& console, FileSystem& files, MachineSettings settings);

  // Carries out a service of registers.h. Any other leaves the registers as they are.
  REGISTER_BLOCK DOS_INTERRUPT(int number, REGISTER_BLOCK registers);

  Bios& bios() { return bios_; }
  Dos& dos() { return dos_; }
  FarMemory& memory() { return memory_; }
  Console& console() { return console_; }
  const MachineSettings& settings() const { return settings_; }

 private:
  REGISTER_BLOCK dosFunction(REGISTER_BLOCK registers);

  Console& console_;
  MachineSettings settings_;
  Bios bios_;
  Dos dos_;
  FarMemory memory_;
};

}  // namespace talmerion
