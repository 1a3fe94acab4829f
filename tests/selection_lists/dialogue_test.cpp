/*
 * Plays scripts of keys against the dialogue in which a user chooses what a report covers, and
 * checks both the screen on the way and the choice at the end. A script mixes keys and typed text
 * with steps that look at the screen, and it must be used up when the dialogue returns. The result
 * is empty if the user gave up; otherwise it holds the marked references or the name a search
 * started from. The chosen diagram is checked through the database's currency. Most tests share
 * one small model, whose reference numbers follow the order of its objects.
 */
#include <random>

#include "selection_lists/lists_fixture.h"
#include "services_a/reporting/report_options.h"

namespace talmerion::earlier {
namespace {

using namespace Key;
using enum OBJECT_KIND;

// The highlight covers the text, and nothing on the list's other lines.
Step highlights(const std::string& text,
                std::source_location where = std::source_location::current()) {
  // Rows 4 to 18 are the list. The characters of all lit cells are joined, and their number shows
  // that one entry is lit and no more: 40 cells are half a line of 80, for lists in two columns,
  // and 160 are the two full lines that a relationship takes.
  const auto look = [text](const Display& display) {
    std::string lit;
    for (int row = 4; row <= 18; ++row) {
      for (const Cell& cell : display.cells[row]) {
        if (cell.attribute >= 0x10) lit += cell.character;
      }
    }
    EXPECT_THAT(lit, testing::HasSubstr(text)) << screenText(display);
    EXPECT_THAT(lit.size(), testing::AnyOf(40, 160));
  };
  return check(look, where);
}

// Entities: CUSTOMER 1, ORDER 2, DATE 3, LONER 4, BIN 5, SHELF 6, ALONE 7.
// Relationships: PLACES 1, DATED 2, REFERS 3, HOLDS 4.
std::string model() {
  // Data items are numbered in this order too: 1 is A_FIRST and A_THIRD, 2 is A_SECOND, and N001
  // to N047 are 3 to 49. That makes 50 names, sorted on two pages of 30 and 20. The relations are
  // FORM 1, SLIP 2 and TIDY 3. The "@" stands for each generated name.
  return R"({"items": [{"names": ["A_FIRST", "A_THIRD"]}, {"names": ["A_SECOND"]},)" +
         each(numbered("N", 1, 47), R"({"names": ["@"]})") + R"(],
    "diagrams": [
      {"name": "BARE"},
      {"name": "SALES",
       "entities": [{"name": "CUSTOMER"}, {"name": "ORDER"},
                    {"name": "DATE", "operational_master": true}, {"name": "LONER"}],
       "relationships": [{"name": "PLACES", "master": "CUSTOMER", "detail": "ORDER"},
                         {"name": "DATED", "master": "DATE", "detail": "ORDER", "one_to_one": true},
                         {"name": "REFERS", "master": "CUSTOMER", "detail": "CUSTOMER"}]},
      {"name": "STOCK", "entities": [{"name": "BIN"}, {"name": "SHELF"}],
       "relationships": [{"name": "HOLDS", "master": "SHELF", "detail": "BIN"}]},
      {"name": "UNLINKED", "entities": [{"name": "ALONE"}]}],
    "relations": [{"name": "FORM", "set": "R"}, {"name": "SLIP", "set": "R", "level": 7},
                  {"name": "TIDY", "set": "O"}]})";
}

class DialogueTest : public ListsTest {
 protected:
  DialogueTest() : ListsTest(model()) {}

  // Runs one dialogue from start to end. Hot keys are switched on each time because the dialogue
  // leaves them off. Each call makes a new ReportOptions, but the database and its currency carry
  // over from the call before. An empty result means that the user left without choosing.
  std::optional<REPORT_CHOICE> choose(OBJECT_KIND kind, Script script,
                                      FILTER_CODE filter = FILTER_CODE::None, char prefix = ' ') {
    library.video.setHotKeys(true);
    console.play(std::move(script));
    auto choice = ReportOptions(library, lists).RG_REPORT_OPTIONS(kind, filter, prefix);
    EXPECT_TRUE(console.finished());
    return choice;
  }

