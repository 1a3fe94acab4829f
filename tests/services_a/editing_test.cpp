/*
 * Drives the line editor, the error line and the name rules with scripted keys. A script is queued
 * before the call that reads it, and its checking steps run between the keys, while the field or
 * message is still open. Results and bells are checked once the call has returned. An expected
 * error takes an Enter of its own before editing goes on.
 */
#include "fixture/earlier_test.h"

namespace talmerion::earlier {
namespace {

using namespace Key;

Step cursorIs(int column, CursorLook look) {
  return check([=](const Display& display) {
    EXPECT_EQ(display.cursorColumn, column);
    EXPECT_EQ(display.cursor, look);
  });
}

class EditingTest : public LibraryTest {
 protected:
  // The field is five characters wide. Ending keys and accepted characters are separate sets, so a
  // test can change either one alone.
  std::string edit(std::string_view text, Script script, BYTE_SET terminators = {Enter, Esc},
                   BYTE_SET data = UPPER_CASE_LETTERS | BYTE_SET{' '}) {
    console.play(std::move(script));
    return library.editor.ED_EDIT_LINE({STATUS_ROW, 0, 5}, text, 0, data, terminators, 7).value;
  }
};

TEST_F(EditingTest, TypesCapitalsOverTheTextOrInsertsThemWhileThereIsRoom) {
  EXPECT_EQ(edit("", {" ab ", Enter}), "AB");
  EXPECT_EQ(display().cursor, CursorLook::Hidden);
  // The text is cut to TOOLO and x types over its last letter; Esc gives back the cut text without
  // the x.
  EXPECT_EQ(edit("TOOLONG", {"x", showsAt(23, 0, "TOOLX"), Esc}), "TOOLO");
  EXPECT_EQ(edit("ABCD", {CtrlLeft, cursorIs(0, CursorLook::Line), Ins, "xy",
                          shows(Error::FieldFull), Enter, cursorIs(1, CursorLook::Block), Enter}),
            "XABCD");
  // Esc is refused where it is not an ending key, even though it is in the accepted set here.
  EXPECT_EQ(edit("A", {Esc, shows(Error::EscNotAllowed), Enter, Enter}, {Enter}, {Esc}), "A");
}

TEST_F(EditingTest, CopiesFromOneFieldAndPastesIntoAnother) {
  edit("A1B", {Right, AltF10, Esc});
  EXPECT_EQ(library.editor.pasteText, "A1B ");
  EXPECT_EQ(edit("", {AltF9, "c", Enter}), "AB C");
  EXPECT_EQ(console.bells(), 1);
  // Into a full field each letter and the blank of "A1B " is refused, and the digit rings.
  const int bellsBefore = console.bells();
  const Script refusal{shows(Error::FieldFull), Enter};
  EXPECT_EQ(edit("VWXYZ", Script{Ins, AltF9} + refusal + refusal + refusal + Script{Enter}),
            "VWXYZ");
  EXPECT_EQ(console.bells() - bellsBefore, 4);
}

TEST_F(EditingTest, AReferenceComesBackRightJustifiedOrEmpty) {
  // One script serves both calls: the first stops at its Enter and leaves Backspace and Enter for
  // the second.
  console.play({"x2", Enter, Backspace, Enter});
  EXPECT_EQ(library.editor.ED_EDIT_REFERENCE("    4", 0, {Enter}, 7).value, "   42");
  EXPECT_EQ(library.editor.ED_EDIT_REFERENCE("    4", 0, {Enter}, 7).value, "");
}

TEST_F(EditingTest, AnErrorDropsKeysTypedAheadOffersItsHelpAndGivesTheCursorBack) {
  library.video.setCursor({{3, 4}, true});
  // The Enter typed ahead must not answer the error, so the text still shows after Esc. The last
  // Enter belongs to the second call, with NO_ERROR.
  console.play({typedAhead(Enter), Esc, shows(Error::FieldFull), F1, showsHelp(Error::FieldFull),
                Esc, AltF6, Esc, Enter, shows(NO_ERROR), Enter});
  library.errors.ER_SHOW_ERROR(Error::FieldFull);
  EXPECT_EQ(row(STATUS_ROW), "");
  EXPECT_EQ(library.state.errorContext, NO_ERROR);
  EXPECT_EQ(display().cursorColumn, 4);
  EXPECT_EQ(display().cursor, CursorLook::Line);
  library.errors.ER_SHOW_ERROR(NO_ERROR);
}

TEST_F(EditingTest, ANameIsRefusedForTheFirstRuleThatItBreaks) {
  const std::pair<const char*, int> cases[] = {
      {"A__B", 7},  {"_AB", 9},       {"AB_", 9},    {"1AB", 56},    {"X_MAIN}", 18},
      {"X_{A", 19}, {"X_{A}{B}", 20}, {"X_}A{", 21}, {"X_{A}Y", 23}, {"X_{}", 25},
      {"X{A}", 82}, {"X_{_A}", 86},   {"X_{A_}", 86}};
  for (const auto& [name, error] : cases) {
    console.play({showsAt(23, 0, name), shows(static_cast<Error>(error)), Enter});
    EXPECT_FALSE(library.names.ST_VALIDATE_NAME(name, NameKind::WithRole)) << name;
    // A name refused without its message would leave the Enter unread.
    EXPECT_TRUE(console.finished()) << name;
  }
  console.play({shows(Error{22}), Enter});
  EXPECT_FALSE(library.names.ST_VALIDATE_NAME("{A}", NameKind::AnyFirstCharacter));
  EXPECT_TRUE(library.names.ST_VALIDATE_NAME("1AB", NameKind::AnyFirstCharacter));
  EXPECT_EQ(library.names.ST_CHECK_NAME("DUE DATE {MAIN}"), "DUE_DATE_{MAIN}");
}

}  // namespace
}  // namespace talmerion::earlier
