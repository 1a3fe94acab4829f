/*
 * Names a project's repository file and writes its printer profile through the machine's DOS,
 * where the host path serves only to word the error.
 */
#include "companions/launcher/project.h"

#include <stdexcept>

#include "platform/dos/machine.h"

namespace talmerion {

std::filesystem::path repositoryFile(const std::filesystem::path& project) {
  return project / "repository.db";
}

void givePrinterProfile(Machine& machine, const std::filesystem::path& project,
                        std::string_view title) {
  Dos& dos = machine.dos();
  const std::string profile = std::string(PLAIN_TEXT_PROFILE) + ".PTR";
  // Any other result leads on to the write, and a failure there is what gets thrown.
  if (dos.findFiles(profile, FileAttribute::Normal).error == DOS_OK) return;
  if (dos.writeLines(profile, {std::string(SYSTEM_DIRECTORY), "Plain text", std::string(title)}) !=
      DOS_OK) {
    throw std::runtime_error("cannot write " + (project / profile).string());
  }
}

}  // namespace talmerion
