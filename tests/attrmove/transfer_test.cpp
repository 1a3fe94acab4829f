/*
 * Checks what a transfer leaves behind: items, fields and descriptions on the destination, and the
 * exception report. The tests fill OLD and NEW with add, answer N so that entities are paired by
 * name, and compare the result. ItemRulesTest runs a table of cases through one such transfer
 * each, with exceptionsIn shortening the report to a few words. Other tests cover the report's
 * layout and pages, and a hang-up half way.
 */
#include <regex>

#include "attrmove/attrmove_test.h"
#include "schema/lds.h"
#include "schema/system.h"

namespace talmerion::attrmove {
namespace {

using testing::EndsWith;
using testing::SizeIs;

const Json DESCRIBED = {{"length", 120}, {"description", {"Old words."}}};

// Items in groups 1 to `count`, two in each.
std::string groups(int count) {
  // groups(2) gives P1:1 Q1:1 P2:2 Q2:2; count may be 9 at most, as a group is one digit.
  std::string items;
  for (char group = '1'; group < '1' + count; ++group) {
    items += std::string(items.empty() ? "" : " ") + 'P' + group + ':' + group + " Q" + group +
             ':' + group;
  }
  return items;
}

// The report in short: "key A, exists B, groups".
std::string exceptionsIn(const std::string& report) {
  // The first form captures the item's name and the first word of the reason; the other two
  // capture nothing, which is how the loop tells them apart. Blocks of other kinds leave no trace
  // in the result.
  const std::regex block(R"(Data item (\S+)\n +(already|marked)|exceeds 9|has a comment)");
  std::string found;
  for (std::sregex_iterator match(report.begin(), report.end(), block), end; match != end;
       ++match) {
    if (!found.empty()) found += ", ";
    if ((*match)[1].matched) {
      found += ((*match)[2] == "marked" ? "key " : "exists ") + match->str(1);
    } else {
      found += match->str() == "exceeds 9" ? "groups" : "description";
    }
  }
  return found;
}

TEST_F(AttrMoveTest, GivesABareEntityAllThatItsNamesakeHasAndPrintsNothing) {
  add("OLD", "CUSTOMER", "", Json::parse(R"({
    "length": 120, "period": "MONTH", "insertions": "40", "amendments": "15", "deletions": "2",
    "records": "9000", "entry_point": true, "description": ["Buys books.", "", "Or not."],
    "items": [{"name": "CUST_NO", "key": true}, {"name": "STREET", "group": 1},
              {"name": "TOWN", "role": "HOME", "group": 1, "optional": true, "comment": "Post"}]})"));
  add("NEW", "CUSTOMER", "", {{"length", 7}, {"period", "DAY"}, {"operational_master", true}});
  const Json source = entity("OLD", "CUSTOMER");

  run("S: TX", fromOldToNew({"n", shows(Prompt::SourceDiagram), Esc}));

  Json expected = source;
  // CUSTOMER of NEW keeps its reference 2, since it was added second, its operational_master and
  // its entry_point. The rest, such as the length 7 and the period DAY, gives way to the source.
  expected.update({{"ref", 2}, {"entry_point", false}, {"operational_master", true}});
  EXPECT_EQ(entity("NEW", "CUSTOMER"), expected);
  EXPECT_EQ(entity("OLD", "CUSTOMER"), source);
  EXPECT_THAT(printouts(), IsEmpty());
}

struct Case {
  std::string name;
  std::string source;
  std::string destination;
  // Just the items that arrive, as they stand behind those already there.
  std::string added;
  // In the form that exceptionsIn gives; empty when no report is expected.
  std::string exceptions;
};

class ItemRulesTest : public AttrMoveTest, public testing::WithParamInterface<Case> {};

TEST_P(ItemRulesTest, Hold) {
  const Case& rule = GetParam();
  add("OLD", "E", rule.source, DESCRIBED);
  add("NEW", "E", rule.destination);

  transferAll();

  // A space belongs only between two non-empty halves: *A and C make *A C, while OnlyKeys, which
  // adds nothing, must stay at X.
  const bool both = !rule.destination.empty() && !rule.added.empty();
  EXPECT_EQ(itemsOf("NEW", "E"), rule.destination + (both ? " " : "") + rule.added);
  EXPECT_EQ(printouts().empty() ? "" : exceptionsIn(printout()), rule.exceptions);
  const Json stored = entity("NEW", "E");
  // The length arrives in every case, but the description only if at least one item did.
  EXPECT_EQ(stored["length"], 120);
  EXPECT_EQ(stored["description"].empty(), rule.added.empty());
  // References within an entity run from 1 without gaps, also when items were refused or undone.
  int reference = 0;
  for (const Json& item : stored["items"]) EXPECT_EQ(item["ref"], ++reference);
}

// Keys go only into an entity that was empty at the start. Source groups are renumbered to the
// lowest free ones: with 1 and 3 taken, groups 1 and 2 become 2 and 4. A group is counted after
// the refusals, so when A and D exist, B and C are left alone and lose their groups, and E and F
// move from 3 to 1. With eight groups taken, B and C would get 9, E and F find none, and every
// item added to the entity is undone; P2, which comes later, is not reported.
INSTANTIATE_TEST_SUITE_P(
    Transfer, ItemRulesTest,
    testing::Values(
        Case{"KeyIntoEmptyEntity", "*A:5 *B:5 C", "", "*A:1 *B:1 C", ""},
        Case{"KeyAfterItems", "*A:1 *B:1 C", "*A", "C", "key A, key B"},
        Case{"OnlyKeys", "*A", "X", "", "key A"},
        Case{"RoleTellsItemsApart", "A A_{HOME} A_{WORK}", "A_{HOME}", "A A_{WORK}",
             "exists A_{HOME}"},
        Case{"UnderscoresOfARoleCount", "A_{OLD_} A_{OLD}", "A_{OLD_}", "A_{OLD}",
             "exists A_{OLD_}"},
        Case{"TwiceInTheSource", "A B A", "", "A B", "exists A"},
        Case{"LowestFreeGroups", "A:1 B:1 C:2 D:2 E", "W:1 X:1 Y:3 Z:3", "A:2 B:2 C:4 D:4 E", ""},
        Case{"GroupLosesAnItem", "A:1 B:1 C:1", "B", "A:1 C:1", "exists B"},
        Case{"NoGroupOfOne", "A:1 B:1 C:2 D:2 E:3 F:3", "A D", "B C E:1 F:1", "exists A, exists D"},
        Case{"NinthGroup", "A:1 B:1", groups(8), "A:9 B:9", ""},
        Case{"LoneItemNeedsNoGroup", "A:1 P1:1", groups(9), "A", "exists P1"},
        Case{"TenthGroupUndoesAllItems", "P1 A B:1 C:1 D E:2 F:2 P2", groups(8), "",
             "exists P1, groups"}),
    [](const auto& rule) { return rule.param.name; });

TEST_F(AttrMoveTest, CopiesADescriptionLongerThanTheEditorTakes) {
  add("OLD", "E", "A");
  add("NEW", "E", "");
  {
    const auto db = openRepository();
    ASSERT_EQ(db->DML_FIND_FIRST("ENTREFS"), DB_STATUS_OK);
    // Not found, as there is no description yet, but the call makes the entity the owner to which
    // the new lines are connected.
    ASSERT_EQ(db->DML_FIND_FIRST_OF_RUN_UNIT("DESCRIPS"), DB_STATUS_NOT_FOUND);
    // The bound is inclusive, which makes one line more than the maximum.
    for (int line = 0; line <= MAX_DESCRIPTION_LINES; ++line) {
      ASSERT_EQ(db->DML_CREATE_RECORD("DESCLINE", DESCLINE{std::to_string(line)}), DB_STATUS_OK);
      ASSERT_EQ(db->DML_CONNECT("DESCRIPS"), DB_STATUS_OK);
    }
    // The lines must be committed before the transfer opens the repository for itself.
    db->commit();
  }
  transferAll();
  EXPECT_EQ(entity("NEW", "E")["description"], entity("OLD", "E")["description"]);
  EXPECT_THAT(entity("NEW", "E")["description"], SizeIs(MAX_DESCRIPTION_LINES + 1));
}

TEST_F(AttrMoveTest, ReportsEachKindOfException) {
  add("OLD", "BARE", "", DESCRIBED);
  add("NEW", "BARE", "");
  add("OLD", "CROWDED", "A:1 B:1");
  // All nine groups are taken, so the pair A and B would need a tenth.
  add("NEW", "CROWDED", groups(9));
  add("OLD", "GONE", "A");
  add("OLD", "KNOWN", "*A ORDER_NUMBER_OF_CUSTOMER_{MAIN} B");
  add("NEW", "KNOWN", "ORDER_NUMBER_OF_CUSTOMER_{MAIN}", {{"description", {"New words."}}});

  run("S: TX", fromOldToNew({"N", shows(Prompt::SourceDiagram), Esc}));

  EXPECT_EQ(printout(),
            "--------------------------------------------------------------------------------\n"
            "                                TEST PROJECT                          Page     1\n"
            "\n"
            "                 TRANSFER ENTITY INFORMATION EXCEPTIONS        Date   07/05/1990\n"
            "--------------------------------------------------------------------------------\n"
            "\n"
            "    Source Diagram      OLD\n"
            "    Destination Diagram NEW\n"
            "\n"
            "    Source Entity       BARE\n"
            "    Destination Entity  BARE\n"
            "    Source entity has no data items to transfer.\n"
            "\n"
            "    Source Entity       CROWDED\n"
            "    Destination Entity  CROWDED\n"
            "    Number of composite keys required on destination entity exceeds 9.\n"
            "    No data items transferred.\n"
            "\n"
            "    Source Entity       GONE\n"
            "    does not exist on destination diagram.\n"
            "\n"
            "    Source Entity       KNOWN\n"
            "    Destination Entity  KNOWN\n"
            "    Data item A\n"
            "    marked as a key on source entity, not transferred.\n"
            "\n"
            "    Source Entity       KNOWN\n"
            "    Destination Entity  KNOWN\n"
            "    Data item ORDER_NUMBER_OF_CUSTOMER_{MAIN}\n"
            "    already exists on destination entity. Item not transferred.\n"
            "\n"
            "    Source Entity       KNOWN\n"
            "    Destination Entity  KNOWN\n"
            "    Destination entity has a comment, source entitys \n"
            "    comment not transferred \n"
            "\n"
            "\f");
  // BARE has no items to give, and so its length of 120 does not go across either.
  EXPECT_EQ(entity("NEW", "BARE")["length"], 0);
  EXPECT_EQ(entity("NEW", "KNOWN")["description"], Json{"New words."});
}

TEST_F(AttrMoveTest, StartsANewPageRatherThanSplitABlockAndANewReportForEachRun) {
  // Twelve items that all exist give twelve blocks of five lines. The heading takes nine lines and
  // eleven blocks 55, so page one ends after P6 and the block of Q6 opens page two.
  add("OLD", "E", groups(6));
  add("NEW", "E", groups(6));

  run("S: TX", fromOldToNew({"N", "OLD", Enter, "NEW", Enter, "N", Esc}));

  ASSERT_THAT(printouts(), SizeIs(2));
  // The first run changed nothing, so the second finds the same exceptions, and its page numbers
  // start again at 1.
  EXPECT_EQ(printouts()[0], printouts()[1]);
  EXPECT_THAT(printout(), HasSubstr("P6\n    already exists on destination entity. Item not "
                                    "transferred.\n\n\f-----"));
  EXPECT_THAT(printout(), HasSubstr("Page     2\n"));
  EXPECT_THAT(printout(), EndsWith("Diagram NEW\n\n    Source Entity       E\n"
                                   "    Destination Entity  E\n    Data item Q6\n    already "
                                   "exists on destination entity. Item not transferred.\n\n\f"));
}

TEST_F(AttrMoveTest, AHangUpInTheMiddleOfAnEntityKeepsOnlyTheEntitiesBeforeIt) {
  add("OLD", "FIRST", "A");
  add("NEW", "FIRST", "");
  // A and B come before C, the first item to be refused, so they have been dealt with when the
  // printer message stops the transfer.
  add("OLD", "SECOND", "A:1 B:1 C D", DESCRIBED);
  add("NEW", "SECOND", "C");
  const Json before = entity("NEW", "SECOND");
  settings.printerOn = false;

  runAndHangUp("S: TX",
               fromOldToNew({"N", shows("Please check the printer"), showsAt(1, 48, "SECOND")}));

  // FIRST was complete and is kept; SECOND has neither the new items, the length nor the
  // description.
  EXPECT_EQ(itemsOf("NEW", "FIRST"), "A");
  EXPECT_EQ(entity("NEW", "SECOND"), before);
}

}  // namespace
}  // namespace talmerion::attrmove
