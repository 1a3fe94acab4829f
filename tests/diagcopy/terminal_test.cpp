/*
 * Runs the program in a terminal and, for five menu entries in turn, copies from the sample to
 * drive A and deletes the copy there. Each visit starts and ends on the main menu, so all of them
 * share one session, and at the end both disks must be as they were before it.
 */
#include "support/terminal.h"

#include "diagcopy/diagcopy_test.h"

namespace talmerion::diagcopy {
namespace {

using MenuInTerminal = DiagcopyTest;

TEST_F(MenuInTerminal, CopiesEachTypeToASecondDriveAndDeletesItThere) {
  struct Visit {
    const char* menuKey;
    const char* listed;                    // on drive A, after the copy
    std::vector<std::string> afterSource;  // the keys that follow the pick of the first field
    std::vector<std::string> afterCopy;    // likewise on the delete screen
    const char* file;
  };
  const Visit visits[] = {
      {"1", "AWAY", {"Enter", "A:AWAY", "F9"}, {"F9"}, "AWAY.AAD/TILL.AAD"},
      {"2", "AWAY", {"Enter", "A:AWAY", "F9"}, {"F9"}, "AWAY/-12.DFD"},
      {"3", "AWAY", {"A:AWAY", "F9"}, {}, "AWAY.ERD"},
      {"4", "AWAY", {"Enter", "A:AWAY", "F9"}, {"F9"}, "AWAY.IDS/ORDER.TDS"},
      {"5",
       "HOST",
       {"F2", "Enter", "A:HOST", "Tab", "SALE", "F9"},
       {"F2", "Enter"},
       "HOST.IDS/SALE.TDS"},
  };
  useSample();
  // The last visit copies the one file SALE.TDS into this HOST.IDS directory. Its deletion must
  // take only that file, so the directory and its first file are still expected at the end.
  driveA.write("HOST.IDS/HOST.IDS", "");
  const Files before = onDisk();
  // The variable maps drive A to a host directory, where the test can look for the files itself.
  Terminal terminal("env TALMERION_DRIVE_A=" + driveA.path().string() + " talmerion",
                    directory.path(), {.rows = 24});
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.file);
    const auto isThere = [&] { return std::filesystem::exists(driveA.path() / visit.file); };
    ASSERT_TRUE(terminal.shows("ERD diagrams"));
    terminal.type(visit.menuKey);
    ASSERT_TRUE(terminal.shows("Copy or delete? (C/D)"));
    terminal.press({"c", "Enter", "F2", "Enter", "Enter"});
    terminal.press(visit.afterSource);
    // The program runs on its own while keys are sent, so the copy is awaited on the disk before
    // Escape leaves the form.
    ASSERT_TRUE(terminal.eventually(isThere));
    terminal.press({"Escape"});
    ASSERT_TRUE(terminal.shows("Copy or delete? (C/D)"));

    terminal.press({"F2", "a", "Enter"});
    ASSERT_TRUE(terminal.shows(visit.listed));
    terminal.press({"d", "Enter", "F2", "a", "Enter", "Enter"});
    // The ERD visit has no further keys to send here, as its question follows the pick at once.
    if (!visit.afterCopy.empty()) terminal.press(visit.afterCopy);
    ASSERT_TRUE(terminal.shows("are you sure"));
    terminal.press({"y", "Enter", "Escape"});
    ASSERT_TRUE(terminal.shows("Copy or delete? (C/D)"));
    EXPECT_FALSE(isThere());
    terminal.press({"Escape"});
  }
  ASSERT_TRUE(terminal.shows("ERD diagrams"));
  terminal.press({"q"});
  EXPECT_TRUE(terminal.isRestored());
  EXPECT_EQ(onDisk(), before);
  EXPECT_EQ(filesIn(driveA), (Files{{"HOST.IDS/HOST.IDS", ""}}));
}

}  // namespace
}  // namespace talmerion::diagcopy