  // Keeps the order of marking. If the dialogue was abandoned, value() throws and the test fails
  // there.
  static std::vector<int> marksOf(const std::optional<REPORT_CHOICE>& choice) {
    std::vector<int> numbers;
    for (const Reference& mark : choice.value().marked) numbers.push_back(referenceNumber(mark));
    return numbers;
  }

  // The diagram must be current in three ways: as a member of LDSDIAGS, and as the owner in both
  // ENTITIES and RELNAMES.
  void expectDiagram(std::string_view name) {
    EXPECT_EQ(memberItem(db, "LDNAME", "LDSDIAGS"), name);
    EXPECT_EQ(ownerItem(db, "LDNAME", "ENTITIES"), name);
    EXPECT_EQ(ownerItem(db, "LDNAME", "RELNAMES"), name);
  }
};

TEST_F(DialogueTest, MovesOverRowsAndPagesAndRingsAtTheEdges) {
  // A column has 15 lines, so Right goes from the 1st name to the 16th, N013, and seven Downs lead
  // to the 23rd, N020. PgDn keeps the place on the page, but the second page has just 20 names, so
  // the highlight stops at the last, N047. Right from the left column's seventh line ends there
  // for the same reason, without a bell. PgUp then gives the 20th name, N017. The six bells are
  // Up, Left and PgUp at the start, the second Right, and Down and PgDn on N047.
  choose(DataItemName, {highlights("A_FIRST"),
                        hides("PgUp"),
                        shows(ScreenMsg::RowsAfter),
                        Up,
                        Left,
                        PgUp,
                        Right,
                        highlights("N013"),
                        Right,
                        Down,
                        Down,
                        Down,
                        Down,
                        Down,
                        Down,
                        Down,
                        highlights("N020"),
                        PgDn,
                        highlights("N047"),
                        shows(ScreenMsg::RowsBefore),
                        hides("PgDn"),
                        Down,
                        PgDn,
                        Left,
                        Down,
                        Down,
                        Right,
                        highlights("N047"),
                        PgUp,
                        highlights("N017"),
                        Esc});
  EXPECT_EQ(console.bells(), 6);
}

TEST_F(DialogueTest, MarksADataItemUnderAllItsNames) {
  // Enter marks what was typed, by name or by number, or else the highlighted row, and a second
  // Enter takes the mark off. One mark shows at both names of item 1. Small letters and a space
  // will do: "a second" finds A_SECOND. The marks come back in the order they were made, and N040
  // is item 42.
  const auto choice = choose(
      DataItemName, {Down, Down, Enter, shows("►A_FIRST"), shows("►A_THIRD"), highlights("A_THIRD"),
                     "n040", Enter, "2", Enter, shows("►A_SECOND"), Enter, hides("►A_SECOND"),
                     "a second", Enter, PgDn, shows("►N040"), End});
  EXPECT_THAT(marksOf(choice), ElementsAre(1, 42, 2));
  // choose switched them on, so it is the dialogue that turned them off.
  EXPECT_FALSE(library.video.hotKeys());

  // The next report starts without marks, and Esc clears them before it leaves.
  EXPECT_FALSE(choose(DataItemName, {hides("►"), Enter, shows("►"), Esc, hides("►"), Esc}));
}

TEST_F(DialogueTest, SearchesAndReportsWhatTheSearchLeft) {
  // A search that finds nothing leaves an empty list, on which Enter has nothing to mark. A name
  // may not begin with an underscore, and Esc leaves the search question for the list. With no
  // mark at End, the choice carries the start of the last search, "N04", and no picked list.
  const auto choice = choose(DataItemName, {F2,
                                            shows(Prompt::SearchFrom),
                                            "X",
                                            Enter,
                                            shows(Error::NoNameStartsSo),
                                            Enter,
                                            hides("A_FIRST"),
                                            Enter,
                                            shows(Error::NothingChosen),
                                            Enter,
                                            F2,
                                            "_N",
                                            Enter,
                                            shows(Error::OuterUnderscore),
                                            Enter,
                                            Esc,
                                            shows(Prompt::MarkForReport),
                                            F2,
                                            "N04",
                                            Enter,
                                            highlights("N040"),
                                            hides("N039"),
                                            End});
  EXPECT_FALSE(choice.value().pickedList());
  EXPECT_EQ(choice->startName, "N04");
}

