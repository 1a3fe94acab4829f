/*
 * Pages through lists of each kind and compares the names, and some screen lines, with what the
 * model must give. Two models are built as JSON: one with a diagram for each mix of relationships
 * around an entity, one with enough items, entities and relations to fill several pages.
 * References follow the order in the model, so the expected numbers can be worked out from it.
 * Most tests show a list, page to its end and back, and then look at the first page; others leave
 * a screen and restore it, or set marks.
 */
#include "base/error_stop.h"
#include "selection_lists/lists_fixture.h"

namespace talmerion::earlier {
namespace {

using enum OBJECT_KIND;

Names operator+(Names left, const Names& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// How many relationships an entity has as master, with itself, and as detail.
struct Links {
  int master, self, detail;

  std::string diagram() const {
    return "D" + std::to_string(master) + "_" + std::to_string(self) + "_" + std::to_string(detail);
  }
  // Masters, then relationships with itself, then details is the order the list must show. {6, 1,
  // 9} gives M001 to M006, S001 and D001 to D009.
  Names names() const {
    return numbered("M", 1, master) + numbered("S", 1, self) + numbered("D", 1, detail);
  }
};

std::vector<Links> allLinks() {
  std::vector<Links> all;
  // A page holds seven relationships, so the counts lie just below, at and just above a full page,
  // and at two pages. The ends of the three groups thus fall on different places of a page.
  for (const int master : {0, 1, 6, 7, 8, 14}) {
    for (const int self : {0, 1, 7}) {
      for (const int detail : {0, 1, 7, 9}) all.push_back({master, self, detail});
    }
  }
  return all;
}

// A diagram for each case, in which the entity at the other end has further relationships.
std::string linkedDiagrams() {
  std::string json;
  for (const Links& links : allLinks()) {
    // BESIDE and LAST do not touch HUB. They enclose the others, so a walk that strays into the
    // relationships of OTHER shows a wrong name.
    std::string relationships = R"({"name": "BESIDE", "master": "OTHER", "detail": "OTHER"})";
    const auto add = [&](const Names& names, const std::string& ends) {
      // Without names nothing is added, not even the comma, which would spoil the JSON.
      if (!names.empty()) relationships += "," + each(names, R"({"name": "@", )" + ends + "}");
    };
    // Details are entered before masters, unlike the order expected in the list, so the order of
    // entry cannot pass for the right one.
    add(numbered("D", 1, links.detail), R"("master": "OTHER", "detail": "HUB")");
    add(numbered("M", 1, links.master), R"("master": "HUB", "detail": "OTHER")");
    add(numbered("S", 1, links.self), R"("master": "HUB", "detail": "HUB")");
    add({"LAST"}, R"("master": "OTHER", "detail": "OTHER")");
    json += std::string(json.empty() ? "" : ",") + R"({"name": ")" + links.diagram() +
            R"(", "entities": [{"name": "HUB"}, {"name": "OTHER"}], "relationships": [)" +
            relationships + "]}";
  }
  return R"({"diagrams": [)" + json + "]}";
}

class RelationshipPagingTest : public ListsTest {
 protected:
  RelationshipPagingTest() : ListsTest(linkedDiagrams()) {}

