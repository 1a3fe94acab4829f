/*
 * Plays one seeded session: a Sitting prepares a project and draws functions from the menu until
 * enough keys are pressed. Each visit gives a new RandomUser to a Machine as its console, runs the
 * program on the shared project, then checks how it stopped and whether the project still keeps
 * its rules. What one program stores is there for the next, so a failure can depend on the visits
 * before it. The draws share one Dice, so adding or moving a draw changes what a seed does.
 */
#include "survival/random_keys.h"

#include "attrmove/attrmove.h"
#include "companions/launcher/launcher.h"
#include "companions/menu/functions.h"
#include "diagcopy/diagcopy.h"
#include "flowload/flowload.h"
#include "itemedit/itemedit.h"
#include "ldspds/schemabuild.h"
#include "platform/dos/machine.h"
#include "reports/reports.h"
#include "services/picture_names.h"
#include "structedit/structedit.h"
#include "survival/awkward_data.h"
#include "survival/random_user.h"

namespace talmerion::survival {
namespace {

constexpr int KEYS_PER_SEED = 5000;
// Bounds the budget that is drawn, not the keys pressed: trying to leave a program can take more.
constexpr int LONGEST_VISIT = 900;  // in keys

// A program that is new in the menu must be listed here too, or the first visit to it throws.
const Transaction& programNamed(std::string_view name) {
  for (const Transaction* program :
       {&attrmove::TRANSACTION, &diagcopy::TRANSACTION, &flowload::TRANSACTION,
        &itemedit::TRANSACTION, &ldspds::TRANSACTION, &structedit::TRANSACTION, &reports::DESCPRINT,
        &reports::DIAGPRINT, &reports::ITEMPRINT, &reports::LINKPRINT, &reports::SUMPRINT,
        &reports::USAGEPRINT}) {
    if (program->name == name) return *program;
  }
  throw std::runtime_error("The menu offers a program that is unknown here: " + std::string(name));
}

class Sitting {
 public:
  // Seed 3 gets the plain sample, seed 4 the sample with awkward data, and seed 10 an empty
  // project although it is even.
  explicit Sitting(unsigned seed) : dice_(seed), onSample_(seed % 5 != 0) {
    if (onSample_) project_.useSample();
    if (onSample_ && seed % 2 == 0) addAwkwardData(project_, dice_);
    // The user can write and delete on any drive, so the system directory is a copy.
    std::filesystem::copy(TALMERION_SYSTEM_DIR, system_.path());
    project_.settings.drives['S'] = system_.path();
    project_.settings.drives['A'] = diskette_.path();
    // Serves only to read the menu; stopOf makes another machine for each run.
    Machine machine(project_.console, project_.files, project_.settings);
    for (const menu::FunctionGroup& group : menu::workbenchFunctions(machine.dos())) {
      for (const menu::Function& function : group.functions) {
        const bool hasMostScreens = function.program == "structedit" && function.argument == "C";
        // The draw among the functions is even, so three copies triple the chance of this one.
        functions_.insert(functions_.end(), hasMostScreens ? 3 : 1, function);
      }
    }
  }

  Tally run() {
    while (tally_["keys in all"] < KEYS_PER_SEED) start(dice_.among(functions_));
    expectExportToImport();
    return tally_;
  }

 private:
  void start(const menu::Function& function) {
    project_.settings.printerOn = dice_.oneIn(2);
    if (function.program != menu::FLOWLOAD) return visit(function, "");
    // One run does one thing, and a reload needs a load before it.
    for (int runs = 0; runs < 3; ++runs) {
      visit(function, " - 1 [0000:0500]");
      // Follows about three loads in four, so some loads come straight after another load.
      if (!dice_.oneIn(4)) visit(function, " X 3 [0000:0500]");
    }
  }

  void visit(const menu::Function& function, const std::string& moreArguments) {
    const bool copiesFiles = function.program == diagcopy::TRANSACTION.name;
    const std::string tail = "S: " + function.argument + moreArguments;
    const std::string before = project_.exported();
    // Made anew for each visit, because earlier visits may have changed the names that the speller
    // takes from the project.
    RandomUser user(dice_,
                    Speller(project_, copiesFiles ? function.argument : PICTURE_EXTENSION, dice_),
                    habitsFor(function.program, function.argument),
                    dice_.below(copiesFiles ? LONGEST_VISIT / 2 : LONGEST_VISIT));
    // Only diagcopy draws here: one visit in four passes a number from 1 to 20, the others 0.
    project_.files.failChange(copiesFiles && dice_.oneIn(4) ? 1 + dice_.below(20) : 0);

    const std::string stop = stopOf(programNamed(function.program), tail, user);
    const std::string command = function.program + " " + tail;
    if (!stop.empty()) {
      // A stop that left no fatal screen is not excused, since nothing is found in an empty text.
      if (!isExcused(user.fatalScreen())) {
        throw std::runtime_error(command + " stopped:\n" + user.fatalScreen() + stop);
      }
      ++tally_["fatal errors for a disk that was made to fail"];
    }
    // The body throws, so the first broken rule ends the trial.
    for (const std::string& rule : project_.brokenRules()) {
      throw std::runtime_error("After " + command + ": " + rule);
    }

    tally_["keys in all"] += user.keysPressed();
    tally_["keys in " + function.program] += user.keysPressed();
    // Adding 0 still creates the entry, so the tally shows it for the sample too.
    tally_["keys on an empty project"] += onSample_ ? 0 : user.keysPressed();
    ++tally_["runs in all"];
    if (project_.exported() != before) ++tally_["runs that stored something: " + function.program];
  }

  std::string stopOf(const Transaction& program, const std::string& tail, RandomUser& user) {
    project_.settings.programName = program.name;
    Machine machine(user, project_.files, project_.settings);
    // The user keeps a pointer to this display. It must be set before the program asks for a key,
    // and it is valid only while this machine lives.
    user.show(machine.bios().display());
    try {
      return runOnProject(program, machine, project_.directory.path(), tail);
    } catch (const EndOfInput&) {
      return {};
    }
  }

  bool isExcused(const std::string& fatalScreen) const {
    return project_.files.hasFailed() &&
           fatalScreen.find("Failed to create application directory") != std::string::npos;
  }

  // Whatever the programs have stored must pass the rules of an import.
  void expectExportToImport() const { TestProject().import(project_.exported()); }

  Dice dice_;
  bool onSample_;
  TestProject project_;
  TemporaryDirectory system_;
  TemporaryDirectory diskette_;
  std::vector<menu::Function> functions_;
  Tally tally_;
};

}  // namespace

Tally pressRandomKeys(unsigned seed) { return Sitting(seed).run(); }

}  // namespace talmerion::survival
