/*
 * Drives the form services with scripted keys and compares the returned values, the screen and the
 * number of bells. A test first queues its script with the console and then calls the routine that
 * consumes it, so the order of keys must match the order of calls. Checks such as shows and
 * showsAt stand between keys and look at the screen at that moment. The fixture fails a test whose
 * script is not used up.
 */
#include "services/library_fixture.h"
#include "services/words.h"

namespace talmerion {
namespace {

using namespace Key;
using FormsTest = ServicesTest;

constexpr Field FIELD{4, 10, 6};
// The keys that may end the input. F3 is not among them, which is why it rings the bell in the
// editing cases.
constexpr BYTE_SET KEYS{Enter, Esc, Tab, Up};

TEST_F(FormsTest, EditingKeys) {
  // The cursor starts after the text, or on the last column of a full field: with ABCDEF, x
  // replaces F and y replaces x, giving ABCDEy.
  const struct {
    std::string before;
    Script keys;
    std::string after;
    // Counts the keys that could do nothing. In the ABC case with three bells, CtrlLeft goes to
    // the start, where Backspace, Left and CtrlBackspace each find nothing to their left.
    int bells;
  } cases[] = {
      {"AB", {"cd"}, "ABcd", 0},
      {"ABCDEF", {"xy"}, "ABCDEy", 0},
      {"ABC", {Left, Left, Del}, "AC", 0},
      {"ABC", {Backspace, CtrlLeft, Backspace, Left, CtrlBackspace}, "AB", 3},
      {"ABCDE", {Left, Left, CtrlBackspace, "x"}, "xE", 0},
      {"A", {Right, Right, Right, Right, Right, CtrlRight, "b"}, "Ab", 1},
      {"ABCD", {CtrlLeft, Ins, "xyz", Ins}, "xyABCD", 1},
      {"", {" a ", F3}, "a", 1},
      {"ABCDEFGH", {}, "ABCDEF", 0},
  };
  for (auto [before, keys, after, bells] : cases) {
    keys.emplace_back(Enter);
    // The console counts bells over the whole test, so each case compares the difference.
    const int bellsBefore = console.bells();
    console.play(keys);
    EXPECT_EQ(forms.FM_INPUT_TEXT(FIELD, KEYS, before).value, after);
    EXPECT_EQ(console.bells() - bellsBefore, bells) << after;
  }
}

TEST_F(FormsTest, InsertCountsForKeysTypedAheadAndEscPutsTheTextBack) {
  // Ins and x are already waiting when the field reads them, so insert mode must hold for the very
  // next key: AB becomes xAB and not xB.
  console.play({CtrlLeft, typedAhead(Ins), typedAhead("x"), showsAt(4, 10, "xAB"), Esc});
  const auto typed = forms.FM_INPUT_TEXT(FIELD, KEYS, "AB");
  EXPECT_EQ(typed.value, "AB");
  EXPECT_EQ(row(4), "          AB");
}

TEST_F(FormsTest, NamesAreNormalisedAndNeedALetter) {
  const auto name = [&](Script keys) {
    console.play(std::move(keys));
    return forms.FM_INPUT_NAME(FIELD, KEYS, "").value;
  };
  EXPECT_EQ(name({"  order _ line__", Enter}), "ORDER_LINE");
  EXPECT_EQ(name({"12345", Enter}), "12345");
  EXPECT_EQ(name({"1 2", Up}), "1_2");
  // Five digits pass as a name, but six need a letter. The text stays in the field after the
  // message, so the a is added to it.
  EXPECT_EQ(name({"123456", Tab, shows(Msg::NameWithoutLetter), "?", "a", Enter}), "123456A");
  EXPECT_EQ(row(MESSAGE_ROW), "");

  // Picked names may hold what cannot be typed. Without a letter, five such characters pass.
  for (const char* picked : {"SHOP-2", "1-2", "12.45"}) {
    console.play({Enter});
    EXPECT_EQ(forms.FM_INPUT_NAME(FIELD, KEYS, picked).value, picked);
  }
  console.play({Enter, shows(Msg::NameWithoutLetter), Enter, Esc});
  // Six characters without a letter are one too many, so Enter is refused and Esc has to leave the
  // field.
  EXPECT_EQ(forms.FM_INPUT_NAME(FIELD, KEYS, "12.456").key, Esc);
}

TEST_F(FormsTest, QuestionsNeedAnAnswerAndEscSaysNo) {
  console.play({Enter, "y", showsAt(22, 0, "Delete ABC, are you sure? (Y/N) Y"), Enter});
  EXPECT_TRUE(forms.FM_CONFIRM_DELETE("ABC"));
  EXPECT_EQ(console.bells(), 1);
  // Keys typed before the question appeared must not answer it. If the first y and Enter counted,
  // the result would be true.
  console.play({typedAhead("y"), typedAhead(Enter), "y", Esc});
  EXPECT_FALSE(forms.FM_ASK_YES_NO("Sure?"));
}

TEST_F(FormsTest, TheFirstMissingMandatoryFieldIsNamed) {
  // The last list marks fields 1 and 3 as mandatory. Field 2 may stay empty, so filling 1 and 3 is
  // enough.
  constexpr FIELD_TABLE TABLE =
      FM_BUILD_FIELD_TABLE("02,04,16", "29,29,05", "30,30,01", "01,00,01");
  console.play({shows(Msg::FieldMandatory), Enter});
  EXPECT_EQ(forms.FM_CHECK_MANDATORY(FIELD_FILLED().set(1), TABLE), 3);
  EXPECT_EQ(forms.FM_CHECK_MANDATORY(FIELD_FILLED().set(1).set(3), TABLE), ALL_FIELDS_FILLED);
}

TEST_F(FormsTest, NumbersOutOfRangeStayInTheirField) {
  // 99999 does not fit a 16-bit integer. It stays in the field after the message, and one
  // Backspace makes it 9999.
  console.play({Backspace, "99999", Enter, shows(Msg::BadNumber), Enter, Backspace, Enter});
  EXPECT_EQ(services.numbers.FM_INPUT_INTEGER(FIELD, KEYS, 5).value, 9999);

  console.play({Backspace, Tab});
  const auto emptied = services.numbers.FM_INPUT_WORD(FIELD, KEYS, 5);
  EXPECT_TRUE(emptied.empty);
  EXPECT_EQ(emptied.value, 5);

  // A value shown can be taken as it stands, at the ends of each range.
  constexpr Field WIDE{4, 10, 11};
  // Three Enters take the values as shown; the fourth is refused, because the integer range ends
  // at -32767 and not at INT16_MIN.
  console.play({Enter, Enter, Enter, Enter, shows(Msg::BadNumber), Enter, Esc});
  EXPECT_EQ(services.numbers.FM_INPUT_LONG(WIDE, KEYS, INT32_MIN).value, INT32_MIN);
  EXPECT_EQ(services.numbers.FM_INPUT_WORD(WIDE, KEYS, UINT16_MAX).value, UINT16_MAX);
  EXPECT_EQ(services.numbers.FM_INPUT_INTEGER(WIDE, KEYS, -32767).value, -32767);
  EXPECT_EQ(services.numbers.FM_INPUT_INTEGER(WIDE, KEYS, INT16_MIN).key, Esc);

  // Backspace turns 1.2. into 1.2, which is a number but above the bound of 1. The 0 then
  // overwrites the 1 and gives 0.2.
  console.play({"1.2.", Enter, shows(Msg::BadNumber), Enter, Backspace, Enter,
                shows(Msg::NumberOutOfBounds), Enter, CtrlLeft, "0", Enter});
  EXPECT_FLOAT_EQ(services.numbers.FM_INPUT_REAL(FIELD, KEYS, {}, 0, 1).value.number, 0.2F);
}

TEST_F(FormsTest, NumberEditorsCheckBoundsOnEnterOnly) {
  console.play({"-50", Enter, Tab});
  EXPECT_EQ(
      services.editor.ED_EDIT_INTEGER(FIELD, FieldEditor::NO_VALUE, 0, KEYS, 7, {1, 10}).value,
      -50);
  // The range of the type holds for Tab too, unlike the bounds above: 65536 is one too large for a
  // word. CtrlBackspace empties the field, which then counts as 0.
  console.play({"65536", Tab, CtrlBackspace, Tab});
  EXPECT_EQ(services.editor.ED_EDIT_WORD(FIELD, 0, 0, KEYS, 7, {}).value, 0);
  EXPECT_EQ(console.bells(), 2);
}

TEST_F(FormsTest, TextWrapsAroundTheScreenAndSavesNest) {
  // Columns 78 and 79 take a and b, and c goes on at the top left of the screen. The outer save
  // must bring that c back.
  screen.DS_WRITE_TEXT(24, 78, 7, "abc");
  screen.DS_CURSOR_OFF();
  {
    const SavedScreen outer(screen);
    screen.DS_WRITE_TEXT(0, 0, 7, "outer");
    { const SavedScreen inner(screen); }
    EXPECT_EQ(row(0), "outer");
  }
  EXPECT_EQ(row(0), "c");
  EXPECT_EQ(machine.bios().display().cursor, CursorLook::Hidden);
  screen.DS_SET_CURSOR(24, 79);
  // Clearing covers the whole row of the cursor: the a in column 78 goes too, although the cursor
  // stands in column 79.
  screen.DS_CLEAR_TO_SCREEN_END(7);
  EXPECT_EQ(row(24), "");
}

TEST_F(FormsTest, AWindowCutsItsTextAndGivesTheScreenBack) {
  screen.DS_WRITE_TEXT(11, 0, 7, "0123456789");
  const Cells before = screen.readCells();
  const FarBlock<WINDOW_SAVE> window = DW_NEW_WINDOW(machine.memory());
  // Rows 10 to 13 and columns 2 to 7 include the frame, which leaves two rows of four columns
  // inside. So abcde is cut to abc and a marker, and row 3 of the window is the frame itself,
  // where nothing is written.
  DW_OPEN_WINDOW(screen, *window, {10, 2, 13, 7}, 31);
  DW_WRITE_TEXT(screen, *window, 2, 1, 31, "abcde");
  DW_WRITE_TEXT(screen, *window, 3, 1, 31, "on the frame");
  DW_SCROLL(screen, *window, Scroll::Up, 31);
  EXPECT_EQ(row(11), "01║abc►║89");
  EXPECT_EQ(row(13), "  ╚════╝");
  DW_CLOSE_WINDOW(screen, *window);
  EXPECT_EQ(screen.readCells(), before);
  // A left corner of -1 marks a window that is not open.
  EXPECT_EQ(DW_GET_CORNERS(*window).left, -1);
}

TEST_F(FormsTest, APickListProgramFindsItsRequestByTheTail) {
  EXPECT_EQ(PICK_PROGRAM_TAIL({.offset = 8, .segment = 4660}), "    4660        8");
  machine.dos().installProgram("PKY.EXE", [&](std::string_view tail) {
    // The segment fills the first eight columns of the tail and the offset follows from column 9.
    // FarAddress takes the offset first, so the two are read in reverse order.
    const FarAddress address{static_cast<std::uint16_t>(std::stoi(std::string(tail.substr(9)))),
                             static_cast<std::uint16_t>(std::stoi(std::string(tail)))};
    PICK_REQUEST& request = *blockAt<PICK_REQUEST>(machine.memory(), address);
    request.text = request.source.str() + std::to_string(request.columnCount);
    request.key = Enter;
  });
  services.setUpPickLists("S:");
  PickRequest request = services.pickLists.GI_NEW_REQUEST();
  request.GI_INIT_REQUEST(PICK_MODE::Records, "ENTITIES");
  // The request takes six columns; the seventh is not counted, hence the 6 after ENTITIES.
  for (int i = 0; i < 7; ++i) request.GI_ADD_COLUMN("ENNAME", 1, 1, 30, true);
  EXPECT_EQ(request.choose(), "ENTITIES6");

  request.GI_INIT_REQUEST(PICK_MODE::DiagramFiles, "DFD");  // whose program is not installed
  EXPECT_EQ(request.GI_PICK_WITH_KEY(F2), Esc);
}

TEST_F(FormsTest, TheNameQuestionAndTheHelpPageLeaveNothingBehind) {
  screen.DS_WRITE_TEXT(0, 0, 7, "form");
  console.play({showsAt(20, 12, "Name"), " ab  c_", Tab, showsAt(20, 18, " AB  C_"), Enter});
  const auto asked = forms.FM_ASK_NAME();
  EXPECT_EQ(asked.value, "AB_C");
  EXPECT_EQ(row(20), "");

  console.play({Enter, F1, Esc});
  forms.FM_HELP_PAGE(Msg::DataItemForm);
  EXPECT_EQ(row(0), "form");
  // Tab at the name question and Enter and F1 on the help page ring once each.
  EXPECT_EQ(console.bells(), 3);
}

TEST_F(FormsTest, WhiteSpaceIsFoundAndTrimmed) {
  // Positions count from 1. Skipping gives 0 when nothing but white space is left, while finding
  // gives the position after the text, as in 3 for ab.
  EXPECT_EQ(ST_SKIP_SPACE(" \tab", 1), 3);
  EXPECT_EQ(ST_SKIP_SPACE("ab ", 3), 0);
  EXPECT_EQ(ST_SKIP_SPACE("ab", 9), 0);
  EXPECT_EQ(ST_FIND_SPACE("ab\nc", 1), 3);
  EXPECT_EQ(ST_FIND_SPACE("ab", 1), 3);
  EXPECT_EQ(ST_FIND_SPACE("ab", 9), 3);
  const struct {
    Trim mode;
    std::string after;
  } cases[] = {{Trim::Leading, "a b\r\n "}, {Trim::Trailing, " \t a b"}, {Trim::Both, "a b"}};
  for (const auto& [mode, after] : cases) EXPECT_EQ(ST_TRIM(" \t a b\r\n ", mode), after);
  EXPECT_EQ(ST_TRIM("   ", Trim::Trailing), "");
  EXPECT_EQ(ST_BLANKS_TO_UNDERSCORES(" a b"), "_a_b");
}

}  // namespace
}  // namespace talmerion
