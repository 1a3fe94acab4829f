/*
 * Tries out the dialogue around copying and deleting: the type given at the start, help pages,
 * movement between fields, and browsing for drives, sets and diagrams. Nearly all of it is checked
 * on the screen, by text and cursor position, while scripts of keys are played. The fixture loads
 * the sample project for each test, and tests add sets on drive A or faults of the disk where they
 * need them.
 */
#include "diagcopy/diagcopy_test.h"

namespace talmerion::diagcopy {
namespace {

class DialogueTest : public DiagcopyTest {
 protected:
  DialogueTest() { useSample(); }
};

TEST_F(DialogueTest, StopsUnderItsOwnBannerForAnUnknownType) {
  // The type must match in full: DF is too short, DFDX is too long, and question marks do not act
  // as wildcards. In each case the program stops before it shows the menu.
  for (const char* tail : {"S:", "S: DF", "S: DFDX", "S: XYZ", "S: D?D", "S: ???"}) {
    EXPECT_THAT(runToStop(tail, {shows("B00  QUILL-BOX FATAL ERROR"),
                                 shows("INVALID DIAGRAM TYPE PASSED."), Enter}),
                testing::HasSubstr("? Error: Quill-Box error\n  Error Code 5999"));
  }
}

// Typed at the console in lower case, DFD is still the type whose sets are directories.
TEST_F(DialogueTest, TakesATypeInEitherCase) {
  run("S: dfd", {showsAt(2, 45, "DFD"), "c", Enter, shows("Copy a DFD set"), Esc, Esc});
}

TEST_F(DialogueTest, NeedsNoRepository) {
  // The delete screen still opens with this file in place of the repository, so the dialogue
  // cannot depend on reading it.
  directory.write("repository.db", "not a database");
  deleting("dfd", {shows("Delete a DFD set")});
}

TEST_F(DialogueTest, EveryScreenHasItsHelpPage) {
  for (const char* type : {"DFD", "TDS", "ERD"}) {
    run(std::string("S: ") + type,
        inTurn({
            {showsAt(2, 45, type), F1, shows("Help: copying and"), Esc},
            {"c", Enter, "X", F1, shows("Help: copying a"), Esc, "y", shows("XY"), Esc},
            {"d", Enter, F1, shows("Help: deleting"), Esc, shows(type), Esc, Esc},
        }));
  }
}

TEST_F(DialogueTest, GoesBackWithoutCheckingAndAcceptsUpToTheFirstBadField) {
  // Up in the first field stays there. ShiftTab leaves the bad number without a message and lands
  // behind BOOKSHOP, at column 21 plus 8, which is 29. Only F9 checks the number, and the cursor
  // then goes to that field.
  copying("DFD", {Up, cursorAt(4, 21), "BOOKSHOP", Down, "9x9", ShiftTab, cursorAt(4, 29),  //
                  F9, shows(Msg::NotAProcessNumber), Enter, cursorAt(4, 59)});
}

TEST_F(DialogueTest, BrowsesFromTheMenu) {
  // TDS diagrams belong to IDS sets, so this set is listed when the TDS screen browses drive A. In
  // the script a refused drive leaves the question open, so the next letter is typed without
  // another F2.
  driveA.write("AWAY.IDS/AWAY.IDS", "");
  run("S: TDS", inTurn({
                    {F2, shows("List which drive"), Esc, hides("List which"), shows("F2 Browse")},
                    {F2, "Q", Enter, shows(Msg::NoSuchDrive), Enter},
                    {"B", Enter, shows(Msg::DriveBNotReady), Enter},
                    {"A", Enter, shows("AWAY"), Down, Enter, shows("F2 Browse")},
                    {F2, showsAt(20, 19, "C"), Enter, shows("SHOP"), hides("AWAY"), "d"},
                    {showsAt(4, 47, "D"), Enter, shows("Delete an application set"), Esc},
                    {Enter, shows(Msg::FieldMandatory), Enter},
                    {F2, Enter, "C", shows("Copy an application set"), Esc},
                    {F2, Enter, Esc},
                }));
}

// B has no directory; A has one, but the disk under it fails, or answers for its space and then
// refuses to list it.
TEST_F(DialogueTest, SaysThatADriveIsNotReadyWhateverKeepsItsDirectoryFromBeingRead) {
  const auto disk = [&](const std::function<void()>& change) {
    // The step holds its own copy of the function, because it runs while the script is played,
    // after this lambda has returned.
    return check([change](auto&) { change(); });
  };
  run("S: ERD", inTurn({
                    {F2, "B", Enter, shows(Msg::DriveBNotReady), Enter},
                    {disk([&] { files.failSpace(DOS_GENERAL_FAILURE); }), "A", Enter,
                     shows(Msg::DriveANotReady), Enter},
                    {disk([&] {
                       // The fault of the space query is lifted first, so that this time the
                       // listing is what fails. The letter A is still in the field, so Enter alone
                       // tries the drive again.
                       files.mend();
                       files.failListing(DOS_ACCESS_DENIED);
                     }),
                     Enter, shows(Msg::DriveANotReady), Enter},
                    {disk([&] { files.mend(); }), Enter, Enter, shows("F2 Browse"), Esc},
                }));
}

TEST_F(DialogueTest, PicksSetsAndTheirDiagramsOnAnyDrive) {
  driveA.write("AWAY/AWAY.DFD", "");
  driveA.write("AWAY/-3.DFD", "");
  // A set picked on C is entered without a drive letter, while one from another drive gets it in
  // front, as in A:AWAY. In the list of pictures, typing a number goes to its entry.
  copying("DFD", {F2, Enter, Enter, showsAt(4, 21, "BOOKSHOP"),     //
                  F2, "1.2", Enter, showsAt(4, 57, "1.2"),          //
                  F2, "A", Enter, Enter, showsAt(6, 21, "A:AWAY"),  //
                  F2, "3", Enter, shows("Overwrite existing process?"), "Y", Enter});
  EXPECT_THAT(driveA.read("AWAY/-3.DFD"), testing::StartsWith("VW picture <3>\r\n"));

  // Esc closes the list without choosing, so the diagram has to be picked anew. For ERD no diagram
  // is asked for, and picking the set leads straight to the question.
  deleting("TDS", {F2, Enter, Enter, F2, Esc, hides("RETURN"), F2, Down, Enter,
                   shows("Delete diagram: RETURN.TDS"), Esc});
  deleting("ERD", {F2, Enter, Enter, shows("Delete ORDERS,"), Esc});
  copying("AAD", {F2, Enter, Enter, F2, "T", Enter, showsAt(4, 57, "TILL"),  //
                  "Q:NEW", Enter, shows(Msg::SetNameUnusable), Enter});
}

// A number of more than 17 characters cannot be given, so it is not offered.
TEST_F(DialogueTest, OffersOnlyPicturesWhoseNumberCanBeGiven) {
  // With one character for each level, -AAAAAA is six times 10 with five dots, which makes exactly
  // 17 characters and is still offered. -AAAAAAA would need 14 digits and six dots, 20 in all.
  const Files kept{{"DEEP/DEEP.DFD", ""}, {"DEEP/-AAAAA1.DFD", ""}, {"DEEP/-AAAAAAA.DFD", ""}};
  startWith(kept + Files{{"DEEP/-AAAAAA.DFD", ""}});
  // The hidden text ends in a dot, so it would match only the number with seven levels. The number
  // field starts at column 55, so 17 characters fill it up to column 71. Blanks at 70 and 71 show
  // that it was cleared to its end.
  deleting("DFD",
           inTurn({
               {"DEEP", Enter, F2, End, shows("10.10.10.10.10.10"), hides("10.10.10.10.10.10.")},
               {Enter, shows("Delete 10.10.10.10.10.10,"), "Y", Enter},
               {showsAt(4, 70, "  ")},
           }));
  EXPECT_EQ(onDisk(), kept);
}

}  // namespace
}  // namespace talmerion::diagcopy
