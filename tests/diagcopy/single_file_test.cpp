/*
 * Drives the screens that copy and delete a single diagram file, and compares whole disk contents
 * afterwards. The fixture puts the same two files on the disk before each test, so a disk equal to
 * START means that nothing changed.
 */
#include "diagcopy/diagcopy_test.h"

namespace talmerion::diagcopy {
namespace {

// The length is given because a plain literal would end at the zero byte: 4 + 1 + 5 + 1 bytes make
// 11.
const std::string BYTES("any\n\0bytes\x1A", 11);
const Files START{{"PLAN.ERD", BYTES}, {"OLD.ERD", "old"}};

class SingleFileTest : public DiagcopyTest {
 protected:
  SingleFileTest() { startWith(START); }
};

TEST_F(SingleFileTest, CopiesOneSourceAgainAndAgain) {
  // The check in mid-script sees that N left OLD.ERD alone, before the same question comes again
  // and gets a Y.
  copying("ERD", {"PLAN", Enter, "A:PLAN", Enter, cursorAt(6, 33), "OLD", Enter,
                  shows("Overwrite existing diagram? (Y/N)"), "N", Enter,
                  check([&](auto&) { EXPECT_EQ(onDisk(), START); }), Enter, "Y", Enter});
  EXPECT_EQ(onDisk(), (START + Files{{"OLD.ERD", BYTES}}));
  EXPECT_EQ(filesIn(driveA), (Files{{"PLAN.ERD", BYTES}}));
}

TEST_F(SingleFileTest, RefusesWhatCannotBeDone) {
  expectRefusal("ERD", "C", {"NONE", Enter}, Msg::NoSuchDiagramFile);
  expectRefusal("ERD", "C", {"PLAN", Enter, "B:NEW", Enter}, Msg::DiagramNameUnusable);
  // NINECHARS is one character longer than a DOS file name may be.
  expectRefusal("ERD", "C", {"PLAN", Enter, "NINECHARS", Enter}, Msg::DiagramNameUnusable);
  expectRefusal("ERD", "C", {"PLAN", Enter, "D:PLAN", Enter}, Msg::CopyOntoItself);
  expectRefusal("ERD", "D", {"B:PLAN", Enter}, Msg::NoSuchDiagramFile);
  EXPECT_EQ(onDisk(), START);
}

TEST_F(SingleFileTest, AFailureLosesNothing) {
  const auto unchanged = [&](bool reported) {
    EXPECT_TRUE(reported);
    EXPECT_EQ(onDisk(), START);
  };
  failEachChange("ERD", START, {"C", Enter, "PLAN", Enter, "OLD", Enter, "Y", Enter}, "Not copied",
                 unchanged);
  failEachChange("ERD", START, {"D", Enter, "OLD", Enter, "Y", Enter}, "Not all was deleted",
                 unchanged);
}

TEST_F(SingleFileTest, DeletesOnceTheUserAgrees) {
  // Esc at the question goes back to the form with the name still filled in, so the next Enter
  // asks again.
  deleting("ERD", {"C:OLD", Enter, shows("Delete C:OLD, are you sure? (Y/N)"), Esc,
                   showsAt(4, 34, "C:OLD"), Enter, "Y", Enter, hides("OLD")});
  EXPECT_EQ(onDisk(), (Files{{"PLAN.ERD", BYTES}}));
}

}  // namespace
}  // namespace talmerion::diagcopy
