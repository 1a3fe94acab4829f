/*
 * Tests choosing an entity or relationship on a diagram and editing its attributes. The tests play
 * keys through the selection form or straight into a record, then compare the repository, the
 * dates and the remembered choice. Storing, stepping and leaving differ in what they save, so most
 * scripts end with a change that must be kept or lost. Names count only within the chosen diagram,
 * while references are known across the repository.
 */
#include "structedit/structedit_test.h"

namespace talmerion::structedit {
namespace {

using SelectionTest = StructEditTest;
using AttributesTest = StructEditTest;

TEST_F(SelectionTest, RunsTheFunctionOfTheFirstLetterAndNoOther) {
  // The scripts are empty, so these tails must end the program without waiting for a key: no
  // letter, a small letter and a letter with no function.
  for (const char* tail : {"S:", "S: a", "S: D"}) run(tail, {});
  run("S: AX", {shows(Msg::EntitySelection), F1, shows(Msg::EntitySelectionHelp), Esc, Esc});
  run("S: B",
      {shows(Msg::RelationshipSelection), F1, shows(Msg::RelationshipSelectionHelp), Esc, Esc});
}

TEST_F(SelectionTest, RefusesWhatIsNotOnTheDiagram) {
  const struct {
    const char* tail;
    const char* foreignReference;
    Msg missing, foreign;
  } kinds[]{{"S: A", "4", Msg::NoSuchEntity, Msg::EntityOnAnotherDiagram},
            {"S: B", "3", Msg::NoSuchRelationship, Msg::RelationshipOnAnotherDiagram}};
  const std::string before = exported();
  // A reference from elsewhere is recognised and refused as belonging to another diagram. A name
  // such as PART is looked up only on the chosen diagram, so it is simply missing.
  for (const auto& [tail, foreignReference, missing, foreign] : kinds) {
    for (const char* diagram : {"SALES", "VOID"}) {
      run(tail, Script{Enter} + refused(Msg::FieldMandatory) +          //
                    Script{"NONE", F9} + refused(Msg::NoSuchDiagram) +  //
                    Script{Clear, diagram, F9} + refused(Msg::FieldMandatory) +
                    Script{"99", Enter} + refused(missing) +  //
                    Script{Clear, foreignReference, Enter} + refused(foreign) +
                    Script{Clear, "PART", Enter} + refused(missing) +  //
                    Script{Clear, "MADE_OF", Enter} + refused(missing) + Script{Esc});
    }
  }
  EXPECT_EQ(exported(), before);
  // Nothing was chosen in the end, so no diagram is remembered either.
  EXPECT_EQ(remembered("ADLDS"), "");
}

TEST_F(SelectionTest, ShiftTabLeavesARefusedRelationshipButNotARefusedEntity) {
  // For an entity Shift-Tab checks the X and stays, and Up is needed to reach the diagram, where 2
  // makes SALES2. For a relationship Shift-Tab goes there at once.
  run("S: A", Script{"SALES", Enter, "X", ShiftTab} + refused(Msg::NoSuchEntity) +
                  Script{Up, "2", showsAt(2, 29, "SALES2"), Esc});
  run("S: B", {"SALES", Enter, "X", ShiftTab, "2", showsAt(2, 32, "SALES2"), Esc});
}

TEST_F(SelectionTest, OffersTheLastChoiceByNameWhileItIsOnTheDiagram) {
  // F4 moved on to PAYMENT, yet the form offers ORDER again: what was chosen counts, not what was
  // stepped to.
  run("S: A", {"SALES", Enter, "2", Enter, showsAt(2, 15, "ORDER"), F4, Esc,
               showsAt(2, 29, "SALES"), showsAt(4, 29, "ORDER"), Esc});
  run("S: C", {F9, showsAt(2, 10, "ORDER"), Esc, Esc});
  edit("B", "STOCK", "3", {});
  EXPECT_EQ(remembered("ADREL"), "MADE_OF");
  // The relationship edited on STOCK changed the remembered diagram. ORDER is not on it, so the
  // field is left empty without an error.
  run("S: A", {showsAt(2, 29, "STOCK"), hides("ORDER"), hides("any key"), Esc});
}

TEST_F(SelectionTest, ListsOnlyTheObjectsOfTheChosenDiagram) {
  // F2 lists diagrams on the first field and entities on the second, here only those of SALES;
  // Down and Enter take its second entity.
  run("S: A", {F2, shows("VOID"), shows(Msg::NameListKeys), Enter, F2, hides("PART"), Esc,
               shows(Msg::EntitySelection), F2, Down, Enter, showsAt(2, 15, "ORDER"), Esc, Esc});
  run("S: B", {Enter, F2, shows("Master  CUSTOMER"), shows("Detail  PAYMENT"), hides("MADE_OF"),
               Down, Enter, showsAt(6, 15, "SETTLES"), Esc, Esc});
}

// Names are unique only within a diagram: the one chosen, shown, stepped through and stored is on
// the chosen diagram, and its namesake elsewhere is left alone.
TEST_F(SelectionTest, ANameOnTwoDiagramsIsTheOneOnTheChosenDiagram) {
  import(R"({"diagrams": [{"name": "STOCK", "entities": [{"name": "ORDER"}],
              "relationships": [{"name": "PLACES", "master": "PART", "detail": "ORDER"}]}]})");
  const Json before = sales();
  // Stepping follows the names and not the order of storage: ORDER comes before PART, although it
  // was added later and is stored second.
  edit("A", "STOCK", "ORDER",
       {shows(Msg::NextKey), hides("F3"), Clear, "7", F4, showsAt(2, 15, "PART "), F3,
        showsAt(4, 15, "7 ")});
  edit("B", "STOCK", "PLACES", {showsAt(2, 15, "PART "), showsAt(3, 15, "ORDER "), "own", F9});
  EXPECT_EQ(sales(), before);
  const Json stock = stored()["diagrams"][1];
  // Stops here if the order of diagrams differs, since the checks below go by position.
  ASSERT_EQ(stock["name"], "STOCK");
  EXPECT_EQ(stock["entities"][1]["name"], "ORDER");
  EXPECT_EQ(stock["entities"][1]["length"], 7);
  EXPECT_EQ(stock["relationships"][1]["name"], "PLACES");
  EXPECT_EQ(stock["relationships"][1]["role"], "OWN");
  EXPECT_EQ(remembered("ADENT"), "ORDER");
}

