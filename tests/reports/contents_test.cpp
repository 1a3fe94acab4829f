// What each report prints, and how the user gets to it.

#include <fstream>

#include "reports/report_test.h"

namespace talmerion::reports {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A missing file gives an empty string, so it shows as a difference in the comparison and not as
// an error of its own.
std::string expectedPrintout(const std::string& name) {
  std::ifstream file(TALMERION_SOURCE_DIR "/tests/reports/expected/" + name + ".txt");
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(ReportTest, PrintsTheSampleProjectAsExpected) {
  struct Case {
    std::string name;
    Transaction report;
    Script script;
  };
  // Each script holds the keys that lead from the start of the report to its end; the first two
  // reports ask for nothing.
  const Case cases[] = {
      {"item_names", ITEMPRINT, {}},
      {"diagram_names", DIAGPRINT, {}},
      {"item_usage",
       USAGEPRINT,
       {"ab", End, "ADDRESS", Enter, "BOOK_NO", Enter, "PHONE_NO", Enter, End}},
      {"entity_names", SUMPRINT, {End, "SALES", Enter, End, Esc}},
      {"entity_summary",
       SUMPRINT,
       {"ABCD", End, "SALES", Enter, "SUBJECT", Enter, "CUSTOMER", Enter, End, Esc}},
      {"entity_description",
       DESCPRINT,
       {"SALES", Enter, "CUSTOMER_ORDER", Enter, "AUTHORSHIP", Enter, End, Esc}},
      {"relationships", LINKPRINT, {"SALES", Enter, "N", "PLACES", Enter, "7", Enter, End, Esc}}};
  useSample();
  // A report may only read, so the export taken before all of them must match the one after.
  const std::string before = exported();
  for (const auto& [name, report, script] : cases) {
    EXPECT_EQ(print(report, script), expectedPrintout(name)) << name;
  }
  EXPECT_EQ(exported(), before);
}

TEST_F(ReportTest, CoversTheWholeListOrWhatASearchHasLeft) {
  useSample();
  // F2 searches by the start of a name and End then takes the whole list, which has shrunk to the
  // three names with PUBLI.
  const std::string usage = print(USAGEPRINT, {"B", End, F2, "PUBLI", Enter, End});
  EXPECT_THAT(matches(usage, "Data Item +(\\w+) .*Con\n"),
              ElementsAre("PUBLICATION_DATE", "PUBLISHER_CODE", "PUBLISHER_NAME"));
  EXPECT_THAT(usage, AllOf(HasSubstr("LDS Diagram"), Not(HasSubstr("OPT"))));

  EXPECT_THAT(matches(print(DESCPRINT, {"BUYING", Enter, End, Esc}), "\nEntity Name +(\\w+)"),
              ElementsAre("BOOK", "BRANCH", "PUBLISHER", "PURCHASE", "PURCHASE_LINE", "STOCK"));

  // N covers the relationships of the whole diagram, Y those of one entity, which the script names
  // next.
  const auto relationships = [&](const Script& script) {
    return matches(print(LINKPRINT, script), "\nRelationship   (\\w+)");
  };
  EXPECT_THAT(relationships({"SALES", Enter, "N", F2, "P", Enter, End, Esc}),
              ElementsAre("PAYS", "PLACES", "PUBLISHES"));
  // One entity's: as master, then as detail.
  EXPECT_THAT(relationships({"SALES", Enter, "Y", "CUSTOMER_ORDER", Enter, End, Esc}),
              ElementsAre("CONSISTS_OF", "PLACES", "TAKEN_ON"));
  // NARROWS_TO comes twice in this printout, so the names must not be checked as if they were
  // distinct.
  EXPECT_THAT(relationships({"SALES", Enter, "Y", "SUBJECT", Enter, End, Esc}),
              ElementsAre("CLASSIFIES", "NARROWS_TO", "NARROWS_TO"));
  // A relationship named after the entity cuts its list down to that one.
  EXPECT_THAT(relationships({"SALES", Enter, "Y", "BOOK", Enter, "PUBLISHES", Enter, End, Esc}),
              ElementsAre("PUBLISHES"));
}

TEST_F(ReportTest, SummaryPrintsTheTickedBlocksAndStartsEachPassAfresh) {
  useSample();
  // The boxes are switched by their letters. Esc after the first End drops the tick of A. D alone
  // rings, as it needs C; CD ticks both, the next C clears C and makes D unavailable, and CBB
  // ticks C again while B goes on and off. D's tick does not come back, so C alone is ticked at
  // the second End, and the pass after the printout starts with empty boxes.
  const std::string text =
      print(SUMPRINT, {"A",
                       End,
                       Esc,
                       shows(ScreenMsg::FirstBoxEmpty),  // Esc comes back here
                       "D",
                       shows(ScreenMsg::FourthBoxUnavailable),  // rings without C
                       "CD",
                       shows(ScreenMsg::FourthBoxTicked),  //
                       "C",
                       shows(ScreenMsg::FourthBoxUnavailable),  //
                       "CBB",
                       shows(ScreenMsg::FourthBoxEmpty),  //
                       End,
                       "SALES",
                       Enter,
                       "CUSTOMER",
                       Enter,
                       End,  //
                       shows(ScreenMsg::ThirdBoxEmpty),
                       hides("LDS diagram"),  //
                       F1,
                       showsHelp(Prompt::ChooseSummaryOptions),
                       Esc,
                       Esc});
  EXPECT_EQ(console.bells(), 1);
  EXPECT_THAT(matches(text, "\n(Entity vol|Entity Desc|Masters|Details|Data Items)"),
              ElementsAre("Entity vol", "Data Items"));
  EXPECT_THAT(text, Not(HasSubstr("Left out for customers")));
}

TEST_F(ReportTest, LongValuesKeepTheirColumns) {
  import(R"({"items": [{"names": ["TWENTY_CHARACTERS_XX"], "length": 32767,
                        "format": "ALPHANUMERIC JUSTIFIED RIGHT XYZ"}],
             "diagrams": [{"name": "D", "entities": [{"name": "E", "items": [
               {"name": "TWENTY_CHARACTERS_XX", "role": "SEVEN_X"},
               {"name": "TWENTY_CHARACTERS_XX", "role": "EIGHT_XX"}]}]}]})");
  // Name and role share 30 columns. The 20 characters plus _{SEVEN_X} make exactly 30, while
  // _{EIGHT_XX} would make 31, so that role is left out and the length stays in its column.
  EXPECT_THAT(
      print(DESCPRINT, {Enter, End, Esc}),
      HasSubstr(
          "        TWENTY_CHARACTERS_XX_{SEVEN_X}  32767  ALPHANUMERIC JUSTIFIED RIGHT XYZ\n"
          "        TWENTY_CHARACTERS_XX            32767  ALPHANUMERIC JUSTIFIED RIGHT XYZ\n"));
  // This report has a wider column: 30 characters with 5 spaces and 31 with 4 both put the number
  // in the same place.
  EXPECT_THAT(print(USAGEPRINT, {"B", End, End}),
              HasSubstr("  1 TWENTY_CHARACTERS_XX_{SEVEN_X}     1\n" + std::string(41, ' ') +
                        "TWENTY_CHARACTERS_XX_{EIGHT_XX}    2\n"));
}

