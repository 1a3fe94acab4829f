/*
 * Checks process numbers and the copying and deleting of DFD sets, whose pictures are files in a
 * directory named after the set. Scripts of keystrokes run against small sets laid out by
 * startWith(), and the resulting files are compared byte for byte, header lines included. One test
 * also loads a copied set with flowload to show that it gives the same repository content as its
 * source. Fault tests repeat a script while one disk change after another fails, and expect the
 * old set or the new one, never a mixture.
 */
#include "diagcopy/diagcopy_test.h"
#include "diagcopy/process_numbers.h"
#include "flowload/flowload.h"

namespace talmerion::diagcopy {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// The file name holds the process number with one character for each level, where letters go on
// after 9: A is 10 and C is 12. So -1C.DFD is process 1.12, and the top picture, process 0, is
// named after the set and has <> in its header.
const Files PLAN{{"PLAN/PLAN.DFD", "VW picture <>\r\nI top\r\n*\r\n"},
                 {"PLAN/-1.DFD", "VW picture <1>\r\nI one\r\n*\r\n"},
                 {"PLAN/-1C.DFD", "VW picture <1.12>\r\nI twelve\r\n*\r\n"}};
// Process 7 is in this set but not in PLAN, so it shows whether replacing the set also removes
// pictures that the source lacks.
const Files OLD_WORK{
    {"WORK/WORK.DFD", "old top"}, {"WORK/-1.DFD", "old one"}, {"WORK/-7.DFD", "old seven"}};
// The bytes equal those of PLAN because its header lines already have the form that a copy writes,
// and the numbers stay the same.
const Files NEW_WORK{{"WORK/WORK.DFD", PLAN.at("PLAN/PLAN.DFD")},
                     {"WORK/-1.DFD", PLAN.at("PLAN/-1.DFD")},
                     {"WORK/-1C.DFD", PLAN.at("PLAN/-1C.DFD")}};
// Neither entry is a picture, so both must outlast copying and deleting. The second also occupies
// the name ~COPY1, which is why a later test looks for leftovers under ~COPY2.
const Files NOT_PICTURES{{"WORK/notes for later.txt", "mine"}, {"WORK/~COPY1/-9.OLD", "left"}};

using DfdTest = DiagcopyTest;

TEST(ProcessNumbers, HaveUpToSevenLevelsUpTo35) {
  for (const char* good : {"0", "35", "01", "10.0", "1.2.3.4.5.6.7"}) {
    EXPECT_EQ(FD_CHECK_NUMBER(good), 0) << good;
  }
  // 4294967297 is 2 to the power of 32 plus 1. Kept in 32 bits it would wrap round to 1 and pass
  // as a good number. The number with eight levels is one level too deep.
  for (const char* bad :
       {"", "36", "1..2", ".1", "1.", "A", "-1", "1.2.3.4.5.6.7.8", "4294967297"}) {
    EXPECT_EQ(FD_CHECK_NUMBER(bad), -1) << bad;
  }
}

TEST_F(DfdTest, CopiesASetUnderNewHeaderLinesAndLosesNoOtherLine) {
  const std::string longLine = "N " + std::string(400, 'x');
  startWith({{"PLAN/PLAN.DFD", "VW picture <9>\n" + longLine + "\n*"},
             {"PLAN/-1.DFD", "I no header\r\n*\r\n"},
             {"PLAN/-2.DFD", "*\r\n"},
             {"PLAN/-A0.DFD", ""},
             {"PLAN/notes.dfd", "any first line\r\n"},
             {"PLAN/{A}.DFD", ""},
             {"PLAN/READ.ME", "no picture"}});
  // After the copy the source set stays in its field, in capitals, and the target is cleared. The
  // cursor stands behind PLAN: column 21 plus 4 characters is 25.
  copying("DFD", {"plan", Enter, Enter, "a:work", F9, showsAt(4, 21, "PLAN"), hides("WORK"),
                  cursorAt(4, 25)});
  EXPECT_EQ(filesIn(driveA), (Files{{"WORK/WORK.DFD", "VW picture <>\r\n" + longLine + "\r\n*\r\n"},
                                    {"WORK/-1.DFD", "VW picture <1>\r\nI no header\r\n*\r\n"},
                                    {"WORK/-2.DFD", "VW picture <2>\r\n*\r\n"},
                                    {"WORK/-A0.DFD", "VW picture <10.0>\r\n"},
                                    {"WORK/NOTES.DFD", "VW picture <>\r\n"},
                                    {"WORK/{A}.DFD", "VW picture <>\r\n"}}));
}

TEST_F(DfdTest, ReplacesAllPicturesOfASetAndNothingElseOnceTheUserAgrees) {
  startWith(PLAN + OLD_WORK + NOT_PICTURES);
  // N must lead back to the target field without touching the disk, which is checked in the middle
  // of the script, before F9 and Y carry out the copy.
  copying("DFD", {"PLAN", Enter, Enter, "WORK", F9, shows("Overwrite existing DFD set? (Y/N)"), "N",
                  Enter, cursorAt(6, 25),
                  check([&](auto&) { EXPECT_EQ(onDisk(), PLAN + OLD_WORK + NOT_PICTURES); }), F9,
                  "Y", Enter});
  EXPECT_EQ(onDisk(), PLAN + NEW_WORK + NOT_PICTURES);
}

TEST_F(DfdTest, CopiesPicturesWhoseNamesHoldAnyCharacterThatDosAllows) {
  // These names are not process numbers, so their copies get the header <>. WORK already has
  // {X}.DFD but not A`B.DFD, which covers both replacing and adding.
  const Files odd{{"PLAN/{X}.DFD", "I braces\r\n"}, {"PLAN/A`B.DFD", "I grave\r\n"}};
  startWith(PLAN + odd + Files{{"WORK/WORK.DFD", "old top"}, {"WORK/{X}.DFD", "old braces"}});
  copying("DFD", {"PLAN", Enter, Enter, "WORK", F9, "Y", Enter});
  EXPECT_EQ(onDisk(), (PLAN + odd + NEW_WORK +
                       Files{{"WORK/{X}.DFD", "VW picture <>\r\nI braces\r\n"},
                             {"WORK/A`B.DFD", "VW picture <>\r\nI grave\r\n"}}));
}

TEST_F(DfdTest, ACopiedSetLoadsJustAsItsSourceDoes) {
  // Each load goes into the repository of a separate project under the same name, LOADED. The two
  // exports can then be compared whole, although the picture sets have different names.
  const auto load = [](TestProject& project, const char* pictures) {
    project.play(flowload::TRANSACTION, "S: TX - 1 [0000:0500]",
                 {"L", Enter, Clear, "LOADED", Enter, pictures, Enter, "C", Enter, "L", F9});
    return project.exported();
  };
  TestProject untouched;
  untouched.useSample();
  useSample();
  copying("DFD", {"BOOKSHOP", Enter, Enter, "FAULTY", F9, "Y", Enter});

  const std::string loaded = load(*this, "FAULTY");
  // Without this check, two loads that both failed could export the same text and pass the
  // comparison.
  EXPECT_THAT(loaded, testing::HasSubstr("LOADED"));
  EXPECT_EQ(loaded, load(untouched, "BOOKSHOP"));
}

TEST_F(DfdTest, CopiesSinglePictures) {
  startWith(PLAN + OLD_WORK);
  // The source and the target set stay filled in between copies, so each further stage types only
  // a new process number. The last stage enters 0 before it goes up to change the set to NEW,
  // since a new set can begin only with its top picture.
  copying("DFD",
          inTurn({
              {"PLAN", Enter, "1.12", Enter, "WORK", Enter, "3", Enter, cursorAt(6, 57)},
              {"7", Enter, shows("Overwrite existing process? (Y/N)"), shows("Y Yes"), "Y", Enter},
              {shows("F9 Copy"), "1", Enter, "N", Enter, showsAt(6, 57, "1")},
              {Clear, "0", Up, Clear, "NEW", F9},
          }));
  // All three copies carry the lines of 1.12 under the header of their target: <3>, <7> and, for
  // process 0, <>. WORK/-1.DFD stays "old one" because that question was answered N.
  EXPECT_EQ(onDisk(), (PLAN + OLD_WORK +
                       Files{{"WORK/-3.DFD", "VW picture <3>\r\nI twelve\r\n*\r\n"},
                             {"WORK/-7.DFD", "VW picture <7>\r\nI twelve\r\n*\r\n"},
                             {"NEW/NEW.DFD", "VW picture <>\r\nI twelve\r\n*\r\n"}}));
}

TEST_F(DfdTest, RefusesCopiesThatCannotBeMade) {
  const Files start =
      PLAN + Files{{"PLAN/RIVAL.DFD", "r"}, {"TAKEN", "a file"}, {"BARE/-1.DFD", ""}};
  startWith(start);
  // BARE has no BARE.DFD, so it is neither a source nor a usable target. Copying PLAN to RIVAL
  // would turn the top picture into RIVAL.DFD, a name that another picture of PLAN already has. In
  // the last row D:PLAN is the same directory as PLAN and 01 is the same process as 1, so source
  // and target are one file.
  const std::pair<Script, Msg> cases[] = {
      {{Enter}, Msg::FieldMandatory},
      {{"BARE", Enter}, Msg::NoSuchDfdSet},
      {{"PLAN", Enter, "36", Enter}, Msg::NotAProcessNumber},
      {{"PLAN", Enter, "2", Enter}, Msg::NoSuchPicture},
      {{"PLAN", F9}, Msg::FieldMandatory},
      {{"PLAN", Enter, Enter, "TAKEN", Enter}, Msg::SetNameUnusable},
      {{"PLAN", Enter, Enter, "BARE", Enter}, Msg::SetNameUnusable},
      {{"PLAN", Enter, Enter, "NINECHARS", Enter}, Msg::SetNameUnusable},
      {{"PLAN", Enter, Enter, "B:NEW", Enter}, Msg::SetNameUnusable},
      {{"PLAN", Enter, Enter, "NEW", Enter, "1", Enter}, Msg::WholeSetTakesNoProcess},
      {{"PLAN", Enter, Enter, "RIVAL", F9}, Msg::OwnDiagramNameTaken},
      {{"PLAN", Enter, "1", Enter, "NEW", Enter, "1", Enter}, Msg::NewSetNeedsTopPicture},
      {{"PLAN", Enter, "1", Enter, "PLAN", F9}, Msg::FieldMandatory},
      {{"PLAN", Enter, "1", Enter, "PLAN", Enter, "1.", Enter}, Msg::NotAProcessNumber},
      {{"PLAN", Enter, "1", Enter, "D:PLAN", Enter, "01", Enter}, Msg::CopyOntoItself},
  };
  for (const auto& [keys, error] : cases) expectRefusal("DFD", "C", keys, error);
  // A whole DFD set may be copied onto itself, unlike a single picture. The user is asked as for
  // any existing set, and the files come out unchanged because their headers already fit.
  copying("DFD", {"PLAN", Enter, Enter, "D:PLAN", F9, "Y", Enter});
  EXPECT_EQ(onDisk(), start);
}

TEST_F(DfdTest, AWriteProtectedPictureProtectsItsSet) {
  startWith(PLAN + OLD_WORK);
  // The protected picture is one that the copy would only remove, not write. On a POSIX host a
  // file's own mode does not prevent its removal, so the refusal has to come from the program's
  // side.
  std::filesystem::permissions(directory.path() / "WORK/-7.DFD",
                               std::filesystem::perms::owner_read);
  expectRefusal("DFD", "C", {"PLAN", Enter, Enter, "WORK", F9, "Y", Enter}, Msg::CopyFailed);
  EXPECT_EQ(onDisk(), PLAN + OLD_WORK);
}

TEST_F(DfdTest, ASetIsReplacedWhollyOrNotAtAllWhereverTheDiskFails) {
  const Files start = PLAN + OLD_WORK + NOT_PICTURES;
  failEachChange("DFD", start, {"C", Enter, "PLAN", Enter, Enter, "WORK", F9, "Y", Enter},
                 "Not copied", [&](bool reported) {
                   Files found = onDisk();
                   // What could not be tidied away after a sound copy.
                   if (!reported) {
                     std::erase_if(
                         found, [](auto& file) { return file.first.starts_with("WORK/~COPY2"); });
                   }
                   // The message decides which state is right: if it was shown, the old set must
                   // be complete, and if not, the new one must be. A fault after the new set is in
                   // place is not reported and may only leave files under ~COPY2.
                   EXPECT_EQ(found, reported ? start : PLAN + NEW_WORK + NOT_PICTURES);
                 });
}

TEST_F(DfdTest, AFailedCopyLeavesNoNewSetAndKeepsAnOldPicture) {
  failEachChange("DFD", PLAN, {"C", Enter, "PLAN", Enter, Enter, "WORK", Enter, Enter},
                 "Not copied", [&](bool reported) {
                   if (reported) {
                     EXPECT_EQ(onDisk(), PLAN);
                   } else {
                     // A superset is enough here, because a copy that succeeded may still leave
                     // extra files behind when its tidying up fails.
                     EXPECT_THAT(onDisk(), IsSupersetOf(PLAN + NEW_WORK));
                   }
                 });
  // failEachChange() arms the fault just before the last key, so each script has to end with the
  // key that starts the copy: Enter on process 0 here, and the Enter after Y in the other.
  const Script intoNewSet{"C", Enter, "PLAN", Enter, "1", Enter, "NEW", Enter, "0", Enter};
  const Script overwriting{"C",    Enter, "PLAN", Enter, "1", Enter,
                           "WORK", Enter, "7",    Enter, "Y", Enter};
  for (const Script& script : {intoNewSet, overwriting}) {
    failEachChange("DFD", PLAN + OLD_WORK, script, "Not copied", [&](bool reported) {
      EXPECT_TRUE(reported);
      // For a single picture every fault must be reported and undone. Even an empty NEW directory
      // would show up as "NEW/" and fail the comparison.
      EXPECT_EQ(onDisk(), PLAN + OLD_WORK);
    });
  }
}

TEST_F(DfdTest, SaysWhenTheDriveIsTooFull) {
  startWith(PLAN + OLD_WORK);
  // Only the reported free space is small, so the host can still write. The refusal therefore
  // rests on the program's own reckoning, and the old set must still be whole although the user
  // agreed to overwrite it.
  files.reportFreeClusters(1);
  expectRefusal("DFD", "C", {"PLAN", Enter, Enter, "WORK", F9, "Y", Enter}, Msg::NoRoomForCopy);
  EXPECT_EQ(onDisk(), PLAN + OLD_WORK);
}

TEST_F(DfdTest, DeletesAPictureOrAWholeSet) {
  startWith(PLAN);
  // Process 0 is refused, as the top picture goes only with its set. After 1 is deleted, Enter in
  // the empty number field asks about the whole set. The answer N leaves two of the three files.
  deleting("DFD",
           inTurn({
               {"PLAN", Enter, "0", Enter, shows(Msg::TopPictureStaysWithSet), Enter, Backspace},
               {"1", Enter, shows("Delete 1, are you sure?"), "Y", Enter, cursorAt(4, 55)},
               {Enter, shows("Delete PLAN, are you sure?"), "N", Enter, cursorAt(4, 22)},
               {check([&](auto&) { EXPECT_EQ(onDisk().size(), 2U); })},
               {F9, "Y", Enter, hides("PLAN")},
           }));
  EXPECT_THAT(onDisk(), IsEmpty());
}

TEST_F(DfdTest, DeletesNothingButPicturesAndTheTopPictureLast) {
  startWith(OLD_WORK + NOT_PICTURES + Files{{"WORK/ZED.DFD", "protected"}});
  const auto zed = directory.path() / "WORK/ZED.DFD";
  std::filesystem::permissions(zed, std::filesystem::perms::owner_read);
  // WORK is accepted as a set again after this failure, which it would not be without WORK.DFD.
  // That shows that the top picture had not yet been deleted when ZED.DFD stopped the run.
  expectRefusal("DFD", "D", {"WORK", F9, "Y", Enter}, Msg::DeleteFailed);
  std::filesystem::permissions(zed, std::filesystem::perms::owner_all);
  // Now all pictures go, but the directory still holds files that are not pictures and so cannot
  // be removed. Hence the same message appears again.
  expectRefusal("DFD", "D", {"WORK", F9, "Y", Enter}, Msg::DeleteFailed);
  EXPECT_EQ(onDisk(), NOT_PICTURES);
}

}  // namespace
}  // namespace talmerion::diagcopy