TEST_F(AttributesTest, StoresEveryFieldOfAnEntityAndDatesItAndItsDiagram) {
  Json expected = entity("CUSTOMER");
  // 40000 is refused as a number. The x of "1x" does not get into the field, so "1" is stored, and
  // End puts the new words after the old description.
  edit("A", "SALES", "CUSTOMER",
       Script{F1, shows(Msg::EntityHelp), Esc, Clear, "40000", Enter} + refused(Msg::BadNumber) +
           Script{Clear, "64", Enter, "week", Tab,   "1x", Down,  "2", Enter,     "3",
                  Enter, "4",  Enter, "y",    Enter, "y",  Enter, End, " Often.", F9});
  expected.update({{"length", 64},
                   {"period", "WEEK"},
                   {"insertions", "1"},
                   {"amendments", "2"},
                   {"deletions", "3"},
                   {"records", "4"},
                   {"operational_master", true},
                   {"entry_point", true},
                   {"description", {"Buys books. Often."}},
                   {"amended", LATER}});
  EXPECT_EQ(entity("CUSTOMER"), expected);
  EXPECT_EQ(sales()["amended"], LATER);
  EXPECT_EQ(entity("ORDER")["amended"], TODAY);
  EXPECT_EQ(stored()["diagrams"][1]["amended"], TODAY);
}

TEST_F(AttributesTest, StoresEveryFieldOfARelationshipAndDatesOnlyItsDiagram) {
  // A relationship shows no date of its own in the comparison, so the whole diagram is compared,
  // with its date as the only other change.
  Json expected = sales();
  const Script heading{showsAt(2, 15, "ORDER"), showsAt(3, 15, "PAYMENT"), showsAt(2, 63, "    2"),
                       showsAt(6, 15, "SETTLES")};
  const Script help{F1, shows(Msg::RelationshipHelp), Esc};
  // A point with nothing after it is dropped, so "1." is stored as 1 and "9." as 9, while 2.5
  // stays.
  const Script volumes{"1.", Enter, "9.", Enter, "2.5", Enter, "A guess", Enter};
  edit("B", "SALES", "2",
       heading + help + Script{"cash", Enter, "y", Enter, Enter} + volumes +
           Script{"Paid in parts.", F9});
  expected["amended"] = LATER;
  expected["relationships"][1].update({{"role", "CASH"},
                                       {"optional", true},
                                       {"minimum", "1"},
                                       {"maximum", "9"},
                                       {"average", "2.5"},
                                       {"comment", "A guess"},
                                       {"description", {"Paid in parts."}}});
  EXPECT_EQ(sales(), expected);
}