TEST_F(DialogueTest, KeepsThePageKeysTrueAfterPagingInATypedNameOrASearch) {
  // Page keys turn the list while a name is half typed or the search question is open. After
  // Backspace has emptied the field, Enter takes the highlighted N028, first on the second page.
  // The bells are for PgDn on the last page and for the final PgUp: the PgUp inside the search had
  // already gone back to the first page.
  choose(DataItemName,
         {"N", PgDn, shows("N047"), PgUp, PgDn, Backspace, Enter, highlights("N028"), PgDn, PgUp,
          highlights("A_FIRST"), PgDn, F2, PgUp, Esc, PgUp, highlights("A_FIRST"), Esc});
  EXPECT_EQ(console.bells(), 2);
}

TEST_F(DialogueTest, ChoosesADiagramAndRefusesTheEntitiesOfAnother) {
  // A diagram is chosen by its full name, not by a number. What was refused stays in the field:
  // "S" typed after "SALE" makes SALES, and "1" and "9" need a Backspace. Entity 5, BIN, exists
  // but belongs to STOCK, so it gets a different error from 9. A typed name is looked up beyond
  // the search: CUSTOMER can be marked while the list holds just the names with O.
  const auto choice = choose(Entity, {Enter,
                                      shows(Error::DiagramWithoutEntities),
                                      Enter,
                                      "1",
                                      Enter,
                                      shows(Error::NameNotNumber),
                                      Enter,
                                      Backspace,
                                      "SALE",
                                      Enter,
                                      shows(Error::NoSuchName),
                                      Enter,
                                      "S",
                                      Enter,
                                      showsAt(1, 32, "SALES"),
                                      showsAt(5, 0, "    3 O  DATE"),
                                      "9",
                                      Enter,
                                      shows(Error::NoSuchReference),
                                      Enter,
                                      Backspace,
                                      "5",
                                      Enter,
                                      shows(Error::OnAnotherDiagram),
                                      Enter,
                                      F2,
                                      "O",
                                      Enter,
                                      Enter,
                                      shows("►ORDER"),
                                      "CUSTOMER",
                                      Enter,
                                      End});
  EXPECT_THAT(marksOf(choice), ElementsAre(2, 1));
  expectDiagram("SALES");
}

TEST_F(DialogueTest, ListsAllRelationshipsOfADiagram) {
  // UNLINKED has an entity but no relationships, which comes out only once the question about one
  // entity is answered. The list goes by name, so DATED, number 2, stands first, with its master
  // and detail on two lines. PLACES is marked and unmarked again, so the choice falls back on the
  // search for "RE".
  const auto choice = choose(Relationship, {"UNLINKED",
                                            Enter,
                                            shows(Prompt::OneEntityOnly),
                                            "N",
                                            shows(Error::DiagramWithoutRelationships),
                                            Enter,
                                            Enter,
                                            Esc,
                                            "SALES",
                                            Enter,
                                            "n",
                                            showsAt(4, 0, "    2 1:1 DATED"),
                                            showsAt(4, 41, "Op Mas DATE"),
                                            showsAt(5, 41, "Detail ORDER"),
                                            Down,
                                            highlights("1:M PLACES"),
                                            Enter,
                                            shows("►PLACES"),
                                            Enter,
                                            hides("►PLACES"),
                                            F2,
                                            "RE",
                                            Enter,
                                            hides("PLACES"),
                                            End});
  EXPECT_EQ(choice.value().startName, "RE");
  EXPECT_FALSE(choice->ofOneEntity);
  expectDiagram("SALES");
}

