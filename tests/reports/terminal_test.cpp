// The real programs: from the menu in a terminal, and from a script without one.

#include "support/terminal.h"

#include <cstdlib>

#include "reports/report_test.h"
#include "schema/schema.h"
#include "services/repository_access.h"

namespace talmerion::reports {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each turn gives the keys to press and the text that must come up before the next turn. The first
// three programs print once and are done. The other three go back to their first question after a
// report, so "Printed ..." waits for the Escape that leaves them: the last End prints the marked
// relationships, and the Escape after it brings up 0006-linkprint.
TEST_F(ReportTest, AllSixRunFromTheMenu) {
  const std::vector<Turn> turns{{{"J"}, "Printed printouts/0001-itemprint"},
                                {{"L"}, "Printed printouts/0002-diagprint"},
                                {{"K"}, "Tick what else"},
                                {{"End"}, "Mark what to report"},
                                {{"End"}, "Printed printouts/0003-usageprint"},
                                {{"M"}, "Tick the blocks"},
                                {{"End"}, "Which LDS diagram"},
                                {{"Enter"}, "Mark what to report"},
                                {{"End"}, "Tick the blocks"},
                                {{"Escape"}, "Printed printouts/0004-sumprint"},
                                {{"N"}, "Which LDS diagram"},
                                {{"Enter"}, "Mark what to report"},
                                {{"End"}, "Which LDS diagram"},
                                {{"Escape"}, "Printed printouts/0005-descprint"},
                                {{"O"}, "Which LDS diagram"},
                                {{"Enter"}, "of one entity?"},
                                {{"N"}, "Mark what to report"},
                                {{"End"}, "Which LDS diagram"},
                                {{"Escape"}, "Printed printouts/0006-linkprint"}};
  useSample();
  Terminal terminal("talmerion", directory.path(), {.rows = 24});
  ASSERT_TRUE(terminal.shows("Main menu"));
  ASSERT_TRUE(terminal.answers(turns));
  terminal.press({"Escape"});
  EXPECT_TRUE(terminal.endsCleanly());
  // "Printed to" is how a program started by itself announces its printout, as sumprint does in a
  // later test.
  EXPECT_THAT(terminal.screen(), testing::Not(HasSubstr("Printed to")));
  // ElementsAre wants exactly six printouts in the order of their numbers, so a program that went
  // back to its question must not have left a second file.
  EXPECT_THAT(printouts(),
              ElementsAre(HasSubstr("WEIGHT"), HasSubstr("SALES"), HasSubstr("WEIGHT"),
                          HasSubstr("STOCK"), HasSubstr("PURCHASE_LINE"), HasSubstr("SUPPLIES")));
}

TEST_F(ReportTest, NameListsRunWithoutATerminal) {
  useSample();
  for (const std::string command : {"itemprint", "diagprint"}) {
    // The program works on the repository and the TX.PTR of its current directory, hence the cd.
    // Both output streams land in one file, and standard input is at its end from the start, so no
    // key can come from there.
    const std::string line = "cd '" + directory.path().string() + "' && '" TALMERION_BIN_DIR "/" +
                             command + "' S: TX </dev/null >output 2>&1";
    // The status is 0 only if the shell ran and both the cd and the program succeeded.
    EXPECT_EQ(std::system(line.c_str()), 0);
    EXPECT_THAT(directory.read("output"), testing::Not(HasSubstr("\033")));
  }
  EXPECT_THAT(printouts(), ElementsAre(HasSubstr("WEIGHT"), HasSubstr("SALES")));
}

// No writer may open a file of two names (a hard link), and the reports only read, but for their
// options: those changed hold for the run, and the repository is left as it was.
TEST_F(ReportTest, ReadARepositoryThatHasASecondNameAndKeepTheirOptionsForTheRun) {
  useSample();
  const TemporaryDirectory linked;
  // Both names lead to one file, so anything the reports wrote through the linked name would show
  // up in the export taken from the first directory.
  std::filesystem::create_hard_link(directory.path() / "repository.db",
                                    linked.path() / "repository.db");
  // "S: TX" needs TX.PTR beside the repository, and the link brings over nothing but the database.
  std::filesystem::copy(directory.path() / "TX.PTR", linked.path());
  const std::string before = exported();

  const std::string line = "cd '" + linked.path().string() +
                           "' && '" TALMERION_BIN_DIR "/itemprint' S: TX </dev/null >output 2>&1";
  EXPECT_EQ(std::system(line.c_str()), 0);
  EXPECT_EQ(linked.read("output"), "");
  Terminal terminal("sumprint S: TX", linked.path(), {.rows = 24});
  // M-F6 opens the options over the first question, 6 changes one, and Escape returns to that
  // question. The report after it therefore runs with a changed option that must not reach the
  // repository.
  ASSERT_TRUE(terminal.answers({{{"M-F6"}, "Press an option's number"},
                                {{"6", "Escape"}, "A-D, then End"},
                                {{"End"}, "LDS diagram?"},
                                {{"Enter"}, "Mark"},
                                {{"End"}, "Printed to printouts/0002-sumprint.txt"}}));
  terminal.press({"Escape"});
  EXPECT_TRUE(terminal.endsCleanly());
  // The whole listing is compared, so any other file left beside the repository fails the test
  // too.
  EXPECT_THAT(linked.entries(),
              ElementsAre("TX.PTR", "output", "printouts/", "printouts/0001-itemprint.txt",
                          "printouts/0002-sumprint.txt", "repository.db"));
  EXPECT_THAT(linked.read("printouts/0002-sumprint.txt"), HasSubstr("STOCK"));
  EXPECT_EQ(exported(), before);
  // The file still has two names here, so it has to be opened for reading only.
  Database reader(repositorySchema(), linked.path() / "repository.db", Database::Access::ReadOnly);
  ASSERT_EQ(reader.DML_INIT(0), DB_STATUS_OK);
  EXPECT_EQ(CO_GETDEFAULT(reader, "DGLOB"), "") << "the options were stored";
}

// They need no key, so what would wait for one goes to standard error, and the run ends well.
TEST_F(ReportTest, NameListsOfAnEmptyProjectSaySoWithoutATerminal) {
  // An empty repository is no failure: the exit status stays 0, the reason is in the output, and
  // no printout is made.
  for (const auto& [command, says] :
       {std::pair{"itemprint", "There is nothing to report: the repository holds no such objects"},
        std::pair{"diagprint", "72 There are no LDS diagrams. Import one.\n"}}) {
    const std::string line = "cd '" + directory.path().string() + "' && '" TALMERION_BIN_DIR "/" +
                             command + "' S: TX </dev/null >output 2>&1";
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    EXPECT_THAT(directory.read("output"), HasSubstr(says));
    EXPECT_THAT(directory.read("output"), testing::Not(HasSubstr("\033")));
  }
  EXPECT_THAT(printouts(), testing::IsEmpty());
}

}  // namespace
}  // namespace talmerion::reports
