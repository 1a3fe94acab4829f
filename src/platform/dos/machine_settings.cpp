/*
 * Builds a run's settings from environment variables, the locale and the place of the executable.
 * Defaults for the drives come first, and variables then override them letter by letter.
 */
#include "platform/dos/machine_settings.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

#include "base/text.h"

namespace talmerion {
namespace {

// A variable that is not set reads the same as an empty one.
std::string environmentValue(const std::string& name) {
  const char* const value = std::getenv(name.c_str());
  return value ? value : "";
}

// Goes by the first conversion in the locale's date format, such as "%d.%m.%Y".
DateOrder dateOrderOfLocale() {
  // A separate locale object leaves the process's global locale untouched.
  const locale_t locale = ::newlocale(LC_TIME_MASK, "", nullptr);
  if (!locale) return DateOrder::MonthFirst;
  // Copied into a string because the result may not outlive the locale freed next.
  const std::string format = ::nl_langinfo_l(D_FMT, locale);
  ::freelocale(locale);
  // "%m/%d/%Y" stops at the "m" and falls to the default, month first.
  const std::size_t first = format.find_first_of("deYyFmbBD");
  if (first == std::string::npos) return DateOrder::MonthFirst;
  switch (format[first]) {
    case 'd':
    case 'e': return DateOrder::DayFirst;
    case 'Y':
    case 'y':
    case 'F': return DateOrder::YearFirst;
    default: return DateOrder::MonthFirst;
  }
}

}  // namespace

LocalTime LocalTime::now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

MachineSettings MachineSettings::fromEnvironment(std::string programName, const HostPath& project) {
  // Without a usable number this ends up as -1, for which SharedMemory makes new memory.
  const auto inherited = parseInteger(environmentValue(SharedMemory::VARIABLE));
  MachineSettings settings{
      .programName = std::move(programName),
      .drives = {{'C', project}, {'S', executableDirectory().parent_path() / "share/talmerion"}},
      .printerOn = upperCase(environmentValue("TALMERION_PRINTER")) != "OFF",
      .dateOrder = dateOrderOfLocale(),
      .sharedMemory = std::make_shared<SharedMemory>(static_cast<int>(inherited.value_or(-1))),
      .projectDirectory = project};
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // A relative directory starts at the project, for the menu as for the programs it starts there.
    const std::string root = environmentValue(std::string("TALMERION_DRIVE_") + letter);
    // An absolute root replaces the project in this join. C may be redirected too, while
    // projectDirectory stays as given.
    if (!root.empty()) settings.drives[letter] = project / root;
  }
  return settings;
}

HostPath executableDirectory() {
  // The link names the running file whatever the current directory is. From "/opt/bin/menu" this
  // gives "/opt/bin", which puts drive S at "/opt/share/talmerion".
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace talmerion