TEST_F(DialogueTest, ListsTheRelationshipsOfOneEntityAndKeepsItCurrent) {
  // Esc in the entity list goes back to the diagrams. LONER is on SALES but has no relationships,
  // and SHELF, 6, is on STOCK. ORDER's list leaves out REFERS, which joins CUSTOMER to itself.
  // There is no search in this list: after F2 the text "DATED" marks a row instead of narrowing
  // the list. At the end ORDER must still be the current entity, although other relationships were
  // looked up since.
  const auto choice = choose(Relationship, {"STOCK",
                                            Enter,
                                            "Y",
                                            shows("SHELF"),
                                            Esc,
                                            hides("SHELF"),
                                            "SALES",
                                            Enter,
                                            "Y",
                                            "LONER",
                                            Enter,
                                            shows(Error::EntityWithoutRelationships),
                                            Enter,
                                            "6",
                                            Enter,
                                            shows(Error::OnAnotherDiagram),
                                            Enter,
                                            "ORDER",
                                            Enter,
                                            showsAt(2, 25, "    2  ORDER"),
                                            hides("REFERS"),
                                            hides("Search"),
                                            F2,
                                            "DATED",
                                            Enter,
                                            shows("►DATED"),
                                            "4",
                                            Enter,
                                            shows(Error::OnAnotherDiagram),
                                            Enter,
                                            "PLACES",
                                            Enter,
                                            End});
  EXPECT_THAT(marksOf(choice), ElementsAre(2, 1));
  EXPECT_TRUE(choice->ofOneEntity);
  expectDiagram("SALES");
  EXPECT_EQ(memberItem(db, "ENNAME", "ENTITIES"), "ORDER");
}

TEST_F(DialogueTest, MarksOnlyTheRelationsThatQualify) {
  // Links FORM to TIDY. The search in RLNTO sets FORM's list as the place to connect to, and only
  // then is TIDY made current. FORM's list may be empty, so that result is not required.
  required(db.DML_FIND_BY_KEY("RLNREFS", referenceOf(1)));
  found(db.DML_FIND_FIRST_OF_MEMBER("RLNTO,RLNREFS"));
  required(db.DML_FIND_BY_KEY("RLNREFS", referenceOf(3)));
  required(db.DML_CONNECT("RLNTO"));

  using enum FILTER_CODE;
  // In each case the typed relation is refused, and the Enter after the message marks the first
  // one listed. Linked now are FORM alone; SLIP has the level that FinalLevel asks for; TIDY is
  // not in set R.
  for (const auto& [filter, listed, refused, error] :
       {std::tuple{LinkedOn, 1, "SLIP", Error::RelationNotLinked},
        {LinkedOn, 1, "3", Error::RelationNotRaw},
        {NotLinkedOn, 2, "FORM", Error::RelationLinked},
        {NotFinalLevel, 1, "SLIP", NO_ERROR},
        {FinalLevel, 2, "FORM", NO_ERROR}}) {
    const Script script{refused, Enter, shows(error), Enter, Enter, End};
    EXPECT_THAT(marksOf(choose(Relation, script, filter, 'R')), ElementsAre(listed));
  }
  EXPECT_FALSE(choose(Relation, {shows(Prompt::NothingToReport), Enter}, ManyLinks));
}

TEST_F(DialogueTest, SurvivesAnyKeysAndMarksOnlyOnTheChosenDiagram) {
  // Enter stands six times among the 27 keys, so that random play gets past the diagrams to the
  // marks more often.
  const std::vector<KEY_CODE> keys{
      Enter, Enter, Enter,  Enter, Enter, Enter, Esc, Up,  Down, Down, Right, PgUp, PgDn,     F1,
      F2,    AltF5, AltF10, AltF9, Ins,   'Y',   'N', 'S', '1',  '4',  '5',   End,  Backspace};
  // A fixed seed gives the same keys in each run, so a failure can be repeated. Each of the four
  // kinds gets 30 rounds.
  std::mt19937 random(1);
  for (int round = 0; round < 120; ++round) {
    const OBJECT_KIND kind = std::array{Entity, Relationship, DataItemName, Relation}[round % 4];
    library.video.setHotKeys(true);
    console.playFrom([&](const Display&) { return keys[random() % keys.size()]; });
    const auto choice = ReportOptions(library, lists).RG_REPORT_OPTIONS(kind);
    // Data items and relations are chosen without a diagram, so there is none to compare.
    if (!choice || kind == DataItemName || kind == Relation) continue;

    // Read before the marks are looked up, because each lookup moves the currency to the marked
    // object and its diagram.
    const std::string diagram = memberItem(db, "LDNAME", "LDSDIAGS");
    EXPECT_THAT(row(1), testing::HasSubstr(diagram));
    for (const Reference& mark : choice->marked) {
      required(lists.finder.AC_FIND_OBJECT(kind, NO_PREFIX, mark));
      expectDiagram(diagram);
    }
  }
}

