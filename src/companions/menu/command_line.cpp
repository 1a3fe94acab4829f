/*
 * Turns the command line into one job, and a failure of it into one line on standard error.
 * Control goes from runCommand through carryOut to openMenu, importFile or exportProject, which
 * report trouble by throwing. The menu and the import both make a repository that is missing, open
 * it and then write the printer profile. A refused import takes away again what it made of these.
 */
#include "companions/menu/command_line.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <new>
#include <stdexcept>

#include "base/text.h"
#include "companions/exchange/exchange.h"
#include "companions/launcher/project.h"
#include "companions/menu/menu.h"
#include "platform/console/terminal_console.h"
#include "schema/schema.h"
#include "services/calendar.h"

namespace talmerion::menu {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view USAGE =
    R"(Talmerion, a workbench for structured systems analysis and data design.

Usage:
  talmerion [DIR]        open the menu on the project in DIR, by default the
                         current directory; any directory can become a project
  talmerion import FILE  add the model in a JSON file to the current project
  talmerion export       write the current project to standard output as JSON
  talmerion --help       show this text
  talmerion --version    show the version

Settings:
  TALMERION_PRINTER=off  offer reports on the screen, not as files in printouts/
  TALMERION_DRIVE_A=DIR  make DIR drive A: (and so on to Z:) for diagram files
)";

// For a machine that is only asked for its files and its date.
class NoConsole : public Console {
 public:
  bool hasTerminal() const override { return false; }
  void show(const Display&) override {}
  void bell() override {}
  std::optional<KeyEvent> pollEvent() override { return std::nullopt; }
  // Nothing can be typed here, so a read ends the run through runCommand's handler for EndOfInput
  // instead of waiting for ever.
  KeyEvent awaitEvent() override { throw EndOfInput{}; }
  void writeError(std::string_view text) override { std::cerr << text; }
};

[[noreturn]] void refuseUsage(const std::string& fault) {
  throw std::runtime_error(fault + "; see talmerion --help");
}

void open(Database& database) {
  if (database.DML_INIT(0) != DB_STATUS_OK) throw std::runtime_error(database.openFailure());
}

MachineSettings settingsFor(const HostPath& project) {
  return MachineSettings::fromEnvironment("talmerion", project);
}

// A new project's printouts are headed with the name of its directory.
void giveProfile(Machine& machine, const HostPath& project) {
  constexpr int LONGEST_TITLE = 40;
  // An import passes ".", which is no name to print, so the path is made canonical first. A
  // project in /work/orders gets the title ORDERS.
  const std::string name = shownSafely(fs::canonical(project).filename().string());
  givePrinterProfile(machine, project, upperCase(cutTo(name, LONGEST_TITLE)));
}

void openMenu(const HostPath& directory) {
  if (std::error_code error; !fs::is_directory(directory, error)) {
    throw std::runtime_error(directory.string() + " is not a directory" +
                             (fs::exists(directory, error) ? "" : "; make it to start a project"));
  }
  const HostPath project = fs::canonical(directory);
  TerminalConsole console;
  // Checked before createIfMissing, so that a start without a terminal leaves no new repository
  // behind.
  if (!console.hasTerminal()) refuseUsage("the menu needs a terminal");
  HostFileSystem files;
  Machine machine(console, files, settingsFor(project));
  const HostPath repository = repositoryFile(project);
  Database::createIfMissing(repositorySchema(), repository);
  // Read-only is enough, as Menu only looks whether the project is empty and then closes the
  // repository for the programs that it starts.
  Database database(repositorySchema(), repository, Database::Access::ReadOnly);
  open(database);
  giveProfile(machine, project);
  Menu({machine, database}, [&](const ChildCommand& command) {
    return runChild(machine, command);
  }).run();
}

