#include "companions/launcher/launcher.h"

#include <cstdlib>
#include <iostream>

#include "base/text.h"
#include "companions/launcher/project.h"
#include "companions/picklist/pick_list.h"
#include "platform/console/terminal_console.h"
#include "platform/database/database.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/machine.h"
#include "schema/schema.h"

namespace talmerion {
namespace {

// Also after an error stop: it is the lines on standard error that tell a script of one.
constexpr int EXIT_CODE = 0;

// The menu shares its memory with the programs that it starts, and names their printouts.
bool startedByTheMenu() { return std::getenv(SharedMemory::VARIABLE) != nullptr; }

// The terminal is restored when this returns.
std::string runInTerminal(const Transaction& transaction, std::string_view commandTail) {
  TerminalConsole console(startedByTheMenu() ? TerminalConsole::LastNotice::Drop
                                             : TerminalConsole::LastNotice::Repeat);
  HostFileSystem files;
  Machine machine(console, files, MachineSettings::fromEnvironment(std::string(transaction.name)));
  return runOnProject(transaction, machine, ".", commandTail);
}

}  // namespace

std::string runOnProject(const Transaction& transaction, Machine& machine,
                         const std::filesystem::path& project, std::string_view commandTail) {
  Database database(
      repositorySchema(), repositoryFile(project),
      transaction.onlyReads ? Database::Access::ReadWriteIfOneName : Database::Access::ReadWrite);
  installPickLists(machine, database);
  return runTransaction(transaction, {machine, database, std::string(commandTail)});
}

int launch(const Transaction& transaction, int argc, char** argv) {
  std::string commandTail;
  for (int i = 1; i < argc; ++i) commandTail.append(i > 1 ? " " : "").append(argv[i]);
  try {
    std::cerr << runInTerminal(transaction, commandTail);
    return EXIT_CODE;
  } catch (const BreakAtPrompt&) {
    std::cerr << transaction.name << ": ended by Ctrl-Break before it started\n";
  } catch (const EndOfInput&) {
    std::cerr << transaction.name << ": a key was wanted, but there is no terminal to read\n";
  } catch (const std::exception& error) {
    std::cerr << transaction.name << ": " << shownSafely(error.what()) << '\n';
  }
  return EXIT_FAILURE;
}

}  // namespace talmerion
