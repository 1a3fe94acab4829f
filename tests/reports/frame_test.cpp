// What all reports share: page breaks, print modes, output to the screen, and cancelling.

#include <sstream>

#include "base/text.h"
#include "reports/report_test.h"

namespace talmerion::reports {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

std::vector<std::string> pagesOf(const std::string& printout) {
  std::vector<std::string> pages;
  std::istringstream text(printout);
  for (std::string page; std::getline(text, page, '\f');) pages.push_back(page);
  return pages;
}

// A JSON list of `count` copies of the element, numbered where it has a "#".
std::string listOf(int count, const std::string& element) {
  std::string list;
  for (int i = 1; i <= count; ++i) {
    list += (i > 1 ? "," : "") + std::regex_replace(element, std::regex("#"), std::to_string(i));
  }
  return "[" + list + "]";
}

constexpr int ROWS = 24;
// What stands above the rows of the long model's blocks.
constexpr const char* BLOCK_HEADS =
    "(RAW Relation Name|\n    Entity Name +Ref|Entity Description|Data Items +Name|"
    "Vol Comment|Relationship Description)";

// An entity, a relationship and a relation that need several pages. The entity has no masters.
std::string longModel() {
  const std::string description = listOf(ROWS, R"("ROW_#")");
  const std::string uses = listOf(ROWS, R"({"name": "ITEM", "role": "ROW_#"})");
  return R"({"diagrams": [{"name": "D", "entities": [{"name": "A", "description": )" + description +
         R"(, "items": )" + uses +
         R"(}, {"name": "B"}], "relationships": [{"name": "R", "master": "A", "detail": "B",
         "comment": "ROW_0", "description": )" +
         description + R"(}]}], "relations": [{"name": "FORM", "set": "R", "fields": )" + uses +
         "}]}";
}

TEST_F(ReportTest, EveryPageOfAnyLengthHasItsHeadingAndNoRowIsLost) {
  struct Case {
    Transaction report;
    Script script;
    int rows;
  };
  const Case cases[] = {{SUMPRINT, {"ABCD", End, Enter, Enter, End, Esc}, 2 * ROWS},
                        {DESCPRINT, {Enter, Enter, End, Esc}, 2 * ROWS},
                        {LINKPRINT, {Enter, "N", End, Esc}, ROWS + 1},
                        {USAGEPRINT, {"AB", End, End}, 2 * ROWS}};
  import(longModel());
  directory.write("SHORT.PTR", "C:\n\nTITLE\n");
  for (int length = 20; length <= 32; ++length) {
    directory.write("PARAMS.DAT", "PI\nNT\nNL 010\nPL 0" + std::to_string(length) + "\n");
    for (const auto& [report, script, rows] : cases) {
      SCOPED_TRACE(std::string(report.name) + ", " + std::to_string(length) + " lines");
      const std::string text = print(report, script, "S: SHORT");
      EXPECT_THAT(matches(text, "(ROW_)"), SizeIs(rows));
      int continuation = 0;
      for (const std::string& page : pagesOf(text)) {
        const std::string number = continuation > 0 ? rightAligned(continuation, 4) : "";
        ++continuation;
        ASSERT_THAT(page, AllOf(StartsWith(repeated('-', 80)),
                                HasSubstr("Page" + rightAligned(continuation, 6) + "\n"),
                                HasSubstr(" Con" + number + "\n")));
        EXPECT_LT(std::ranges::count(page, '\n'), length);
        // A block that goes on after a break has its head again above its rows.
        if (const std::size_t row = page.find("ROW_"); row != std::string::npos) {
          EXPECT_THAT(page.substr(0, row), ContainsRegex(BLOCK_HEADS));
        }
      }
      EXPECT_GT(continuation, 1);
      // The usage summary names a relation, a diagram and an entity only where they change.
      if (report.name == USAGEPRINT.name) {
        for (const char* user : {"\n    (FORM) ", "\n(D)\n", "\n    (A) "}) {
          EXPECT_THAT(matches(text, user), SizeIs(1));
        }
      }
    }
  }
}

// Counted line by line from the top of the page.
TEST_F(ReportTest, BreaksAPageOnlyWhereWhatComesNextFindsTooFewLines) {
  import(R"({"items": )" + listOf(9, R"({"names": ["N#"]})") +
         R"(, "diagrams": [{"name": "D", "entities": [{"name": "E", "description": )" +
         listOf(50, R"("ROW_#")") + "}]}]}");
  const auto lastOnFirstPage = [](const std::string& text, const std::string& pattern) {
    return matches(pagesOf(text).front(), pattern).back();
  };
  // The description starts on line 19; a line of it needs 3 lines in the summary, 2 in the other.
  EXPECT_EQ(lastOnFirstPage(print(SUMPRINT, {"A", End, Enter, Enter, End, Esc}), "(ROW_\\d+)"),
            "ROW_46");
  EXPECT_EQ(lastOnFirstPage(print(DESCPRINT, {Enter, Enter, End, Esc}), "(ROW_\\d+)"), "ROW_47");

  // Each unused name takes 7 lines from line 7, and needs 10 to start: the eighth, on line 56 of
  // 63, goes to the next page.
  directory.write("SHORT.PTR", "C:\n\nTITLE\n");
  directory.write("PARAMS.DAT", "PI\nNT\nNL 010\nPL 063\n");
  const std::string usage = print(USAGEPRINT, {End, End}, "S: SHORT");
  EXPECT_EQ(lastOnFirstPage(usage, "Data Item +(N\\d)"), "N7");
  EXPECT_THAT(pagesOf(usage).at(1), ContainsRegex("Data Item +N8 .* Con\n"));
}

TEST_F(ReportTest, NameListsRepeatTheirHeadsWhenFewerThanFourLinesAreLeft) {
  import(R"({"diagrams": )" + listOf(55, R"({"name": "N#"})") + "}");
  import(R"({"diagrams": [{"name": "N1", "entities": )" + listOf(54, R"({"name": "N#"})") + "}]}");
  for (const std::string& text : {print(DIAGPRINT, {}), print(SUMPRINT, {End, Enter, End, Esc})}) {
    const std::vector<std::string> pages = pagesOf(text);
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_EQ(std::ranges::count(pages[0], '\n'), 63);
    EXPECT_THAT(pages[1], AllOf(HasSubstr(" Name"), HasSubstr(" N9")));
  }
}

TEST_F(ReportTest, StrikesEitherTheLabelsOrTheValuesTwice) {
  useSample();
  const auto struck = [](const std::string& text) { return matches(text, "\033G(\\w+)"); };
  EXPECT_THAT(struck(print(DIAGPRINT, {}, "S: NONE")), testing::Contains("BUYING"));
  EXPECT_THAT(struck(print(DESCPRINT, {Enter, Enter, End, Esc}, "S: NONE")),
              AllOf(testing::Contains("BOOK"), Not(testing::Contains("Ref"))));
  const std::string usage = print(USAGEPRINT, {End, Enter, End}, "S: NONE");
  EXPECT_THAT(struck(usage), AllOf(testing::Contains("Ref"), Not(testing::Contains("ACCOUNT_NO"))));
  // The heading of a name is underlined in normal type from the start of the line.
  EXPECT_THAT(matches(usage, "\n([^-\n]*)-{30} "),
              AllOf(Not(IsEmpty()), testing::Each("\033H\033P" + repeated(' ', 15))));
}

TEST_F(ReportTest, GoesToTheScreenTwentyLinesAtATime) {
  useSample();
  settings.printerOn = false;
  print(LINKPRINT, {"SALES", Enter, "N", "PLACES", Enter, End, shows("check the printer"), Esc,
                    shows("OUTPUT REDIRECTED"), showsAt(21, 0, "Volumes"), Enter,
                    showsAt(11, 73, "Con   1"), showsAt(14, 0, "Vol Comment"), Enter,
                    hides("OUTPUT REDIRECTED"), shows(Prompt::DiagramOfRelationships), Esc});
  // The name in progress is not written over the first line.
  print(USAGEPRINT, {End, "TOWN", Enter, End, Esc, showsAt(2, 0, repeated('-', 80)), Enter});
  // Nor does "Printing..." stay under it when the printer fails on its opening codes.
  print(DIAGPRINT, {Esc, shows("SALES"), hides("Printing"), Enter}, "S: NONE");
  // While it prints page after page on the screen, the message line says so.
  print(ITEMPRINT,
        {Esc, shows("ACCOUNT_NO"), showsAt(22, 1, "Printing..."), Esc,
         shows(Prompt::ReportCancelled), Enter, shows("Report cancelled by user"), Enter},
        "S: NONE");
  EXPECT_THAT(printouts(), IsEmpty());
}

TEST_F(ReportTest, EscOnAScreenPageCancelsWithoutSpoilingThePage) {
  useSample();
  settings.printerOn = false;
  print(ITEMPRINT,
        {Esc, shows("ACCOUNT_NO"), Esc, shows("Page     2"), shows(Prompt::ReportCancelled), Enter,
         hides("Go on"), shows("Page     2"), shows("Report cancelled by user"), Enter});
}

TEST_F(ReportTest, EscWhilePrintingEndsTheReportAfterTheCurrentObject) {
  useSample();
  const Script cancel{"SALES", Enter, "BOOK", Enter, "STOCK", Enter, End, typedAhead(Esc)};
  const auto around = [&](Script before, const Script& after) {
    before.insert(before.end(), cancel.begin(), cancel.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  const std::string text = print(DESCPRINT, around({}, {Esc, Esc}));
  EXPECT_THAT(matches(text, "\nEntity Name +(\\w+)"), ElementsAre("BOOK"));
  EXPECT_THAT(text, AllOf(HasSubstr("Data Items"), HasSubstr("*    Report cancelled by user    *"),
                          EndsWith("*\n\f")));

  EXPECT_THAT(print(SUMPRINT, around({End}, {Esc})), HasSubstr("cancelled"));

  EXPECT_THAT(
      print(LINKPRINT, {"SALES", Enter, "Y", "BOOK", Enter, End, typedAhead(Esc), Enter, Esc}),
      AllOf(HasSubstr("ORDERED_AS"), Not(HasSubstr("Page     2"))));
}

// After a cancelled report each program names what Enter and Esc do in it, and does that.
TEST_F(ReportTest, TheKeysAfterACancelledReportDoWhatItsPromptSays) {
  useSample();
  const Script optionsAgain{shows(Prompt::ChooseSummaryOptions), Esc};
  const Script entityChoiceAgain{shows(Prompt::DiagramOfEntities), Esc};
  const Script relationshipChoiceAgain{shows(Prompt::DiagramOfRelationships), Esc};
  const struct {
    const Transaction& report;
    Script printing;
    Prompt prompt;
    Script afterEnter;
    Script afterEsc;
  } cases[] = {
      {USAGEPRINT, {End, End}, Prompt::ReportCancelled, {}, {}},
      {ITEMPRINT, {}, Prompt::ReportCancelled, {}, {}},
      {DIAGPRINT, {}, Prompt::ReportCancelled, {}, {}},
      {SUMPRINT, {End, Enter, End}, Prompt::ReportCancelledBackToOptions, optionsAgain, {}},
      {DESCPRINT,
       {Enter, End},
       Prompt::ReportCancelledChooseAgain,
       entityChoiceAgain,
       entityChoiceAgain},
      {LINKPRINT,
       {"SALES", Enter, "N", End},
       Prompt::ReportCancelledChooseAgain,
       relationshipChoiceAgain,
       relationshipChoiceAgain},
  };
  for (const auto& [report, printing, prompt, afterEnter, afterEsc] : cases) {
    for (const auto& [key, after] : {std::pair{Enter, afterEnter}, std::pair{Esc, afterEsc}}) {
      SCOPED_TRACE(std::string(report.name) + (key == Enter ? ", Enter" : ", Esc"));
      EXPECT_THAT(print(report, printing + Script{typedAhead(Esc), shows(prompt), key} + after),
                  HasSubstr("Report cancelled by user"));
    }
  }
}

// The last characters of a printout are written as the report ends; when that fails, the printer
// is not ready as at any other write, and once it is the whole report is there.
TEST_F(ReportTest, AFailedLastWriteAsksAboutThePrinter) {
  useSample();
  for (const Transaction& report : {ITEMPRINT, DIAGPRINT}) {
    const std::string whole = print(report, {});
    files.leaveRoomFor(whole.size() - 1);
    EXPECT_EQ(print(report, {shows("Please check the printer"), check([&](auto&) { files.mend(); }),
                             Enter}),
              whole);
  }
}

}  // namespace
}  // namespace talmerion::reports