// A refused file leaves a directory that was no project as it was. The repository goes while it
// is still open, so that no other program can have begun to use it; one that holds the import, or
// may, stays.
void importInto(const HostPath& project, const exchange::ModelFile& file) {
  HostFileSystem files;
  NoConsole console;
  Machine machine(console, files, settingsFor(project));
  const HostPath repository = repositoryFile(project);
  const bool isNew = Database::createIfMissing(repositorySchema(), repository);
  Database database(repositorySchema(), repository);
  open(database);
  giveProfile(machine, project);
  try {
    std::cout << exchange::importModel(database, file, CO_GET_DATE(machine)).text();
  } catch (const exchange::FailureAfterImport&) {
    throw;
  } catch (const exchange::ExchangeError&) {
    std::error_code ignored;
    if (isNew) {
      // For a repository R these are R, R-wal and R-shm, the last two being SQLite's side files.
      // One that is missing is no error, and a failed removal is ignored so that the import's own
      // fault gets reported.
      for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(repository.string() + suffix, ignored);
    }
    throw;
  }
  // Otherwise the user would import it again.
  if (!std::cout.flush()) {
    // Thrown outside the try block and with this type, so that neither the repository nor, in
    // importFile, the profile is taken away again.
    throw exchange::FailureAfterImport("cannot write to standard output; the import is stored");
  }
}

// The whole file is read and checked before a project is made or touched.
void importFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // A directory can open as a stream on some systems and fail only when it is read, so it is asked
  // about separately.
  if (std::error_code error; !in || fs::is_directory(file, error)) {
    throw std::runtime_error(
        file + (HostFileSystem().status(file) ? ": cannot be read" : ": no such file"));
  }
  const exchange::ModelFile model(in, file);
  in.close();
  const HostPath project = ".";
  const HostPath profile = (project / PLAIN_TEXT_PROFILE).string() + ".PTR";
  std::error_code ignored;
  // Asked before importInto, which writes the profile. symlink_status does not follow a link, so
  // one that points nowhere counts as there and is kept.
  const bool hadProfile = fs::exists(fs::symlink_status(profile, ignored));
  try {
    importInto(project, model);
  } catch (const exchange::FailureAfterImport&) {
    throw;
  } catch (...) {
    if (!hadProfile) fs::remove(profile, ignored);
    throw;
  }
}

void exportProject() {
  const HostFileSystem limits;  // a text cut short by a limit on file size is told, as a full disk
  Database database(repositorySchema(), repositoryFile("."), Database::Access::ReadOnly);
  open(database);
  exchange::exportRepository(database, std::cout);
}

void carryOut(const std::vector<std::string>& arguments) {
  const std::string first = arguments.empty() ? "." : arguments.front();
  // The command words win over directories of the same name: a project in a directory called
  // export is opened with ./export.
  if (first == "import") {
    if (arguments.size() != 2) refuseUsage("import takes one FILE");
    importFile(arguments.back());
  } else if (arguments.size() > 1) {
    refuseUsage("unexpected argument " + arguments[1]);
  } else if (first == "export") {
    exportProject();
  } else if (first == "--help" || first == "-h") {
    std::cout << USAGE;
  } else if (first == "--version") {
    std::cout << "talmerion " TALMERION_VERSION "\n";
  } else if (first.starts_with('-')) {
    refuseUsage("unknown option " + first);
  } else {
    openMenu(first);
  }
  // Output is buffered, so a full disk may show only here; without this check a cut-off export
  // could end with success.
  if (!std::cout.flush()) throw std::runtime_error("cannot write to standard output");
}

}  // namespace

int runCommand(const std::vector<std::string>& arguments) {
  try {
    carryOut(arguments);
    return EXIT_SUCCESS;
  } catch (const EndOfInput&) {
    std::cerr << "talmerion: the terminal has gone\n";
  } catch (const std::bad_alloc&) {
    std::cerr << "talmerion: the memory ran out\n";
  } catch (const std::exception& error) {
    std::cerr << "talmerion: " << shownSafely(error.what()) << '\n';
  }
  return EXIT_FAILURE;
}

}  // namespace talmerion::menu
