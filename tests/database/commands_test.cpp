// What the random run does not reach: bad calls, the forms of items, crowded sets.

#include <algorithm>
#include <ranges>

#include "database/warehouse.h"

namespace talmerion {
namespace {

using testing::ElementsAre;

class CommandsTest : public WarehouseTest {
 protected:
  void SetUp() override { ASSERT_EQ(db.DML_INIT(0), DB_STATUS_OK); }
};

TEST_F(CommandsTest, RefusesBadCallsAndChangesNothing) {
  // As large as a Thing but another type, so a check of the size alone would accept it.
  struct SameSize {
    char bytes[sizeof(Thing)];
  };
  addBox(db, "ONE");

  EXPECT_EQ(db.DML_FIND_FIRST("BOXE"), DB_STATUS_UNKNOWN_NAME);
  EXPECT_EQ(db.DML_FIND_FIRST(std::string(300, 'X')), DB_STATUS_UNKNOWN_NAME);
  EXPECT_EQ(db.DML_GET_MEMBER_ITEM("BOXES").status, DB_STATUS_UNKNOWN_NAME);
  EXPECT_EQ(db.DML_CREATE_RECORD("CRATE", Thing{}), DB_STATUS_UNKNOWN_NAME);
  EXPECT_EQ(db.DML_GET_RUN_UNIT<char>().status, DB_STATUS_WRONG_TYPE);
  EXPECT_EQ(db.DML_PUT_RUN_UNIT(SameSize{}), DB_STATUS_WRONG_TYPE);
  EXPECT_EQ(db.DML_CREATE_RECORD("BOX", SameSize{}), DB_STATUS_WRONG_TYPE);
  EXPECT_EQ(db.DML_INTERSECT_SETS("BOXES,BOXES,SHELF"), DB_STATUS_WRONG_TYPE);
  EXPECT_EQ(db.DML_SAVE_RUN_UNIT(0), DB_STATUS_BAD_SLOT);
  EXPECT_EQ(db.DML_SAVE_RUN_UNIT(LAST_CURRENCY_SLOT + 1), DB_STATUS_BAD_SLOT);
  // A name holds four characters, and one too long is refused rather than cut.
  EXPECT_EQ(db.DML_PUT_ITEM("NAME", "THREE"), DB_STATUS_BAD_VALUE);
  EXPECT_EQ(db.DML_PUT_ITEM("NAME", 3), DB_STATUS_BAD_VALUE);
  // 65536 is one more than sixteen bits can hold.
  EXPECT_EQ(db.DML_PUT_ITEM("TAG", 65536), DB_STATUS_BAD_VALUE);
  // Reading is as strict as writing: a number is not given as text, nor a text as a single char.
  EXPECT_EQ(db.DML_GET_ITEM("TAG").status, DB_STATUS_BAD_VALUE);
  EXPECT_EQ(db.DML_GET_ITEM<char>("NAME").status, DB_STATUS_BAD_VALUE);
  EXPECT_EQ(db.DML_INIT(256), DB_STATUS_BAD_INTERRUPT);

  EXPECT_EQ(db.DML_INIT(0), DB_STATUS_OK);
  // The refused calls left the box current, and names are matched without regard to case or
  // padding.
  EXPECT_EQ(db.DML_GET_MEMBER_ITEM("name    , Boxes").value, "ONE");
  EXPECT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  EXPECT_EQ(db.DML_FIND_FIRST("BOXES"), DB_STATUS_NOT_OPEN);
  EXPECT_THAT(storedBoxes(), ElementsAre("ONE"));
}

TEST_F(CommandsTest, ComparesValuesAsTheyAreStored) {
  addBox(db, "'%\"?");
  // The top bit is set, so a value treated as signed on the way would come back negative.
  ASSERT_EQ(db.DML_PUT_ITEM("TAG", 0x8001), DB_STATUS_OK);
  // An empty text goes into the one-character GROUP as a blank, and searching for an empty text
  // finds it.
  ASSERT_EQ(db.DML_PUT_ITEM("GROUP", ""), DB_STATUS_OK);

  // The value has five characters, of which the first four are the stored name; a search that cut
  // it to size would find the box.
  EXPECT_EQ(db.DML_FIND_BY_KEY("BOXES", "'%\"?!"), DB_STATUS_NOT_FOUND);
  EXPECT_EQ(db.DML_FIND_BY_KEY("BOXES", "'%\"?"), DB_STATUS_OK);
  EXPECT_EQ(db.DML_FIND_FIRST_EQUAL("GROUP,BOXES", ""), DB_STATUS_OK);
  EXPECT_EQ(db.DML_FIND_FIRST_EQUAL("TAG,BOXES", 0x8001), DB_STATUS_OK);
  EXPECT_EQ(db.DML_GET_ITEM<std::uint16_t>("TAG").value, 0x8001);
  EXPECT_EQ(db.DML_GET_ITEM<char>("GROUP").value, ' ');
  // Nothing is in LOOSE, yet the box has become its owner, as the next call shows; the type name
  // comes padded to eight characters.
  EXPECT_EQ(db.DML_FIND_FIRST_OF_RUN_UNIT("LOOSE"), DB_STATUS_NOT_FOUND);
  EXPECT_EQ(db.DML_GET_OWNER_TYPE("LOOSE").value, "BOX     ");
}

TEST_F(CommandsTest, StoresArraysAndRecordsWithoutItems) {
  struct Row {
    std::array<CountedString<2>, 3> texts;
    std::array<char, 3> code;
  };
  struct Nothing {};
  const SchemaDefinition other{
      .records = {record<Row>("ROW", {item("TEXT", &Row::texts), item("CODE", &Row::code)}),
                  record<Nothing>("NOTHING", {})}};
  ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  Database::createIfMissing(other, directory / "other.db");
  Database rows(other, directory / "other.db");
  ASSERT_EQ(rows.DML_INIT(0), DB_STATUS_OK);

  const Row row{{"A", "", "07"}, {'x', '\0', 'z'}};
  ASSERT_EQ(rows.DML_CREATE_RECORD("ROW", row), DB_STATUS_OK);
  ASSERT_EQ(rows.DML_SAVE_RUN_UNIT(1), DB_STATUS_OK);
  // A second row makes itself current, so that the slot has something to bring back.
  ASSERT_EQ(rows.DML_CREATE_RECORD("ROW", Row{}), DB_STATUS_OK);
  ASSERT_EQ(rows.DML_CREATE_RECORD("NOTHING", Nothing{}), DB_STATUS_OK);
  EXPECT_EQ(rows.DML_PUT_RUN_UNIT(Nothing{}), DB_STATUS_OK);
  ASSERT_EQ(rows.DML_RUN_UNIT_FROM_SLOT(1), DB_STATUS_OK);
  EXPECT_EQ(rows.DML_GET_RUN_UNIT<Row>().value.code, row.code);
  // Array elements are items numbered from 1, so TEXT_3 is the third text, 07.
  EXPECT_EQ(rows.DML_GET_ITEM("TEXT_3").value, "07");
}

TEST_F(CommandsTest, KeepsTheOrderOfAThousandInsertsAtOnePlace) {
  addBox(db, "BOX");
  // The box has no parts yet; the call makes it the owner of the PACKED set that the new parts
  // join.
  ASSERT_EQ(db.DML_FIND_FIRST_OF_RUN_UNIT("PACKED"), DB_STATUS_NOT_FOUND);
  std::vector<std::string> expected{"HEAD", "TAIL"};
  for (const std::string& name : expected) {
    ASSERT_EQ(db.DML_CREATE_RECORD("PART", Thing{name}), DB_STATUS_OK);
  }
  // First each goes right behind the head, then each behind the one before it.
  for (int i = 0; i < 2000; ++i) {
    if (i < 1000) {
      // Going back to HEAD puts the next part straight behind it; without this, a part goes behind
      // the one created last.
      ASSERT_EQ(db.DML_FIND_FIRST("PACKED"), DB_STATUS_OK);
    }
    ASSERT_EQ(db.DML_CREATE_RECORD("PART", Thing{std::to_string(i)}), DB_STATUS_OK);
    // Up to i = 999 the place is 1, right behind HEAD. From then on it moves: 1000 goes to 2,
    // behind 999, and 1999 to 1001.
    expected.insert(expected.begin() + 1 + std::max(0, i - 999), std::to_string(i));
  }
  EXPECT_EQ(names(db, "PACKED"), expected);

  // The places are stored, not only held in memory, and read the same way back.
  ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  ASSERT_EQ(db.DML_INIT(0), DB_STATUS_OK);
  ASSERT_EQ(db.DML_FIND_FIRST("BOXES"), DB_STATUS_OK);
  ASSERT_EQ(db.DML_FIND_FIRST_OF_RUN_UNIT("PACKED"), DB_STATUS_OK);
  EXPECT_EQ(names(db, "PACKED"), expected);
  std::vector<std::string> backwards;
  for (DbStatus status = db.DML_FIND_LAST("PACKED"); status == DB_STATUS_OK;
       status = db.DML_FIND_PRIOR("PACKED")) {
    backwards.push_back(db.DML_GET_ITEM("NAME").value);
  }
  EXPECT_TRUE(std::ranges::equal(backwards, std::views::reverse(expected)));
}

TEST_F(CommandsTest, ASnapshotPutsAllCurrencyBack) {
  addBox(db, "A");
  addBox(db, "B");
  ASSERT_EQ(db.DML_FIND_FIRST_OF_RUN_UNIT("LOOSE"), DB_STATUS_NOT_FOUND);
  {
    // Within the block the run unit moves to A, LOOSE gets A as owner and slot 1 is filled; the
    // end of the block undoes all three.
    const CurrencySnapshot snapshot(db);
    ASSERT_EQ(db.DML_FIND_FIRST("BOXES"), DB_STATUS_OK);
    ASSERT_EQ(db.DML_FIND_FIRST_OF_RUN_UNIT("LOOSE"), DB_STATUS_NOT_FOUND);
    ASSERT_EQ(db.DML_SAVE_RUN_UNIT(1), DB_STATUS_OK);
  }
  EXPECT_EQ(db.DML_GET_ITEM("NAME").value, "B");
  EXPECT_EQ(db.DML_GET_OWNER_ITEM("NAME,LOOSE").value, "B");
  EXPECT_EQ(db.DML_TEST_SLOT(1), DB_STATUS_NOT_FOUND);
  // B is the last box, so there is no next one; from A there would be.
  EXPECT_EQ(db.DML_FIND_NEXT("BOXES"), DB_STATUS_NOT_FOUND);
}

}  // namespace
}  // namespace talmerion