TEST_F(AttributesTest, SteppingStoresAndEscDropsOnlyWhatIsOnTheScreen) {
  // The 0 makes 120 into 1200. F3 has nowhere to go from the first entity, and F9 stores. Up from
  // the first field goes round to the description, which F4 stores on leaving ORDER. PAYMENT is
  // the last, so F4 neither moves nor stores, and the 5 is lost.
  edit("A", "SALES", "CUSTOMER",
       {shows(Msg::NextKey), "0", F3, showsAt(2, 15, "CUSTOMER"), F9, F4,  //
        shows(Msg::PreviousAndNextKeys), showsAt(2, 15, "ORDER   "), hides("Buys"), Up,
        "Taken by phone.", F4,  //
        shows(Msg::PreviousKey), hides("F4"), showsAt(2, 63, "    3"), "5", F4});
  EXPECT_EQ(entity("CUSTOMER")["length"], 1200);
  EXPECT_EQ(entity("ORDER")["description"], Json{"Taken by phone."});
  EXPECT_EQ(entity("PAYMENT")["length"], 0);
  EXPECT_EQ(entity("PAYMENT")["amended"], TODAY);

  // F3 stores the flag with SETTLES before it shows PLACES, whose own flag is still N.
  edit("B", "SALES", "SETTLES",
       {Tab, Tab, "y", F3, showsAt(6, 15, "PLACES "), showsAt(8, 53, "N")});
  EXPECT_EQ(sales()["relationships"][1]["one_to_one"], true);
  // MADE_OF is the only relationship on STOCK, so the keys are not offered and do nothing.
  edit("B", "STOCK", "MADE_OF", {hides("F3"), hides("F4"), F3, F4});
}

// F9 shows the record again as it was stored, from its first field.
TEST_F(AttributesTest, StoringShowsTheRecordAgainFromItsFirstField) {
  // After F9 the cursor is back on the length, which is why Clear and 5 change that field. The x
  // typed last is never stored.
  edit("A", "SALES", "CUSTOMER",
       {Tab, "day", F9, blankRow(21), showsAt(6, 15, "DAY "), Clear, "5", F9, Tab, "x"});
  EXPECT_EQ(entity("CUSTOMER")["period"], "DAY");
  EXPECT_EQ(entity("CUSTOMER")["length"], 5);
  edit("B", "SALES", "PLACES", {Clear, "cash", F9, blankRow(21), Clear, "paid", F9, Tab, "y"});
  EXPECT_EQ(sales()["relationships"][0]["role"], "PAID");
}

// Storing what has not changed still dates the entity and its diagram.
TEST_F(AttributesTest, AnEmptiedLengthKeepsItsValueAndIsStoredWithADate) {
  // Leaving the emptied field brings 120 back on the screen, so F9 stores the old length.
  edit("A", "SALES", "CUSTOMER", {Clear, Tab, showsAt(4, 15, "120"), F9});
  EXPECT_EQ(entity("CUSTOMER")["length"], 120);
  EXPECT_EQ(entity("CUSTOMER")["amended"], LATER);
  EXPECT_EQ(sales()["amended"], LATER);
}

TEST_F(AttributesTest, AFlagThatIsNeitherYesNorNoMustBeAnswered) {
  {
    // The block closes the repository before the program opens it. The blank flag is written
    // directly, and the first entity by reference is CUSTOMER.
    const auto db = openRepository();
    ASSERT_EQ(db->DML_FIND_FIRST("ENTREFS"), DB_STATUS_OK);
    ASSERT_EQ(db->DML_PUT_ITEM("ENOPMAS", ' '), DB_STATUS_OK);
    db->commit();
  }
  // F4, Tab and F9 all stop at the blank flag, and one F9 brings the error twice, so two are
  // answered. Up may leave the flag unanswered, but F9 from the field above is still refused until
  // "y" is given.
  edit("A", "SALES", "CUSTOMER",
       Script{F4} + refused(Msg::FieldMandatory) + Script{Tab} + refused(Msg::FieldMandatory) +
           Script{F9} + refused(Msg::FieldMandatory) + refused(Msg::FieldMandatory) +
           Script{Up, F9} + refused(Msg::FieldMandatory) + Script{"y", F9});
  EXPECT_EQ(entity("CUSTOMER")["operational_master"], true);
  EXPECT_EQ(entity("CUSTOMER")["entry_point"], false);
}

}  // namespace
}  // namespace talmerion::structedit
