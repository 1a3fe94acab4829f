/*
 * Checks how objects are stepped through by key and found by name or reference, on a small model
 * whose names share beginnings and whose relation PAY stands in two sets. The fixture's walk
 * passes the last key back to the finder for the next step, in both directions, and compares the
 * results. The other tests look at the status of a find and at the records it leaves current,
 * since later finds depend on those.
 */
#include "schema/inventory.h"
#include "schema/relations.h"
#include "selection_lists/lists_fixture.h"

namespace talmerion::earlier {
namespace {

using enum OBJECT_KIND;

class FinderTest : public ListsTest {
 protected:
  FinderTest()
      : ListsTest(R"({
    "items": [{"names": ["CUSTOMS", "DUTY", "CUST"]}, {"names": ["CURRENCY"]}, {"names": ["CUSTOMER"]}],
    "diagrams": [
      {"name": "SALES", "entities": [
        {"name": "ORDER", "items": [{"name": "DUTY", "role": "HOME"}, {"name": "DUTY"}]},
        {"name": "INVOICE", "items": [{"name": "CURRENCY"}]}]}],
    "relations": [{"name": "PAY", "set": "R"}, {"name": "PAY", "set": "O"}, {"name": "ZONE", "set": "O"},
                  {"name": "AREA", "set": "R"}, {"name": "PART", "set": "R"}]})") {}

  // Walks by key, forward and backward, which must agree.
  Names walk(const Walk& order, std::string_view item, std::string_view set) {
    std::array<Names, 2> walks;
    for (const Direction direction : {Direction::Forward, Direction::Backward}) {
      Names& keys = walks[direction == Direction::Backward];
      DbStatus status = finder.AC_STEP_OBJECT(order, start(direction));
      // The limit of ten ends a walk that keeps returning to the same key, so that it fails
      // instead of hanging.
      while (found(status) && keys.size() < 10) {
        keys.push_back(memberItem(db, item, set));
        status = finder.AC_STEP_OBJECT(order, onward(direction), keys.back());
      }
      // Running off the end must leave no current member in the set.
      EXPECT_FALSE(found(db.DML_FIND_CURRENT(set)));
    }
    EXPECT_EQ(walks[0], Names(walks[1].rbegin(), walks[1].rend()));
    return walks[0];
  }