TEST_F(ReportTest, PrintsNothingWhenThereIsNothingOrTheUserLeaves) {
  print(ITEMPRINT, {shows(Prompt::NothingToReport), hides("Working"), Enter});
  print(DIAGPRINT, {shows(Error::NoDiagrams), Enter});
  print(USAGEPRINT, {End, shows(Prompt::NothingToReport), Enter});
  print(DESCPRINT, {shows(Error::NoDiagrams), Enter});
  useSample();
  print(USAGEPRINT, {"A", Esc});
  print(USAGEPRINT, {End, Esc});
  print(LINKPRINT, {"SALES", Enter, "N", Esc});
  // Leaving by Esc must not leave an empty file behind either.
  EXPECT_THAT(printouts(), IsEmpty());
}

TEST_F(ReportTest, SaysSoWhenASearchLeftNothingToPrint) {
  // No name begins with ZZZ, so after the message the list is empty and End has nothing to print.
  // These steps are spliced in after the keys that lead to each report's list.
  const Script emptied{
      F2,   "ZZZ", Enter, shows(Error::NoNameStartsSo), Enter, End, shows(Prompt::NothingToPrint),
      Enter};
  const std::pair<Transaction, Script> cases[] = {
      {USAGEPRINT, Script{End} + emptied},
      {SUMPRINT,
       Script{End, "SALES", Enter} + emptied + Script{shows(Prompt::ChooseSummaryOptions), Esc}},
      {DESCPRINT, Script{"SALES", Enter} + emptied + Script{shows(Prompt::DiagramOfEntities), Esc}},
      {LINKPRINT,
       Script{"SALES", Enter, "N"} + emptied + Script{shows(Prompt::DiagramOfRelationships), Esc}}};
  useSample();
  for (const auto& [report, script] : cases) print(report, script);
  EXPECT_THAT(printouts(), IsEmpty());
}

TEST_F(ReportTest, StopsBeforeAnythingElseWhenTheRepositoryDoesNotOpen) {
  // These words are no database, so opening it fails and the program stops before SUMPRINT can ask
  // for its options.
  directory.write("repository.db", "my notes");
  for (const Transaction& report : {ITEMPRINT, SUMPRINT}) {
    program = report;
    EXPECT_THAT(runToStop("S: TX", {shows("FATAL ERROR"), Enter}), HasSubstr("3005"));
  }
  EXPECT_THAT(printouts(), IsEmpty());
}

}  // namespace
}  // namespace talmerion::reports
