/*
 * Plays keystroke scripts on the copy and delete screens for the IDS, AAD and TDS types, then
 * compares the files on drives C and A with the expected ones. Most tests lay out drive C with
 * startWith(), drive the program through copying(), deleting() or expectRefusal(), and read the
 * result back with onDisk(). File maps are joined with +, where the right side wins, so the order
 * of the operands matters. Tests of disk faults arm them through the fixture's files member, at a
 * chosen point in the script where the timing counts.
 */
#include <sys/stat.h>

#include "diagcopy/diagcopy_test.h"

namespace talmerion::diagcopy {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

const Files PLAN{{"PLAN.IDS/PLAN.IDS", "own"},
                 {"PLAN.IDS/EARLY.IDS", "early"},
                 {"PLAN.IDS/STOCK.IDS", "stock"},
                 {"PLAN.IDS/ORDER.TDS", "order"}};
// What PLAN becomes when it is copied whole to WORK: the diagram named after the set takes the new
// name, PLAN.IDS to WORK.IDS, while the others keep theirs.
const Files WORK{{"WORK.IDS/WORK.IDS", "own"},
                 {"WORK.IDS/EARLY.IDS", "early"},
                 {"WORK.IDS/STOCK.IDS", "stock"},
                 {"WORK.IDS/ORDER.TDS", "order"}};
const Files LONE{{"LONE.IDS/LONE.IDS", "lone"}};
const Files APPS{{"APPS.AAD/APPS.AAD", "apps"}, {"APPS.AAD/TILL.AAD", "till"}};

using ApplicationSetTest = DiagcopyTest;

TEST_F(ApplicationSetTest, CopiesAWholeSetWithItsTdsDiagramsIfItHasAny) {
  // STRAY.TDS lies in an AAD set. It is absent from the files expected on drive A, because TDS
  // diagrams go along only with an IDS set.
  const Files start = PLAN + LONE + APPS + Files{{"APPS.AAD/STRAY.TDS", ""}};
  startWith(start);
  copying("IDS", {showsAt(6, 47, "IDS Name:"), "PLAN", Enter, Enter, "WORK", F9, hides("PLAN"),
                  cursorAt(4, 21), "LONE", Enter, Enter, "A:LONE", F9});
  copying("AAD", {showsAt(4, 47, "AAD Name:"), "APPS", Enter, Enter, "A:MORE", F9});
  EXPECT_EQ(onDisk(), start + WORK);
  EXPECT_EQ(filesIn(driveA),
            (LONE + Files{{"MORE.AAD/MORE.AAD", "apps"}, {"MORE.AAD/TILL.AAD", "till"}}));
}

TEST_F(ApplicationSetTest, AsksAboutEachDiagramThatItWouldOverwrite) {
  // STOCK.IDS is not yet in WORK, so it is copied without a question, and EXTRA.IDS has no
  // counterpart in PLAN, so it is left alone. The first run therefore asks three times. By the
  // second run all four names exist, which makes four questions, each answered N.
  const Files kept{{"WORK.IDS/EARLY.IDS", "mine"}, {"WORK.IDS/EXTRA.IDS", "extra"}};
  startWith(PLAN + kept + Files{{"WORK.IDS/WORK.IDS", "old"}, {"WORK.IDS/ORDER.TDS", "old"}});
  copying("IDS",
          inTurn({
              {"PLAN", Enter, Enter, "WORK", F9},
              {shows("Overwrite picture within destination set: EARLY.IDS, (Y/N) ?"), "N", Enter},
              {shows("set: WORK.IDS,"), "Y", Enter, shows("set: ORDER.TDS,"), "Y", Enter},
              {"PLAN", Enter, Enter, "WORK", F9, "N", Enter, "N", Enter, "N", Enter, "N", Enter},
          }));
  // As kept stands on the right, its EARLY.IDS with "mine" replaces the "early" of WORK. That is
  // the diagram for which the answer was N both times.
  EXPECT_EQ(onDisk(), PLAN + WORK + kept);
}

TEST_F(ApplicationSetTest, CopiesSingleDiagrams) {
  startWith(PLAN + LONE);
  // A single diagram may start a new set only under the set's own name, hence NEW in A:NEW. Within
  // the existing set PLAN, the copy can be called SPARE.
  copying("IDS", {"PLAN", Enter, "STOCK", Enter, "A:NEW", Enter, "NEW", Enter,  //
                  "PLAN", Enter, "PLAN", Enter, "PLAN", Enter, "SPARE", Enter});
  // A TDS diagram lives in the directory of an IDS set, so ORDER.TDS of PLAN arrives as
  // LONE.IDS/SALE.TDS.
  copying("TDS", {"PLAN", Enter, "ORDER", Enter, "LONE", Enter, "SALE", Enter});
  EXPECT_EQ(filesIn(driveA), (Files{{"NEW.IDS/NEW.IDS", "stock"}}));
  EXPECT_EQ(onDisk(),
            (PLAN + LONE + Files{{"PLAN.IDS/SPARE.IDS", "own"}, {"LONE.IDS/SALE.TDS", "order"}}));
}

TEST_F(ApplicationSetTest, RefusesWhatCannotBeDone) {
  const Files start = PLAN + LONE + APPS + Files{{"BARE.IDS/X.IDS", ""}, {"FILE.AAD", ""}};
  startWith(start);
  // Each row holds the type, the screen, the keys and the expected message. BARE.IDS lacks a
  // BARE.IDS of its own and FILE.AAD is a plain file, so neither counts as a set, nor can either
  // be the name of a new one. D:PLAN is the same directory as C:PLAN, which makes that copy one
  // onto itself. A whole copy of PLAN to STOCK would need the name STOCK.IDS twice: for the
  // renamed own diagram and for the STOCK.IDS already in PLAN.
  const std::tuple<const char*, const char*, Script, Msg> cases[] = {
      {"IDS", "C", {"BARE", Enter}, Msg::NoSuchIdsSet},
      {"AAD", "C", {"FILE", Enter}, Msg::NoSuchAadSet},
      {"TDS", "C", {"LONE", Enter}, Msg::NoTdsDiagramsInSet},
      {"TDS", "C", {"PLAN", Enter, Enter}, Msg::FieldMandatory},
      {"IDS", "C", {"PLAN", Enter, "ORDER", Enter}, Msg::NoSuchDiagramInSet},
      {"TDS", "C", {"PLAN", Enter, "ORDER", Enter, "NEW", Enter}, Msg::NoSuchIdsSet},
      {"TDS", "C", {"PLAN", Enter, "ORDER", Enter, "LONE", F9}, Msg::FieldMandatory},
      {"AAD", "C", {"APPS", Enter, Enter, "NINECHARS", Enter}, Msg::SetNameUnusable},
      {"IDS", "C", {"PLAN", Enter, Enter, "BARE", Enter}, Msg::SetNameUnusable},
      {"AAD", "C", {"APPS", Enter, Enter, "FILE", Enter}, Msg::SetNameUnusable},
      {"IDS", "C", {"PLAN", Enter, Enter, "D:PLAN", F9}, Msg::CopyOntoItself},
      {"AAD", "C", {"APPS", Tab, "TILL", Tab, "C:APPS", Tab, "TILL", F9}, Msg::CopyOntoItself},
      {"IDS", "C", {"PLAN", Enter, Enter, "NEW", Enter, "NEW", Enter}, Msg::FieldMandatory},
      {"IDS", "C", {"PLAN", Tab, "PLAN", Tab, "NEW", Tab, "PLAN", F9}, Msg::NewSetNeedsOwnDiagram},
      {"IDS", "C", {"PLAN", Enter, Enter, "STOCK", F9}, Msg::OwnDiagramNameTaken},
      {"AAD", "C", {"APPS", Enter, Enter, "C:TILL", F9}, Msg::OwnDiagramNameTaken},
      {"AAD", "C", {"APPS", Enter, Enter, "Q:NEW", F9}, Msg::SetNameUnusable},
      {"TDS", "D", {"PLAN", F9}, Msg::FieldMandatory},
      {"IDS", "D", {"C:PLAN", Enter, "PLAN", Enter}, Msg::OwnDiagramStaysWithSet},
      {"AAD", "D", {"APPS", Enter, "APPS", Enter}, Msg::OwnDiagramStaysWithSet},
  };
  for (const auto& [type, choice, keys, error] : cases) expectRefusal(type, choice, keys, error);
  // One comparison after the loop covers all rows, since a refusal must not change anything on the
  // disk.
  EXPECT_EQ(onDisk(), start);
}

TEST_F(ApplicationSetTest, RefusesANewSetWhoseNameALinkOrAFifoHas) {
  startWith(PLAN + APPS);
  const auto path = [&](const char* name) { return (directory.path() / name).string(); };
  // The two links differ on purpose: LINK.IDS leads to a real set, while LINK.AAD leads nowhere. A
  // test for existence that follows links would find the first and overlook the second, yet both
  // names must be refused.
  std::filesystem::create_symlink(path("PLAN.IDS"), path("LINK.IDS"));
  std::filesystem::create_symlink(path("NOWHERE"), path("LINK.AAD"));
  ASSERT_EQ(::mkfifo(path("FIFO.IDS").c_str(), 0600), 0);
  // DFD sets are directories without an extension, so this type needs a FIFO with a bare name
  // beside FIFO.IDS. An ordinary open of a FIFO waits for its other end, so the name has to be
  // refused before anything is opened.
  ASSERT_EQ(::mkfifo(path("FIFO").c_str(), 0600), 0);
  const std::tuple<const char*, Script> cases[] = {
      {"IDS", {"PLAN", Enter, Enter, "LINK", Enter}},
      {"IDS", {"PLAN", Enter, Enter, "FIFO", Enter}},
      {"AAD", {"APPS", Enter, Enter, "LINK", Enter}},
      {"DFD", {"BOOKSHOP", Enter, Enter, "FIFO", Enter}},
  };
  directory.write("BOOKSHOP/BOOKSHOP.DFD", "");
  for (const auto& [type, keys] : cases) expectRefusal(type, "C", keys, Msg::SetNameUnusable);
  for (const char* name : {"LINK.IDS", "LINK.AAD", "FIFO.IDS", "FIFO"}) {
    // is_symlink looks at the link itself, so LINK.AAD passes although its target does not exist.
    EXPECT_TRUE(std::filesystem::is_symlink(path(name)) || std::filesystem::is_fifo(path(name)))
        << name;
  }
}

TEST_F(ApplicationSetTest, StopsWhenTheDirectoryOfANewSetCannotBeMade) {
  startWith(APPS);
  // The fault is armed between typing the name and F9, so the first change to fail is one that F9
  // causes. Here that is the making of the directory, which ends the program instead of returning
  // to the screen.
  EXPECT_THAT(runToStop("S: AAD", {"C", Enter, "APPS", Enter, Enter, "NEW",
                                   check([&](const Display&) { files.failChange(1); }), F9,
                                   shows("Failed to create application directory."), Enter}),
              testing::HasSubstr("Error Code 5002"));
}

TEST_F(ApplicationSetTest, AFailedCopyLeavesASoundSetOrNone) {
  failEachChange("IDS", PLAN, {"C", Enter, "PLAN", Enter, Enter, "WORK", F9}, "Copy stopped",
                 [&](bool reported) {
                   const Files found = onDisk();
                   // Map entries are compared with their bytes, so a half-written diagram fails
                   // this check. So does an empty WORK.IDS directory, which would be listed as
                   // "WORK.IDS/".
                   EXPECT_THAT(PLAN + WORK, IsSupersetOf(found));
                   // Either nothing of the new set remains, or the error was shown and the set has
                   // its own diagram, without which it would not count as a set.
                   EXPECT_TRUE(found == PLAN || (reported && found.contains("WORK.IDS/WORK.IDS")));
                 });
}

TEST_F(ApplicationSetTest, AFailedCopyKeepsTheOldDiagramAndGoesNoFurther) {
  const Files start = PLAN + Files{{"WORK.IDS/WORK.IDS", "old"}, {"WORK.IDS/EARLY.IDS", "old"}};
  startWith(start);
  // There is room for 4 bytes, and EARLY.IDS, the first to be copied, needs 5. The "own" of
  // PLAN.IDS has only 3 and would fit, so an unchanged WORK.IDS shows that the copying stopped at
  // the first failure.
  files.leaveRoomFor(std::string("order").size() - 1);
  copying("IDS", {"PLAN", Enter, Enter, "WORK", F9, "Y", Enter, shows(Msg::SetCopyFailed),
                  check([&](auto&) { files.mend(); }), Enter});
  EXPECT_EQ(onDisk(), start);
}

TEST_F(ApplicationSetTest, DeletesADiagramOrAWholeSetWithAllItsFiles) {
  startWith(PLAN + APPS + Files{{"PLAN.IDS/PLAN.TDS", ""}, {"PLAN.IDS/NOTES", ""}});
  // PLAN.TDS can be deleted by itself although it bears the set's name. Only the diagram of the
  // set's own type, here PLAN.IDS, has to stay with the set.
  deleting("TDS", {showsAt(4, 45, "TDS Name:"), "PLAN", Enter, "PLAN", Enter,
                   shows("Delete diagram: PLAN.TDS, are you sure (Y/N) ?"), "Y", Enter});
  deleting("AAD", {"APPS", F9, shows("Delete application set: APPS, are you sure (Y/N) ?"), "N",
                   Enter, hides("APPS")});
  EXPECT_EQ(onDisk(), (PLAN + APPS + Files{{"PLAN.IDS/NOTES", ""}}));
  deleting("IDS", {"PLAN", F9, "Y", Enter});
  deleting("AAD", {"APPS", F9, "Y", Enter});
  // An empty directory would still be listed, so this also proves that both set directories are
  // gone, along with NOTES, which is no diagram.
  EXPECT_THAT(onDisk(), IsEmpty());
}

TEST_F(ApplicationSetTest, AFailedDeleteLeavesDiagramsOnlyInASet) {
  failEachChange(
      "IDS", PLAN, {"D", Enter, "PLAN", F9, "Y", Enter}, "Not all was deleted", [&](bool reported) {
        EXPECT_TRUE(reported);
        // The own diagram has to be the last to go. Whichever change fails, it is either still
        // there or the directory is already empty, which filesIn() lists as "PLAN.IDS/".
        EXPECT_TRUE(onDisk().contains("PLAN.IDS/PLAN.IDS") || onDisk().contains("PLAN.IDS/"));
      });
}

}  // namespace
}  // namespace talmerion::diagcopy