  void listHubOf(const Links& links) {
    // HUB exists in every diagram, and the find by name goes by the current one.
    enterDiagram(links.diagram());
    required(lists.finder.AC_FIND_OBJECT(Entity, ' ', "HUB"));
    lists.pager.SC_OPEN_SCREEN(2, {});
    lists.pager.SC_FILL_RELATIONSHIPS(RelationshipsOf::Entity, {});
  }
};

TEST_F(RelationshipPagingTest, ShowsEachRelationshipOfAnEntityOnceForwardAndBack) {
  for (const Links& links : allLinks()) {
    SCOPED_TRACE(links.diagram());
    listHubOf(links);
    EXPECT_EQ(pageThrough(), links.names());
    // Paging reads entities at the other end too, but must leave HUB current.
    EXPECT_EQ(memberItem(db, "ENNAME", "ENTITIES"), "HUB");
  }

  // Sixteen relationships: the first page has M001 to M006 and S001, the second D001 to D007.
  // Screen 2 must come back with the second after another list was shown on screen 1.
  listHubOf({6, 1, 9});
  lists.pager.SC_PAGE_LIST(Direction::Forward);
  showList({.walk = {Entity}, .set = "ENTITIES"});
  lists.pager.SC_OPEN_SCREEN(2, {}, Opening::Restore);
  EXPECT_EQ(page(), numbered("D", 1, 7));

  lists.pager.SC_FILL_RELATIONSHIPS(RelationshipsOf::Diagram, "D");
  EXPECT_EQ(pageThrough(), numbered("D", 1, 9));
}

std::string mixedModel() {
  // Each user has N001 twice, once with a role, so its uses must be told apart by more than the
  // name.
  const std::string uses = R"([{"name": "N001", "role": "A"}, {"name": "N002"}, {"name": "N001"}])";
  // WIDE is entity 1 and E001 to E020 are 2 to 21. LONG is relation 1; after it each name makes a
  // pair, so R001 is 2 in set R and 3 in set O, and R020 is 40 and 41.
  return R"({"items": [)" + each(numbered("N", 1, 69), R"({"names": ["@"]})") + R"(],
    "diagrams": [{"name": "SALES", "entities": [
      {"name": "WIDE", "operational_master": true, "items": [
        {"name": "ORDER_NUMBER_OF_CUSTOMER", "role": "BILL", "key": true, "group": 2, "optional": true},
        {"name": "N003", "key": true, "group": 2},)" +
         each(numbered("N", 4, 40)) + "]}," +
         each(numbered("E", 1, 20), R"({"name": "@", "items": )" + uses + "}") + R"(]}],
    "relations": [{"name": "LONG", "set": "R", "state": "UN", "fields": [)" +
         each(numbered("N", 10, 50)) + "]}," +
         each(numbered("R", 1, 20),
              R"({"name": "@", "set": "R", "state": "RW", "fields": )" + uses +
                  R"(}, {"name": "@", "set": "O", "state": "UN", "level": 7, "fields": )" + uses +
                  "}") +
         "]}";
}

class PagingTest : public ListsTest {
 protected:
  PagingTest() : ListsTest(mixedModel()) {}

  // The seventieth name is not among the items; it comes in with its use in WIDE.
  const Names allNames = numbered("N", 1, 69) + Names{"ORDER_NUMBER_OF_CUSTOMER"};
  const Names relations = numbered("R", 1, 20);
};

TEST_F(PagingTest, PagesEveryKindOfTwoColumnList) {
  const auto all = [this](ListDefinition list) {
    showList(std::move(list));
    return pageThrough();
  };
  EXPECT_EQ(all({.walk = {DataItemName}, .set = "DSNAMES"}), allNames);
  EXPECT_EQ(all({.walk = {DataItem, ' ', Order::ByReference}, .set = "DIREFS"}), allNames);
  // Set O comes before set R, and LONG sorts before R001 within R.
  EXPECT_EQ(all({.walk = {Relation}, .set = "RLNTYPE"}), relations + Names{"LONG"} + relations);
  // A page has 15 lines of two entries, filled downwards. Line one pairs entry 1 with entry 16,
  // R016 of set O, whose reference is 2 * 16 + 1 = 33.
  EXPECT_EQ(row(4), "    3 UN R001                              33 UN R016");
  EXPECT_EQ(row(9), "   13 UN R006                               1    LONG");
  // The relations of set O have level 7 and drop out. Entry 16 is now R015 of set R, reference 30.
  EXPECT_EQ(all({.walk = {Relation}, .filter = FILTER_CODE::NotFinalLevel, .set = "RLNTYPE"}),
            Names{"LONG"} + relations);
  EXPECT_EQ(row(4), "    1    LONG                              30    R015");

  required(lists.finder.AC_FIND_OBJECT(Relation, 'R', "LONG"));
  lists.fields.RF_OPEN_FIELDS();
  EXPECT_EQ(all({.walk = {RelationField, ' ', Order::ByReference}}), numbered("N", 10, 50));

  required(lists.finder.AC_FIND_OBJECT(Entity, ' ', "1"));
  required(db.DML_FIND_FIRST_OF_MEMBER("EDIORDER,ENTITIES"));
  EXPECT_EQ(all({.walk = {EntityItem, ' ', Order::ByReference}, .set = "EDIORDER"}),
            Names{"ORDER_NUMBER_OF_CUSTOMER_{BIL*"} + numbered("N", 3, 40));
  // The screen has less room than the row and cuts the name earlier, with its own sign. N017 is
  // item 16, because the items after the first start at N003.
  EXPECT_EQ(row(4), "    1 K (2)o ORDER_NUMBER_OF_CUSTOMER_►    16        N017");
}

TEST_F(PagingTest, PagesTheRelationsLinkedFromOneAndFiltersThem) {
  for (int linked = 2; linked <= 41; ++linked) {
    required(db.DML_FIND_FIRST("RLNREFS"));
    // Makes LONG the owner whose members are meant. On the first round it has none yet, so the
    // status is not required to be good. The find by key below moves RLNREFS away from LONG, so
    // this is repeated for each relation.
    found(db.DML_FIND_FIRST_OF_MEMBER("RLNFROM,RLNREFS"));
    required(db.DML_FIND_BY_KEY("RLNREFS", referenceOf(linked)));
    required(db.DML_CONNECT("RLNFROM"));
  }
  ListDefinition linked{.walk = {Relation, ' ', Order::ByReference}, .set = "RLNFROM"};
  showList(linked);
  EXPECT_THAT(pageThrough(), testing::SizeIs(40));
  linked.filter = FILTER_CODE::FinalLevel;
  showList(linked);
  // Of the 40 linked relations, the 20 of set O pass the filter.
  EXPECT_EQ(pageThrough(), relations);
  // A code that the filter does not know must stop with an error, not show an unfiltered list.
  linked.filter = FILTER_CODE{8};
  EXPECT_THROW(showList(linked), FatalError);
}

TEST_F(PagingTest, RestoresThePageAndTheRowThatWereLeft) {
  showList({.walk = {DataItemName}, .set = "DSNAMES"});
  lists.pager.SC_PAGE_LIST(Direction::Forward);
  // N035 is the fifth name on the page from N031 to N060, hence row 5 below.
  lists.view.SC_LOCATE("N035", true);
  showList({.walk = {Diagram}, .set = "LDSDIAGS"}, 0);
  lists.pager.SC_OPEN_SCREEN(1, {}, Opening::Restore);
  EXPECT_EQ(page(), numbered("N", 31, 60));
  EXPECT_EQ(lists.table.cursor.currentRow, 5);

  // An emptied list comes back at its end, from where the way back meets the top half-way.
  lists.table.clearRows();
  lists.pager.SC_OPEN_SCREEN(1, {}, Opening::Restore);
  // The last 30 of 70 names are N041 to N069 and the long one. One page back starts at N011;
  // before that only ten names are left, so the next step shows a full page from N001 instead of a
  // short one.
  EXPECT_EQ(page().front(), "N041");
  lists.pager.SC_PAGE_LIST(Direction::Backward);
  lists.pager.SC_PAGE_LIST(Direction::Backward);
  EXPECT_EQ(page(), numbered("N", 1, 30));
  EXPECT_FALSE(lists.table.cursor.more.before);
}

TEST_F(PagingTest, PagesTheUsesOfAName) {
  Names uses;
  // Twenty users with two uses each; their N002 must not appear.
  for (int user = 0; user < 20; ++user) uses = uses + Names{"N001_{A}", "N001"};
  for (const auto& [set, firstLine] :
       {std::pair{"EDISYN", "    1        N001_{A}                       2    E001"},
        {"RAWSYN", "    1        N001_{A}                       2    R001"},
        {"RLNSYN", "    1        N001_{A}                       3 UN R001"}}) {
    // Paging through the uses moves the current records, so the name is found again for each set.
    required(db.DML_FIND_BY_KEY("DSNAMES", "N001"));
    required(db.DML_FIND_FIRST_OF_MEMBER(CO_NAME_PAIR(set, "DSNAMES")));
    lists.pager.SC_SHOW_USAGE(set, 'O');
    EXPECT_EQ(pageThrough(), uses) << set;
    lists.view.SC_REDRAW_LIST();
    EXPECT_EQ(row(4), firstLine);
  }
}

TEST_F(PagingTest, PagesTwoRelationsColumnByColumnWithTheMarksOfBothLists) {
  // Relation 2 is R001 of set R with three fields, on the left; relation 1 is LONG with 41, on the
  // right. Each column pages on its own.
  lists.pager.SC_SHOW_TWO_RELATIONS("2", "1");
  EXPECT_EQ(pageThrough(Column::Right), numbered("N", 10, 50));
  EXPECT_THAT(pageThrough(Column::Left), ElementsAre("N001_{A}", "N002", "N001"));
  EXPECT_EQ(lists.table.cursor.rowCount, 0);

  for (const int list : {0, 1}) lists.marks.GR_TOGGLE_REFERENCE(list, referenceOf(2 + list));
  lists.view.SC_REDRAW_LIST();
  EXPECT_EQ(row(5), "    2◄      ►N002                           2◄      ►N011");
  EXPECT_EQ(row(6), "    3       ►N001                           3       ►N012");
}

TEST_F(ListsTest, MarksStandInReferenceOrderOrAsTheyWereMadeUpToAHundred) {
  MarkingLists& marks = lists.marks;
  marks.GR_CLEAR_SELECTION(1, MarkOrder::AsMarked);
  // The second 7 takes the first one away again, so three marks remain. List 0 sorts them by
  // reference, while list 1 keeps 12, 3, 5 as they were made.
  for (const int number : {12, 3, 7, 5, 7}) {
    for (const int list : {0, 1}) marks.GR_TOGGLE_REFERENCE(list, referenceOf(number));
  }
  EXPECT_TRUE(std::ranges::equal(marks.entries(0), std::array{3, 5, 12}, {}, referenceNumber));
  EXPECT_TRUE(std::ranges::equal(marks.entries(1), std::array{12, 3, 5}, {}, referenceNumber));

  // Adds 97 marks to the three, which makes the hundred that a list can hold.
  for (int number = 101; number <= 197; ++number) marks.GR_TOGGLE_REFERENCE(0, referenceOf(number));
  // The message waits for a key, so the answer is set up before the call that brings it.
  console.play({shows(Error::TooManyMarks), Key::Enter});
  EXPECT_FALSE(marks.GR_TOGGLE_REFERENCE(0, referenceOf(1)));
  // A full list still lets a mark be taken away: 3 is marked, so this leaves 99.
  EXPECT_TRUE(marks.GR_TOGGLE_REFERENCE(0, referenceOf(3)));
  EXPECT_EQ(marks.entries(0).size(), 99);
}

}  // namespace
}  // namespace talmerion::earlier
