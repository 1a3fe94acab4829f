/*
 * Edits the items of an entity through the list, the item form and the data item inventory. A
 * script types a command letter and its sequence numbers, fills in the form that opens and checks
 * the screen on the way; afterwards the stored entity, the inventory and the dates are compared. A
 * link between entity and item is stored only when its form is completed, while a data item
 * defined on the way has a form and a store of its own. Tests of abandoned work therefore compare
 * the whole export.
 */
#include "structedit/structedit_test.h"

namespace talmerion::structedit {
namespace {

using ItemsTest = StructEditTest;
using InventoryTest = StructEditTest;

// From the role to the end of the item form.
const Script ACCEPT{F9, F9, F9};

TEST_F(ItemsTest, ListsTheItemsAndStepsToOtherEntitiesWithoutRunningTheCommand) {
  const std::string before = exported();
  // The command R is filled in only as far as "1". F3 has no entity before CUSTOMER to go to, so
  // the number stays; F4 moves to ORDER and the half-typed command is dropped.
  editItems("CUSTOMER",
            {showsAt(8, 0, "    1 K     CUST_NO"), showsAt(10, 0, "    3  (1)O TOWN{HOME}"),
             showsAt(10, 43, "Where the parcels go, unless the ord►"),  //
             F1, shows(Msg::EntityItemsHelp), Esc,                      //
             "r", Enter, "1", F3, showsAt(6, 10, "1"), F4,              //
             showsAt(2, 10, "ORDER   "), hides("CUST_NO"), PgDn, PgUp, F3, shows("CUST_NO")});
  EXPECT_EQ(exported(), before);
}

TEST_F(ItemsTest, PagesThirteenRowsAndSevenAboveTheItemForm) {
  addEntity("WIDE", "- - - - - - - - - - - - - -");
  // The trailing blank keeps ITEM_1 from also matching ITEM_13 or ITEM_14.
  const auto topIs = [](const std::string& name) { return showsAt(8, 12, name + " "); };
  // Every row has its cells alone: a comment of 37 characters fills its last cell, a longer one
  // shows 36 and the mark, on the last row of a page too.
  const std::string whole(37, 'w');
  const std::string cut(40, 'c');
  // The two Tabs pass the role and the optional flag without changing them, and F9 on the comment
  // stores the item.
  const auto comment = [](const std::string& sequence, const std::string& text) {
    return Script{"a", Enter, sequence, Enter, Tab, Tab, text, F9};
  };
  const Script comments = comment("1", whole) + comment("13", cut) + comment("14", cut);
  // Thirteen rows fit, so item 14 stands alone on the second page. PgUp on the first page and PgDn
  // on the last change nothing.
  const Script fullList{showsAt(8, 43, whole),
                        showsAt(20, 12, "ITEM_13"),
                        showsAt(20, 43, cut.substr(0, 36) + "►"),
                        PgUp,
                        topIs("ITEM_1"),
                        PgDn,
                        topIs("ITEM_14"),
                        showsAt(8, 43, cut.substr(0, 36) + "►"),
                        hides("ITEM_2"),
                        PgDn,
                        topIs("ITEM_14")};
  // The form leaves seven rows. The list still begins at item 14 when it opens, so PgUp goes to 14
  // - 7 = 7, the next one stops at 1, and PgDn goes to 1 + 7 = 8.
  const Script shortList{PgUp,
                         topIs("ITEM_7"),
                         showsAt(14, 12, "ITEM_13"),
                         showsAt(14, 43, cut.substr(0, 36) + "►"),
                         shows(Msg::EntityItemForm),
                         PgUp,
                         topIs("ITEM_1"),
                         showsAt(8, 43, whole),
                         PgDn,
                         topIs("ITEM_8")};
  // The new item takes the third row, ahead of the old item 3, but gets the next number, 15; the
  // others are not renumbered.
  const Script stored{"NEW", Enter, F9, F9, F9, topIs("ITEM_1"), showsAt(10, 0, "   15       NEW")};
  // The parts must run in this order in one session, because each starts from the page where the
  // one before left the list.
  editItems("WIDE", comments + fullList + Script{"i", Enter, "3", Enter} + shortList + stored);
}

TEST_F(ItemsTest, TheLetterDecidesWhichNumbersAreAskedFor) {
  addEntity("E", "K K - -");
  // The command C keeps the 3 typed earlier as its first number and asks for the second.
  const Script groupKeepsTheFirst{"c", Enter, Enter, "4", showsAt(6, 10, "3"), showsAt(6, 35, "4"),
                                  Up,  Up};
  // With R the second number is filled in by the program: the key of "K K - -" ends at 2.
  const Script removeShowsTheKeyEnd{"r", Enter, showsAt(6, 35, "2 "), Up};
  // K always starts at item 1, so only the end of the key is asked for.
  const Script keySkipsTheFirst{"k", Enter, Clear, "4", showsAt(6, 10, "1 "), showsAt(6, 35, "4"),
                                Up};
  const Script deleteClearsTheSecond{"d", Enter, showsAt(6, 35, " "), Up};
  // "02" is not taken for 2. The last command finds 1 left as the first number by K and an empty
  // second number, cleared by D, so F9 is refused until 2 is typed. Items 1 and 2 then form a
  // group inside the key.
  editItems("E", Script{Enter} + refused(Msg::FieldMandatory) +  //
                     Script{"a", Enter, "02", Enter} + refused(Msg::NoSuchSequenceNumber) +
                     Script{Clear, "3", Up} + groupKeepsTheFirst + removeShowsTheKeyEnd +
                     keySkipsTheFirst + deleteClearsTheSecond + Script{"c", F9} +
                     refused(Msg::FieldMandatory) + Script{"2", F9});
  EXPECT_EQ(layoutOf("E"), "K1 K1 - -");
  // ORDER has no items yet, so neither command has a number to fill in.
  editItems("ORDER", Script{"k", F9} + refused(Msg::FieldMandatory) + Script{Up, "r", F9} +
                         refused(Msg::FieldMandatory));
}

TEST_F(ItemsTest, AddsItemsByNameByReferenceAndUnderANewName) {
  // The name field takes a name or a reference: 99 is refused and 1 turns into CUST_NO. "order
  // date" is stored as ORDER_DATE and, being unknown, joins the inventory with an undefined
  // format. ACCOUNT is already there, so the three data items grow to four and not five.
  editItems("ORDER",
            Script{"e", Enter, shows(Msg::ItemNameKeys), F1, shows(Msg::EntityItemHelp), Esc, F9} +
                refused(Msg::FieldMandatory) + Script{"99", F9} +
                refused(Msg::NoSuchDataItemReference) +
                Script{Clear, "1", F9, showsAt(16, 11, "CUST_NO"), shows(Msg::ItemDetailKeys),
                       "buyer", F9, "y", F9, "Who pays", Enter, Tab, F9, hides("Optional"),
                       shows(Msg::PreviousAndNextKeys), "e", Enter, "order date", Enter} +
                ACCEPT + Script{"e", Enter, "ACCOUNT", Enter} + ACCEPT);

  EXPECT_EQ(entity("ORDER")["items"], Json::parse(R"([
    {"ref": 1, "name": "CUST_NO", "role": "BUYER", "optional": true, "comment": "Who pays",
     "key": false, "group": 0},
    {"ref": 2, "name": "ORDER_DATE", "role": "", "optional": false, "comment": "",
     "key": false, "group": 0},
    {"ref": 3, "name": "ACCOUNT", "role": "", "optional": false, "comment": "",
     "key": false, "group": 0}])"));
  const Json inventory = stored()["items"];
  ASSERT_EQ(inventory.size(), 4);
  EXPECT_EQ(inventory[3]["names"], Json{"ORDER_DATE"});
  EXPECT_EQ(inventory[3]["format"], "UNDEFINED");
  EXPECT_EQ(entity("ORDER")["amended"], LATER);
  EXPECT_EQ(sales()["amended"], LATER);
}

TEST_F(ItemsTest, ARoleMustFitTheNameEvenWhenTheNameIsChangedAfterIt) {
  // Name, role and the three characters of "_{}" may take 31 together. 8 + 20 + 3 fits; the S
  // added to the name makes 32. The error returns until one R is removed, giving 9 + 19 + 3 = 31.
  editItems("ORDER",
            Script{"e", Enter, "EIGHT_CH", Enter, std::string(20, 'R'), Enter, Up, Up, "S", F9} +
                refused(Msg::RoleTooLong) + Script{F9} + refused(Msg::RoleTooLong) +
                Script{Backspace} + ACCEPT);
  EXPECT_EQ(entity("ORDER")["items"][0]["role"], std::string(19, 'R'));
}

TEST_F(ItemsTest, AmendsEverythingButTheName) {
  Json expected = entity("CUSTOMER");
  // Up cannot leave the role for the name, so "town" is still added to HOME. Comparing the whole
  // entity shows that the other items keep their values.
  editItems("CUSTOMER", {"a", Enter, "3", Enter, showsAt(16, 75, "1"), Up, "town", F9, "n", F9,
                         Clear, "Short", F9, shows("TOWN{HOMETOWN}")});
  expected["items"][2].update({{"role", "HOMETOWN"}, {"optional", false}, {"comment", "Short"}});
  expected["amended"] = LATER;
  EXPECT_EQ(entity("CUSTOMER"), expected);
}

TEST_F(ItemsTest, WhatIsAbandonedOrRefusedChangesNothing) {
  const std::string before = exported();
  // Every command is given up at another point: in the form after adding, inserting or amending,
  // at the question by "n" or Esc, and by the refusal to delete item 2, which would leave item 3
  // alone in its group.
  editItems("CUSTOMER",
            Script{"e",   Enter, "NEW", Enter, Esc,  //
                   "i",   Enter, "1",   Enter, "NEW",
                   Enter, Esc,  //
                   "a",   Enter, "1",   Enter, "ROLE",
                   Enter, Esc,  //
                   "d",   Enter, "1",   Enter, shows("Delete Seq no     1, are you sure?"),
                   "n",   Enter,                     //
                   "d",   Enter, "1",   Enter, Esc,  //
                   "d",   Enter, "2",   Enter} +
                refused(Msg::GroupLeftWithOneItem));
  EXPECT_EQ(exported(), before);
}

TEST_F(ItemsTest, DeletingAnItemKeepsItsDataItem) {
  const Json inventory = stored()["items"];
  editItems("CUSTOMER", {"d", Enter, "1", Enter, "y", Enter, hides("CUST_NO")});
  // The layout was "K 1 1", so without its key item the group remains as it was.
  EXPECT_EQ(layoutOf("CUSTOMER"), "1 1");
  EXPECT_EQ(entity("CUSTOMER")["amended"], LATER);
  EXPECT_EQ(stored()["items"], inventory);
}

TEST_F(InventoryTest, TheListShowsDataItemsAndGivesANameOnlyToTheNameField) {
  // F2 on the list of items only browses: F9 on the details returns to the names and chooses
  // nothing. From the name field it gives the name, and Esc leaves the field empty. From a later
  // field the list opens too, but Enter there must not replace CUST_NO. In the last step the
  // letter T moves to TOWN.
  editItems("ORDER", Script{F2,
                            shows(Msg::BrowseItemNameKeys),
                            F2,
                            shows("Issued once."),
                            F9,
                            shows(Msg::BrowseItemNameKeys),
                            Esc,
                            shows(Msg::PreviousAndNextKeys),  //
                            "e",
                            Enter,
                            F2,
                            Esc,
                            shows(Msg::ItemNameKeys),  //
                            F2,
                            F2,
                            showsAt(2, 14, "ACCOUNT"),
                            Esc,
                            Down,
                            F2,
                            showsAt(2, 14, "CUST_NO"),
                            F9,
                            showsAt(16, 11, "CUST_NO"),
                            hides("STREET"),  //
                            F2,
                            Enter,
                            Esc,
                            showsAt(16, 11, "CUST_NO")} +
                         ACCEPT + Script{"e", Enter, F2, "T", Enter} + ACCEPT);
  EXPECT_EQ(entity("ORDER")["items"][0]["name"], "CUST_NO");
  EXPECT_EQ(entity("ORDER")["items"][1]["name"], "TOWN");
}

// F7 rings on the name until a field has been left; then it does nothing there.
TEST_F(InventoryTest, DefinesAnItemOnlyFromTheFieldsAfterItsName) {
  int bells = 0;
  // Both steps hold a reference to the counter and run while the script is played, so it is set
  // and read between the keys.
  const Step countBells = check([&](const Display&) { bells = console.bells(); });
  const Step rangOnce = check([&](const Display&) { EXPECT_EQ(console.bells(), bells + 1); });
  // The first F7 rings, Enter and Up leave the name and come back, and the second F7 adds no bell.
  editItems("PAYMENT",
            {"e", Enter, countBells, "AMOUNT", F7, Enter, Up, F7, hides("Format"), rangOnce, Esc});
}

TEST_F(InventoryTest, DefinesANewItemAndStaysOnTheEntity) {
  // Enter leaves the name, and only then does F7 open the definition. In parentheses the Script
  // holds eight Tabs, which lead to the description; Tab from there returns to the item form. F3
  // reaching ORDER shows that PAYMENT was still the current entity.
  editItems("PAYMENT", Script{"e", Enter, "AMOUNT", F7, hides("Format"), Enter, F7, "num", Enter,
                              Clear, "9", F1, shows(Msg::DataItemHelp), Esc} +
                           Script(8, Tab) + Script{"In pence.", Tab, showsAt(16, 11, "AMOUNT")} +
                           ACCEPT + Script{showsAt(8, 12, "AMOUNT"), F3, showsAt(2, 10, "ORDER")});
  const Json inventory = stored()["items"];
  ASSERT_EQ(inventory.size(), 4);
  EXPECT_EQ(inventory[3]["names"], Json{"AMOUNT"});
  EXPECT_EQ(inventory[3]["format"], "NUM");
  EXPECT_EQ(inventory[3]["length"], 9);
  EXPECT_EQ(inventory[3]["description"], Json{"In pence."});
  // The data item last defined is remembered, as entities and relationships are.
  EXPECT_EQ(remembered("ADINV"), "AMOUNT");
}

TEST_F(InventoryTest, RedefinesAnItemWhetherOrNotTheLinkIsThenStored) {
  Json expected = stored();
  // The first definition is dropped with its X. The second adds " comp" to NUM and is stored by
  // F9, and the Esc after it gives up only the link, so the entity and its diagram keep their
  // dates.
  editItems("CUSTOMER", Script{"a", Enter, "1", Enter, F7, "X", Esc, F7, " comp"} + Script(9, Tab) +
                            Script{End, " Ever.", F9, Esc});
  expected["items"][0].update(
      {{"format", "NUM COMP"}, {"description", {"Issued once. Ever."}}, {"amended", LATER}});
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(remembered("ADINV"), "CUST_NO");
}

TEST_F(InventoryTest, ANewItemLeavesNothingBehindAfterEscOrAHangUp) {
  // Storing a definition, even an unchanged one, makes CUST_NO the remembered data item, which is
  // what the hang-up below is compared with.
  editItems("CUSTOMER", {"a", Enter, "1", Enter, F7, F9, Esc});
  const std::string before = exported();
  const Script halfDefined{"e", Enter, "AMOUNT", Enter, F7, "NUM", Enter};
  // The first F9 accepts the entity offered from the last run. The connection ends inside the
  // definition, when AMOUNT has been named but not stored.
  runAndHangUp("S: C", Script{F9} + halfDefined);
  EXPECT_EQ(exported(), before);
  EXPECT_EQ(remembered("ADINV"), "CUST_NO");

  editItems("ORDER", halfDefined + Script{Esc, Esc});
  EXPECT_EQ(exported(), before);
  // Leaving with Esc blanks the remembered data item, whereas the hang-up kept it. The export does
  // not show this, so it is checked separately.
  EXPECT_EQ(remembered("ADINV"), "");
}

}  // namespace
}  // namespace talmerion::structedit
