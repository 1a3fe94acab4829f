#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/dos/far_memory.h"
#include "platform/dos/file_system.h"

namespace talmerion {

// The values are those of the DOS country information.
enum class DateOrder { MonthFirst = 0, DayFirst = 1, YearFirst = 2 };

struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static LocalTime now();
};

// Everything in which one run's machine differs from another's.
struct MachineSettings {
  std::string programName;  // as printouts are named after it
  std::map<char, HostPath> drives;
  bool printerOn = true;
  DateOrder dateOrder = DateOrder::MonthFirst;
  std::function<LocalTime()> clock = LocalTime::now;
  std::shared_ptr<SharedMemory> sharedMemory;  // none: memory of its own
  HostPath projectDirectory;                   // holds the printouts; empty: drive C

  // The settings of this process: its directories, its locale and its TALMERION_ variables. The
  // project is in the current directory unless another is given.
  static MachineSettings fromEnvironment(std::string programName, const HostPath& project = ".");
};

// The directory of the running executable, and so of the workbench's other programs.
HostPath executableDirectory();

}  // namespace talmerion