  ObjectFinder& finder = lists.finder;
};

TEST_F(FinderTest, WalksTheNamesThatBeginWithTheStartName) {
  const auto names = [this](const std::string& from) {
    return walk({DataItemName, ' ', Order::ByName, from}, "DSNAME", "DSLINKS");
  };
  EXPECT_THAT(names(""), ElementsAre("CURRENCY", "CUST", "CUSTOMER", "CUSTOMS", "DUTY"));
  EXPECT_THAT(names("CUST"), ElementsAre("CUST", "CUSTOMER", "CUSTOMS"));
  EXPECT_THAT(names("D"), ElementsAre("DUTY"));
  for (const char* none : {"A", "CUSTOMX", "Z"}) EXPECT_THAT(names(none), IsEmpty());

  // CUSTOMO does not exist; the step goes to the next name after it, CUSTOMS, and makes its data
  // item 1 current as well.
  required(finder.AC_STEP_OBJECT({DataItemName}, Move::Next, "CUSTOMO"));
  EXPECT_EQ(memberItem(db, "DIREF", "DIREFS"), "    1");
  // By reference, the walk covers the names of the current data item, here item 1 from the step
  // above, in the order of the model and not of the alphabet.
  EXPECT_THAT(walk({DataItemName, ' ', Order::ByReference}, "DSNAME", "DSNAMES"),
              ElementsAre("CUSTOMS", "DUTY", "CUST"));
}

TEST_F(FinderTest, WalksRelationsWithinOneSetOrOverAll) {
  const auto names = [this](char prefix, const std::string& from) {
    return walk({Relation, prefix, Order::ByName, from}, "RLNAME", "RLNREFS");
  };
  EXPECT_THAT(names('O', ""), ElementsAre("PAY", "ZONE"));
  EXPECT_THAT(names('R', "PA"), ElementsAre("PART", "PAY"));
  // A blank set means all sets, in order of set and then name: O gives PAY and ZONE, R gives AREA,
  // PART and PAY. PAY comes twice under the same key, so the walk must go on from the current
  // relation and not from the name alone.
  EXPECT_THAT(names(' ', ""), ElementsAre("PAY", "ZONE", "AREA", "PART", "PAY"));
  EXPECT_THAT(names(' ', "PA"), ElementsAre("PAY", "PART", "PAY"));
  EXPECT_THAT(walk({Relation, ' ', Order::ByReference}, "RLREF", "RLNTYPE"), testing::SizeIs(5));
}

// Over all relation sets, the names that begin with the start name come set by set, whether a set
// has them first, last, among others or not at all.
TEST_F(FinderTest, WalksTheRelationsOfManySetsByTheirKeys) {
  // Starts above the references 1 to 5 of the model's relations, so the new ones get 101 to 107.
  int reference = 100;
  for (const auto& [set, name] : {std::pair{'A', "PAD"},
                                  {'A', "ZED"},
                                  {'X', "BOX"},
                                  {'Z', "A"},
                                  {'Z', "PA"},
                                  {'Z', "PAX"},
                                  {'Z', "ZZ"}}) {
    required(db.DML_CREATE_RECORD(
        "RELATION", RELATION{.RLNSET = set, .RLNAME = name, .RLREF = referenceOf(++reference)}));
  }
  const auto names = [this](const std::string& from) {
    return walk({Relation, ' ', Order::ByName, from}, "RLNAME", "RLNREFS");
  };
  // A has PAD, O has PAY, R has PART and PAY, X has nothing that fits, and Z has PA and PAX. The
  // walk must skip X and still reach Z.
  EXPECT_THAT(names("PA"), ElementsAre("PAD", "PAY", "PART", "PAY", "PA", "PAX"));
  EXPECT_THAT(names("Z"), ElementsAre("ZED", "ZONE", "ZZ"));
  EXPECT_THAT(names("PAY"), ElementsAre("PAY", "PAY"));
  EXPECT_THAT(names("B"), ElementsAre("BOX"));
  for (const char* none : {"Q", "PAZ", "ZZZ"}) EXPECT_THAT(names(none), IsEmpty());

  // Away from the relation with the key, the first set that holds the name is meant.
  const auto after = [this](const std::string& from, Move move, const std::string& key) {
    // Without a current relation the key alone decides where the step starts.
    required(db.DML_CLEAR_MEMBER("RLNTYPE"));
    required(finder.AC_STEP_OBJECT({Relation, ' ', Order::ByName, from}, move, key));
    return memberItem(db, "RLNAME", "RLNTYPE") + memberItem<char>(db, "RLNSET", "RLNTYPE");
  };
  EXPECT_EQ(after("", Move::Next, "PAY"), "ZONEO");
  // PAY is taken in set O. ZONE, which follows there, does not begin with PA, so the step goes on
  // to PART in set R.
  EXPECT_EQ(after("PA", Move::Next, "PAY"), "PARTR");
  EXPECT_EQ(after("PA", Move::Prior, "PAY"), "PADA");
}

TEST_F(FinderTest, FindsByNameOrReferenceAndSaysWhyItCannot) {
  // A name is looked up within the current diagram, and there is none yet.
  EXPECT_EQ(finder.AC_FIND_OBJECT(Entity, ' ', "ORDER"), DB_STATUS_NO_OWNER);
  EXPECT_EQ(finder.AC_FIND_OBJECT(Diagram, ' ', "1"), AC_STATUS_NO_SET);
  EXPECT_EQ(finder.AC_FIND_OBJECT(Entity, ' ', "00002"), DB_STATUS_NOT_FOUND);
  // A reference needs no current diagram. Finding the entity also brings its diagram, so the same
  // name ORDER that failed above can be looked up next.
  EXPECT_EQ(finder.AC_FIND_OBJECT(Entity, ' ', "2"), DB_STATUS_OK);
  EXPECT_EQ(finder.AC_OBJECT_EXISTS(Entity, ' ', "ORDER"), DB_STATUS_OK);
  // The check for ORDER has not moved the current entity.
  EXPECT_EQ(memberItem(db, "ENNAME", "ENTITIES"), "INVOICE");
  EXPECT_EQ(finder.AC_FIND_OBJECT(Entity, ' ', "NOBODY"), DB_STATUS_NOT_FOUND);
  // A failed find leaves no entity current, not the one from before.
  EXPECT_FALSE(found(db.DML_FIND_CURRENT("ENTREFS")));
}

TEST_F(FinderTest, TellsAnEntitysItemsApartByTheirRoles) {
  required(finder.AC_FIND_OBJECT(Entity, ' ', "1"));
  // Without a role, the item that has none is meant, although the one with role HOME comes first.
  required(finder.AC_FIND_OBJECT(EntityItem, ' ', "DUTY"));
  EXPECT_EQ(memberItem(db, "EDREF", "EDINUM"), "    2");
  required(finder.AC_FIND_OBJECT(EntityItem, ' ', "DUTY_{HOME}"));
  EXPECT_EQ(memberItem(db, "EDREF", "EDIORDER"), "    1");
  // In turn: a role that is not used, an item of the other entity, an item that no entity uses,
  // and a name that does not exist.
  for (const char* unused : {"DUTY_{AWAY}", "CURRENCY", "CUSTOMER", "UNKNOWN"}) {
    EXPECT_EQ(finder.AC_FIND_OBJECT(EntityItem, ' ', unused), DB_STATUS_NOT_FOUND) << unused;
    EXPECT_FALSE(found(db.DML_FIND_CURRENT("EDINUM")));
  }
  EXPECT_THAT(walk({EntityItem, ' ', Order::ByReference}, "EDREF", "EDISYN"),
              ElementsAre("    1", "    2"));
}

}  // namespace
}  // namespace talmerion::earlier
