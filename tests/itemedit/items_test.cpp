/*
 * Plays scripts of keys and screen checks against the form for one data item, mode A, and compares
 * what is stored afterwards with what was typed. A run usually goes through edit(), which also
 * checks the rules of the inventory before each step and at the end. Results are read back through
 * item(), stored() and exported(), while remembered("ADINV") gives the name that the next run
 * offers. Runs within a test build on each other, so their order matters.
 */
#include "itemedit/itemedit_test.h"

namespace talmerion::itemedit {
namespace {

using ItemsTest = ItemEditTest;

// Further letters of the word are ignored, so "ABC" opens the same form as "A". With an unknown
// letter or none the program ends without asking for a key, hence the empty scripts.
TEST_F(ItemsTest, TheModeIsTheFirstLetterOfItsWord) {
  edit("ABC", {shows(Msg::ItemEntry), Esc});
  edit("X", {});
  edit("", {});
}

TEST_F(ItemsTest, CreatesAnItemFromEveryField) {
  // The name is stored in capitals with an underscore for the blank. Its reference is 10 because
  // the model makes nine items: three that it lists, four from composites and their parts
  // (ADDRESS, STREET, LABEL, PLACE) and two from relation fields (RAW, OPTIMISED).
  const Script name{"unit price", Enter, showsAt(2, 14, "UNIT_PRICE"), showsAt(2, 65, "   10"),
                    shows(Msg::StoreKeys)};
  const Script format{"num comp-3", Tab, Clear, "9", Tab, "s9(7)v99", Tab};
  // Sign, rounding, justification and packing, in this order. The "x" is not taken, so rounding
  // becomes N, and the blank typed after "y" empties packing again.
  const Script flags{"y", Tab, "xn", Tab, "r", Tab, "y ", Tab};
  const Script texts{"Pence", Tab, "Net", Tab, "Per copy,", Enter, "before tax."};
  // None of these may act while the item is new: the F9 that follows must still store it.
  const Script keysOfTheAmendForm{F3, F4, F8};
  edit("A", name + format + flags + texts + keysOfTheAmendForm +
                Script{F9, showsAt(2, 23, "UNIT_PRICE"), blankRow(21), Esc});
  EXPECT_EQ(item("UNIT_PRICE"), Json::parse(R"({
    "names": ["UNIT_PRICE"], "ref": 10, "amended": "02/03/1991", "format": "NUM COMP-3",
    "length": 9, "picture": "S9(7)V99", "sign": "Y", "rounding": "N", "justification": "R",
    "packing": "", "text1": "Pence", "text2": "Net", "description": ["Per copy,", "before tax."]})"));
  EXPECT_EQ(remembered("ADINV"), "UNIT_PRICE");
}

TEST_F(ItemsTest, ANewItemThatIsNotStoredLeavesNothing) {
  const std::string before = exported();
  // The first Esc leaves the form and the second the program. Neither stores the item or remembers
  // its name.
  edit("A", {"NEW", Enter, "NUM", ShiftTab, "A line", Esc, Esc});
  EXPECT_EQ(exported(), before);
  EXPECT_EQ(remembered("ADINV"), "");

  // Opening an item is enough to have its name remembered, without a change to it. The next run
  // therefore needs Clear before it types NEW, and the hang-up there must leave TOWN remembered.
  edit("A", {"TOWN", Enter, Esc, Esc});
  runAndHangUp("S: A", {Clear, "NEW", Enter, "NUM", Tab});
  EXPECT_EQ(exported(), before);
  EXPECT_THAT(brokenRules(), IsEmpty());
  EXPECT_EQ(remembered("ADINV"), "TOWN");
}

TEST_F(ItemsTest, FindsAnItemByReferenceByListAndByMemory) {
  // The Enter after each message dismisses it. The refused 12345 stays in the field until Clear,
  // and Down then looks up reference 1 as Enter would.
  edit("A", {Enter, shows(Msg::FieldMandatory), Enter, F9, shows(Msg::FieldMandatory), Enter,
             "12345", Enter, shows(Msg::NoSuchItemReference), Enter, Clear, "1", Down,
             showsAt(2, 14, "CUST_NO"), showsAt(13, 14, "Issued once."), Esc, Esc});
  EXPECT_EQ(remembered("ADINV"), "CUST_NO");
  // A bare Enter takes the remembered CUST_NO. In the list, Esc picks nothing, while "TO" moves to
  // TOWN and Enter opens it.
  edit("A", {Enter, showsAt(2, 14, "CUST_NO"), Esc, F2, shows("    3  TOWN"), Esc, hides("TOWN"),
             shows(Msg::NameFieldKeys), F2, "TO", Enter, showsAt(5, 14, "ALPHA"), Esc, Esc});
}

TEST_F(ItemsTest, AmendingKeepsWhatWasLastStored) {
  // Two stores from one visit to the form: first the format, then the description, which ShiftTab
  // reaches from the first field by going round to the last. "LOST" comes after the second F9 and
  // is dropped by Esc.
  edit("A", {"CLIENT", Enter, " COMP", F9, ShiftTab, CtrlL, "Reused.", F9, Tab, Clear, "LOST", Esc,
             Esc});
  const Json amended = item("CUST_NO");
  EXPECT_EQ(amended["format"], "NUM COMP");
  EXPECT_EQ(amended["description"], Json({"Reused."}));
  EXPECT_EQ(amended["amended"], LATER);
}

// F9 says that it is at work while it stores, and then the cursor goes on where it was.
TEST_F(ItemsTest, StoringKeepsTheCursorWhereItWas) {
  // The reference stays bound to the list that the watcher fills during the run, so it is taken
  // before edit() and read after it.
  const std::vector<std::string>& messages = watchMessageRow();
  const Script stored{blankRow(MESSAGE_ROW), blankRow(21)};
  // The typing proves where the cursor is. "9" must land in the picture, two Tabs from the format,
  // and "Also " must follow "Now. " directly in the description, three ShiftTabs back. F9 is
  // pressed four times in all, which gives the count below.
  edit("A", Script{"CLIENT", Enter, Tab, Tab, F9} + stored +
                Script{"9", F9, ShiftTab, ShiftTab, ShiftTab, "Now. ", F9} + stored +
                Script{"Also ", F9, Esc, Esc});
  EXPECT_EQ(item("CLIENT")["picture"], "9");
  EXPECT_EQ(item("CLIENT")["description"], Json({"Now. Also Issued once."}));
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Working, please wait..."), 4);
}

TEST_F(ItemsTest, AnEmptiedLengthShowsTheValueThatItKeeps) {
  edit("A", {"CUST_NO", Enter, Tab, Clear, Tab, showsAt(5, 73, "7"), Esc, Esc});
}

TEST_F(ItemsTest, WalksTheNamesInOrderAndStoresOnTheWay) {
  // F3 on the first name and F4 on the last stay where they are. CLIENT belongs to the same item
  // as ACCOUNT, so the edits that F4 stored under ACCOUNT show there two names later. On TOWN,
  // "NUM" is added to ALPHA and stored by the F3 that walks back to STREET.
  edit("A", {"ACCOUNT", Enter, shows(Msg::FirstItemKeys), F3, " COMP", ShiftTab, "Note: ", F4,
             showsAt(2, 14, "ADDRESS"), shows(Msg::MiddleItemKeys), hides("Issued"), F4,
             showsAt(2, 14, "CLIENT "), showsAt(5, 14, "NUM COMP "), shows("Note: Issued once."),
             Esc, Clear, "TOWN", Enter, shows(Msg::LastItemKeys), F4,
             // A refused deletion disturbs neither the edits nor the walk.
             "NUM", F8, Enter, F3, showsAt(2, 14, "STREET"), Esc, Esc});
  EXPECT_EQ(item("TOWN")["format"], "ALPHANUM");
  // ADDRESS and STREET were only passed through: no text of a neighbour may stick to them, and
  // their dates must not move.
  EXPECT_EQ(item("ADDRESS")["description"], Json::array());
  EXPECT_EQ(item("STREET")["amended"], TODAY);
}

TEST_F(ItemsTest, RefusesALengthThatIsNegativeOrTooLarge) {
  {
    // Puts a negative length into the first item directly and commits it, so that the editor meets
    // it as stored data.
    const auto db = openRepository();
    ASSERT_EQ(db->DML_FIND_FIRST("DIREFS"), DB_STATUS_OK);
    ASSERT_EQ(db->DML_PUT_ITEM("DILENGTH", -4), DB_STATUS_OK);
    db->commit();
  }
  // Both F9 and leaving the length field refuse the stored -4. 40000 is refused on leaving as
  // well, and only the 4 gets through to the store.
  run("S: A", Script{"1", Enter, F9} + refused(Msg::NegativeLength) +      //
                  Script{Tab, Tab} + refused(Msg::NegativeLength) +        //
                  Script{Clear, "40000", Tab} + refused(Msg::BadNumber) +  //
                  Script{Del, Clear, "4", F9, Esc, Esc});
  EXPECT_EQ(item("CUST_NO")["length"], 4);
}

TEST_F(ItemsTest, DeletesANameAndWithTheLastOneTheItem) {
  // Both "N" and Esc at the question keep the name. After "Y" the entry form is back, so a single
  // Esc ends the run.
  edit("A", {"CLIENT", Enter, F8, shows("Delete CLIENT"), "N", Enter, shows(Msg::MiddleItemKeys),
             F8, Esc, F8, "Y", Enter, hides("CLIENT"), Esc});
  // SPARE and STREET are the only names of their items, which go with them: nine items become
  // seven. Being a part of ADDRESS does not protect STREET; it is taken out of the parts, which
  // leaves TOWN.
  for (const char* name : {"SPARE", "STREET"}) edit("A", {name, Enter, F8, "Y", Enter, Esc});
  EXPECT_EQ(item("CUST_NO")["names"], Json({"CUST_NO", "ACCOUNT"}));
  EXPECT_EQ(item("CUST_NO")["description"], Json({"Issued once."}));
  EXPECT_EQ(item("CUST_NO")["amended"], LATER);
  EXPECT_EQ(stored()["items"].size(), 7);
  EXPECT_EQ(stored()["composites"][0]["parts"], Json({"TOWN"}));
  EXPECT_EQ(remembered("ADINV"), "");
}

TEST_F(ItemsTest, KeepsANameThatIsInUse) {
  const std::string before = exported();
  for (const auto& [name, reason] : {std::pair{"CUST_NO", Msg::NameUsedByEntity},
                                     {"RAW", Msg::NameUsedByRelation},
                                     {"OPTIMISED", Msg::NameUsedByRelation},
                                     {"ADDRESS", Msg::NameHasParts}}) {
    // Clear removes the name that the previous round left on offer.
    edit("A", {Clear, name, Enter, F8, shows(reason), Enter, Esc, Esc});
  }
  EXPECT_EQ(exported(), before);
}

TEST_F(ItemsTest, EveryFormHasItsHelpPage) {
  edit("A", {F1, shows(Msg::ItemEntryHelp), Esc, "TOWN", Enter, F1, shows(Msg::DataItemHelp), Esc,
             shows(Msg::DataItemForm), Esc, Esc});
  // The bare Enter opens TOWN, which the run of mode A above left remembered.
  edit("B", {F1, shows(Msg::ItemNamesEntryHelp), Esc, Enter, F1, shows(Msg::ItemNamesHelp), Esc,
             shows("TOWN"), Esc, Esc});
  edit("C", {F1, shows(Msg::MergeHelp), Esc, shows(Msg::MergeForm), Esc});
}

}  // namespace
}  // namespace talmerion::itemedit
