/*
 * Drives the menu with scripted keys and checks which command lines it starts, what it shows and
 * what becomes of follow-up files. A test may set up files and replace `program`, the routine that
 * plays the started program, and then calls `run`, which plays the script to its end and returns
 * the starts in order. That routine acts on the menu through the project's files, the parameter
 * block in the machine's memory and the outcome it returns. The last test checks the parameter
 * block alone, without a menu.
 */
#include "companions/menu/menu.h"

#include <csignal>

#include "fixture/program_test.h"
#include "messages/msg.h"
#include "schema/schema.h"
#include "services/parameter_block.h"

namespace talmerion::menu {
namespace {

using namespace Key;
using testing::ElementsAre;

// The two command lines differ only in the number. The last word is the address of the parameter
// block, which a test's routine reads back with `command.arguments.back()`.
constexpr const char* INTERACTIVE = "flowload S: TX - 1 [0000:0500]";
constexpr const char* CONTINUATION = "flowload S: TX - 3 [0000:0500]";

// The menu in this process, with a routine in the place of the programs.
class MenuTest : public testing::Test, public TestProject {
 protected:
  // Drive S is a directory of the test's own, so a test can add .VWF files and know exactly which
  // diagram types the menu will find.
  MenuTest() {
    for (const char* file : {"PARAMS.DAT", "MSFILE.KZ"}) {
      std::filesystem::copy(HostPath(TALMERION_SYSTEM_DIR) / file, system.path());
    }
    settings.drives['S'] = system.path();
  }

  // Returns the command lines that were started.
  std::vector<std::string> run(Script script) {
    console.play(std::move(script));
    // Each call makes a new machine and opens the repository again, while the project directory
    // lasts for the whole test. Two calls in one test therefore share only what is stored in
    // files.
    Machine machine(console, files, settings);
    const auto repository = openRepository();
    std::vector<std::string> started;
    Menu({machine, *repository}, [&](const ChildCommand& command) {
      // The start is recorded before the routine runs, so one that ends in failure is listed too.
      started.push_back(command.program);
      for (const std::string& word : command.arguments) started.back() += " " + word;
      return program(machine, command);
    }).run();
    // Keys or checks left over mean that the menu ended before the script did.
    EXPECT_TRUE(console.finished());
    return started;
  }