TEST_F(DialogueTest, OffersTheHotKeys) {
  // F1 explains whatever message is showing, be it a question or an error. Text already typed
  // outlasts the options: "SA" before them and "LES" after them choose SALES.
  choose(Entity, {F1,
                  showsHelp(Prompt::DiagramOfEntities),
                  Esc,
                  highlights("BARE"),
                  Enter,
                  F1,
                  showsHelp(Error::DiagramWithoutEntities),
                  Esc,
                  Enter,
                  AltF5,
                  showsTerse(Prompt::DiagramOfEntities),
                  "SA",
                  AltF6,
                  shows(ScreenMsg::Options),
                  "6",
                  Esc,
                  shows(Prompt::DiagramOfEntities),
                  "LES",
                  Enter,
                  shows(Prompt::MarkForReport),
                  Esc});
}

class ManyDiagramsTest : public ListsTest {
 protected:
  // The relationship of each diagram joins its one entity to itself, so the list for D031 holds
  // just RD031.
  ManyDiagramsTest()
      : ListsTest(R"({"diagrams": [)" +
                  each(numbered("D", 1, 31),
                       R"({"name": "@", "entities": [{"name": "E@"}],
                           "relationships": [{"name": "R@", "master": "E@", "detail": "E@"}]})") +
                  "]}") {}
};

// While the diagrams fill more than a page, a page key at the question lists the whole diagram.
TEST_F(ManyDiagramsTest, APageKeyAtTheOneEntityQuestionListsTheWholeDiagram) {
  const auto choose = [this](Script script) {
    console.play(std::move(script));
    auto choice = ReportOptions(library, lists).RG_REPORT_OPTIONS(Relationship);
    EXPECT_TRUE(console.finished());
    return choice;
  };
  const Step listed = shows("1:M RD031");
  // D031 is typed while the first page of diagrams is showing, so PgDn has a page to go to and
  // does not ring. In the second case the list was turned first, which leaves PgUp as the key that
  // works.
  EXPECT_FALSE(
      choose({"D031", Enter, shows(Prompt::OneEntityOnly), PgDn, listed, End}).value().ofOneEntity);
  EXPECT_FALSE(choose({PgDn, "D031", Enter, shows(Prompt::OneEntityOnly), PgUp, listed, End})
                   .value()
                   .ofOneEntity);
  EXPECT_EQ(console.bells(), 0);

  // Before the first page of diagrams there is none.
  EXPECT_TRUE(choose({"D002", Enter, PgUp, "N", shows("1:M RD002"), End}));
  EXPECT_EQ(console.bells(), 1);
}

TEST_F(ListsTest, AbandonsAReportOnAProjectWithoutDiagrams) {
  // One message, and after Enter the dialogue gives up, since no diagram can be chosen.
  console.play({shows(Error::NoDiagrams), Enter});
  EXPECT_FALSE(ReportOptions(library, lists).RG_REPORT_OPTIONS(Relationship));
}

TEST_F(ListsTest, TakesANameWithARoleAndEndOnlyAfterAName) {
  // End is refused while the field is empty. A role must be set off from the name, so three Lefts
  // go back to the brace and " {X}" is typed over "{X}". The spaces become underscores and the
  // letters capitals in the result.
  console.play({End, shows(Error::NameWanted), Enter, "order date{X}", Enter,
                shows(Error::RoleNotSetOff), Enter, Left, Left, Left, " {X}", Enter});
  const EnteredName name = lists.selector.ST_ENTER_NAME(ExtraKeys::End, NameKind::WithRole, {});
  EXPECT_TRUE(name.entered);
  EXPECT_EQ(name.name, "ORDER_DATE_{X}");
}

}  // namespace
}  // namespace talmerion::earlier