  TemporaryDirectory system;
  // The default outcome stands for a program that ended well and said nothing. The member is
  // looked up at each start, so a test can replace it between two runs.
  std::function<ChildOutcome(Machine&, const ChildCommand&)> program = [](auto&&...) {
    return ChildOutcome{};
  };
};

TEST_F(MenuTest, StartsEveryFunctionWithItsCommandTail) {
  // Eighteen keys give seventeen starts: the letters a to o start fifteen, and 1 and 2 copy DFD
  // and ERD, sorted and in capitals whatever the case of the file. TOOLONG is not offered, so 3
  // starts nothing.
  for (const char* file : {"ERD.VWF", "dfd.vwf", "TOOLONG.VWF"}) system.write(file, "");
  EXPECT_THAT(run({"abcdefghijklmno123", Esc}),
              ElementsAre("itemedit S: A", "itemedit S: B", "itemedit S: C", "structedit S: A",
                          "structedit S: B", "structedit S: C", "attrmove S: TX", INTERACTIVE,
                          "schemabuild S: TX", "itemprint S: TX", "usageprint S: TX",
                          "diagprint S: TX", "sumprint S: TX", "descprint S: TX", "linkprint S: TX",
                          "diagcopy S: DFD", "diagcopy S: ERD"));
}

TEST_F(MenuTest, GuidesANewcomerAndExplainsTheHighlightedEntry) {
  run({shows(Msg::MenuWelcomeToEmptyProject), F1, shows("order of work"), Esc, "q"});
  useSample();
  // Home and then Up lead to linkprint, the last entry here because the system directory holds no
  // diagram types.
  EXPECT_THAT(
      run({shows(Msg::MenuWelcome), shows("Define, amend or delete"), Down, Right,
           shows("entities that use"), hides("Define, amend"), Enter, Home, Up, Enter, Esc}),
      ElementsAre("usageprint S: TX", "linkprint S: TX"));
}

TEST_F(MenuTest, ScrollsToMoreDiagramTypesThanFit) {
  for (char letter = 'A'; letter <= 'L'; ++letter)
    system.write(std::string(3, letter) + ".VWF", "");
  EXPECT_THAT(run({shows("more"), hides("LLL"), End, shows("LLL diagrams"), " ", Enter, Esc}),
              ElementsAre("diagcopy S: LLL"));
}

TEST_F(MenuTest, SwitchesThePrinterAndNamesOnlyTheNewPrintouts) {
  directory.write("printouts/0001-old.txt", "");
  // Counts on from 0001-old.txt, which must not be announced. The first j writes 0002, the second
  // writes nothing as the printer is off, and m, with the printer on again, writes 0003 to 0005,
  // shown as a range.
  int number = 1;
  program = [&](Machine&, const ChildCommand& command) {
    const bool printing = command.environment.at("TALMERION_PRINTER") != "off";
    for (int i = command.program == "sumprint" ? 3 : 1; printing && i > 0; --i) {
      directory.write("printouts/000" + std::to_string(++number) + "-new.txt", "");
    }
    return ChildOutcome{};
  };
  run({"j", shows("Printed printouts/0002-new.txt"), "p", shows("Screen:"), "j", hides("Printed"),
       "pm", shows("Printed printouts/0003-new.txt to 0005-new.txt"), Esc});
}

TEST_F(MenuTest, SaysThatAStoppedProgramMayHaveLeftItsPrintoutUnfinished) {
  int number = 0;
  program = [&](Machine&, const ChildCommand& command) {
    directory.write("printouts/000" + std::to_string(++number) + "-" + command.program + ".txt",
                    "half a report");
    return ChildOutcome{ChildOutcome::End::Killed, SIGTERM, ""};
  };
  run({"j", shows("was ended by signal"), Enter,
       shows("Printed until the stop: printouts/0001-itemprint.txt"), "h",
       shows("was ended by signal"), Enter,
       shows("Printed until the stop: printouts/0002-flowload.txt"), Esc});
}

TEST_F(MenuTest, KeepsWhatWentWrongOnTheScreenUntilItIsRead) {
  using enum ChildOutcome::End;
  // The first program exits with status 0, yet its error text must be kept on the screen, with the
  // escape byte shown as a question mark.
  const std::vector<std::pair<ChildOutcome, std::string>> cases = {
      {{Exited, 0, "TALMERION error\n" + std::string(70, 'x') + " café \x1b[2J unbroken\n"},
       "?[2J unbroken"},
      {{Exited, 3, ""}, "exit status 3"},
      {{Killed, 11, ""}, "signal 11"},
      {{NotStarted, 0, "Permission denied"}, "Permission denied"}};
  for (const auto& [outcome, text] : cases) {
    program = [result = outcome](auto&&...) { return result; };
    // Neither the Enter typed ahead nor the x may dismiss the text; only the Enter after it leads
    // back to the main menu.
    run({"a", typedAhead(Enter), shows("Data items (itemedit)"), "x", shows(text), Enter,
         shows("Main menu"), Esc});
  }
}

TEST_F(MenuTest, ContinuesFlowLoadOnceWhenItLeavesItsSlotSet) {
  bool handsOver = true;
  program = [&](Machine& machine, const ChildCommand& command) {
    CALLER_PARAMETER_BLOCK block(machine.memory());
    EXPECT_TRUE(block.MNU_SET_BLOCK_ADDRESS(command.arguments.back()));
    // Nothing here ever empties the slot. The first h gives an interactive run and one
    // continuation, although the slot is still set after that. The second h gives an interactive
    // run alone, so the old text must not count as a new request.
    if (handsOver) block.MNU_PUT_SLOT('1', "Insert by FLOWLOAD");
    handsOver = false;  // so the slot is still set when the next run begins
    return ChildOutcome{};
  };
  EXPECT_THAT(run({"hh", Esc}), ElementsAre(INTERACTIVE, CONTINUATION, INTERACTIVE));
}

TEST_F(MenuTest, FinishesAnInterruptedFlowLoadBeforeANewOne) {
  directory.write("dfdload.flg", "1\nSALES\n");
  EXPECT_THAT(run({"h", Esc}), ElementsAre(CONTINUATION, INTERACTIVE));

  // An interactive run would throw the pending work away.
  directory.write("dfdload.flg", "1\nSALES\n");
  // Error text alone, with exit status 0, counts as a failure of the continuation, so the
  // interactive run must not follow.
  program = [](auto&&...) { return ChildOutcome{.standardError = "in use"}; };
  EXPECT_THAT(run({"h", shows("in use"), Enter, Esc}), ElementsAre(CONTINUATION));
}

// Follow-up files that a run of FLOWLOAD leaves while it empties its slot hand nothing over, as
// when it is left with Esc after another program wrote them: no later start carries them out.
// Those of a run that is stopped with its slot still set are finished at the next start.
TEST_F(MenuTest, FinishesTheFollowUpFilesOfAStoppedRunOnly) {
  // What a run does with the follow-up files: leaves them as they are, writes them, or removes
  // them.
  enum class Files { Kept, Written, Taken };
  struct Run {
    Files files;
    bool handsOver;
    bool isKilled = false;
  };
  const std::vector<Run> runs = {
      {Files::Written, false},    // left with Esc
      {Files::Kept, false},       // the next one
      {Files::Written, true},     // a reload that is handed over
      {Files::Kept, true, true},  // its second run, killed before it takes the files
      {Files::Taken, false},      // the second run again, at the next start
      {Files::Kept, false},       // and the one that the user wanted
  };
  const std::vector<const char*> followUp = {"PROCDLET.XMT", "DFDLOAD.FLG"};
  std::size_t next = 0;
  program = [&](Machine& machine, const ChildCommand& command) {
    // A seventh start would make `at` throw, so the list also limits the number of starts.
    const Run& run = runs.at(next++);
    CALLER_PARAMETER_BLOCK block(machine.memory());
    EXPECT_TRUE(block.MNU_SET_BLOCK_ADDRESS(command.arguments.back()));
    block.MNU_PUT_SLOT(FOLLOW_UP_SLOT, run.handsOver ? "Insert by FLOWLOAD" : "");
    for (const char* file : followUp) {
      if (run.files == Files::Written) directory.write(file, "2\r\nSALES\r\n");
      if (run.files == Files::Taken) std::filesystem::remove(directory.path() / file);
    }
    return run.isKilled ? ChildOutcome{ChildOutcome::End::Killed, SIGKILL, ""} : ChildOutcome{};
  };
  // Four presses of h give six starts. The first two are single interactive runs, the third hands
  // over to a continuation that is killed, and the fourth repeats that continuation before its own
  // interactive run.
  EXPECT_THAT(
      run({"h", "h", "h", shows("was ended by signal"), Enter, "h", Esc}),
      ElementsAre(INTERACTIVE, INTERACTIVE, INTERACTIVE, CONTINUATION, CONTINUATION, INTERACTIVE));
  for (const char* file : followUp) {
    EXPECT_FALSE(std::filesystem::exists(directory.path() / file)) << file;
  }
}

TEST_F(MenuTest, StartsNoProgramOnAProjectThatAnotherProgramHolds) {
  system.write("DFD.VWF", "");
  Database other(repositorySchema(), directory.path() / "repository.db");
  program = [&](Machine&, const ChildCommand&) {  // and another program opens it meanwhile
    EXPECT_EQ(other.DML_INIT(0), DB_STATUS_OK);
    return ChildOutcome{};
  };
  // The other program opens the project during the first diagcopy. From then on a and h are
  // refused with a message, but diagcopy still starts, so two starts are listed.
  EXPECT_THAT(run({"1", hides("has this project open"), "a", shows(Msg::ProjectInUse), "h",
                   shows(Msg::ProjectInUse), "1", hides("has this project open"), Esc}),
              ElementsAre("diagcopy S: DFD", "diagcopy S: DFD"));
  ASSERT_EQ(other.DML_TERMINATE(), DB_STATUS_OK);
  program = [](auto&&...) { return ChildOutcome{}; };
  EXPECT_THAT(run({"a", Esc}), ElementsAre("itemedit S: A"));
}

TEST(ParameterBlockTest, KeepsFiveTextsAtItsAddressAndNothingElse) {
  FarMemory memory;
  CALLER_PARAMETER_BLOCK block(memory);
  // The refused words are an empty one, one cut short, one with G as a digit, and one whose offset
  // is the last of its segment, which leaves no room for the block.
  for (const char* word : {"", "[1A2B:0C3", "[1A2G:0C3D]", "[FFFF:FFFF]"}) {
    EXPECT_FALSE(block.MNU_SET_BLOCK_ADDRESS(word)) << word;
  }
  ASSERT_TRUE(block.MNU_SET_BLOCK_ADDRESS("[1A2B:0C3D]"));
  block.MNU_PUT_SLOT('2', "second");
  // A text of 81 characters and a slot 6 are both ignored: slot 2 keeps its earlier text.
  block.MNU_PUT_SLOT('2', std::string(81, 'x'));
  block.MNU_PUT_SLOT('6', "sixth");
  EXPECT_EQ(block.MNU_GET_SLOT('2', 3), "sec");
  // A slot takes 82 bytes, a length and then the text. Six are compared although there are five,
  // to show that nothing was written behind the last: 82 zeros for slot 1, 7 bytes for the length
  // and "second", and 403 zeros make 492.
  const auto bytes = memory.resolve({.offset = 0x0C3D, .segment = 0x1A2B}, 6 * 82);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            std::string(82, '\0') + "\x06second" + std::string(5 * 82 - 7, '\0'));
}

}  // namespace
}  // namespace talmerion::menu
