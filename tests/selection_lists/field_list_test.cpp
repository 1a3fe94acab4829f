/*
 * Checks a field list against a plain vector, then against exact record sizes, then through its
 * name searches and saved positions. The fixture works on one relation that starts without fields;
 * its helpers make numbered fields, place or erase them by reference and read the list back.
 * Inserts after a field, rewrites and deletes act on the current field, so a find comes before
 * them.
 */
#include <random>

#include "selection_lists/lists_fixture.h"

namespace talmerion::earlier {
namespace {

using Place = FieldList::Place;

class FieldListTest : public ListsTest {
 protected:
  FieldListTest() : ListsTest(R"({"relations": [{"name": "FORM", "set": "R"}]})") {
    // Opening needs a current relation. Once RLNREFS has one, DB_STATUS_NOT_FOUND only says that
    // the opened list is still empty.
    EXPECT_EQ(fields.RF_OPEN_FIELDS(), DB_STATUS_NO_CURRENT);
    required(db.DML_FIND_FIRST("RLNREFS"));
    EXPECT_EQ(fields.RF_OPEN_FIELDS(), DB_STATUS_NOT_FOUND);
  }

  FIELD_ENTRY newField(std::string_view name = "F") {
    ++made;
    // The letters wrap after Z, so field 23 gets X, Y, Z and A. Neighbouring fields differ in all
    // four flags, and a mix-up shows when entries are compared.
    const auto flag = [this](int offset) { return static_cast<char>('A' + (made + offset) % 26); };
    return {referenceOf(made), name, made, flag(0), flag(1), flag(2), flag(3)};
  }

  void append(int count) {
    while (count-- > 0) required(fields.RF_INSERT_FIELD(Place::Last, newField()));
  }
  void insertAfter(int reference) {
    required(fields.RF_FIND_FIELD_BY_REF(referenceOf(reference)));
    required(fields.RF_INSERT_FIELD(Place::AfterCurrent, newField()));
  }
  // Both ends are references, not places: fields with other references that stand in between stay.
  void erase(int first, int last) {
    for (int reference = first; reference <= last; ++reference) {
      required(fields.RF_FIND_FIELD_BY_REF(referenceOf(reference)));
      required(fields.RF_DELETE_FIELD());
    }
  }

  std::vector<FIELD_ENTRY> walk(Direction direction) {
    std::vector<FIELD_ENTRY> all;
    for (auto field = fields.RF_STEP_FIELD(start(direction)); found(field.status);
         field = fields.RF_STEP_FIELD(onward(direction))) {
      // A backward walk adds at the front, so either direction returns the fields in list order.
      all.insert(direction == Direction::Forward ? all.end() : all.begin(), field.value);
    }
    return all;
  }

  std::vector<int> recordSizes() {
    const CurrencySnapshot untouched(db);
    std::vector<int> sizes;
    for (Move move = Move::First; found(findMember(db, "RFEORDER", move)); move = Move::Next) {
      sizes.push_back(memberItem<int>(db, "RFITEMS", "RFEORDER"));
    }
    return sizes;
  }

  FieldList& fields = lists.fields;
  std::int16_t made = 0;
};

TEST_F(FieldListTest, EqualsAPlainListAfterAnyInsertsAndDeletes) {
  std::mt19937 random(7);
  std::vector<FIELD_ENTRY> plain;
  for (int turn = 0; turn < 2400; ++turn) {
    const bool growing = turn % 600 < 260;  // up to several records, then down to nothing
    const std::size_t at = plain.empty() ? 0 : random() % plain.size();
    // The walk that ends a turn moves off the field, so it must be found again.
    if (!plain.empty()) required(fields.RF_FIND_FIELD_BY_REF(plain[at].reference));

    if (plain.empty() || (random() % 5 > 0) == growing) {
      const auto place = static_cast<Place>(std::min<int>(random() % 6, 2));
      const FIELD_ENTRY field = newField();
      ASSERT_EQ(fields.RF_INSERT_FIELD(place, field), DB_STATUS_OK);
      ASSERT_EQ(fields.RF_GET_FIELD().value, field);
      // With at = 3, a field after the current one goes to index 4. In an empty list every place
      // comes to index 0.
      const std::size_t after = place == Place::Last || plain.empty() ? plain.size() : at + 1;
      plain.insert(plain.begin() + (place == Place::First ? 0 : after), field);
    } else if (turn % 10 == 0) {
      // The new entry has a new reference too, which later finds must use.
      plain[at] = newField("REWRITTEN");
      ASSERT_EQ(fields.RF_PUT_FIELD(plain[at]), DB_STATUS_OK);
    } else {
      ASSERT_EQ(fields.RF_DELETE_FIELD(), DB_STATUS_OK);
      ASSERT_EQ(fields.RF_DELETE_FIELD(), DB_STATUS_NO_CURRENT);
      plain.erase(plain.begin() + at);
    }
    ASSERT_EQ(walk(turn % 2 ? Direction::Forward : Direction::Backward), plain) << turn;
  }
}

TEST_F(FieldListTest, UsesTheNeighboursRoomBeforeItSplitsAndMergesWhatIsHalfEmpty) {
  append(61);
  EXPECT_THAT(recordSizes(), ElementsAre(30, 30, 1));
  insertAfter(40);
  EXPECT_THAT(recordSizes(), ElementsAre(30, 30, 2));
  // The record and its neighbour are both full, so its 30 fields and the new one split into 16 and
  // 15.
  insertAfter(5);
  EXPECT_THAT(recordSizes(), ElementsAre(16, 15, 30, 2));
  append(28);
  // Field 41 stands in the full third record; the second has 15 fields and takes one over.
  insertAfter(41);
  EXPECT_THAT(recordSizes(), ElementsAre(16, 16, 30, 30));
  // Field 31 had moved to the second record, so that loses one field and the third loses 14.
  // Joining 15 and 16 would exceed 30.
  erase(31, 45);
  EXPECT_THAT(recordSizes(), ElementsAre(16, 15, 16, 30));
  erase(64, 91);
  EXPECT_THAT(recordSizes(), ElementsAre(16, 15, 18));
  erase(16, 16);
  EXPECT_THAT(recordSizes(), ElementsAre(24, 24));
}

TEST_F(FieldListTest, FindsANameWithOrWithoutARoleAndKeepsPositions) {
  for (const char* name : {"ADDRESSES", "ADDRESS", "ADDRESS_HOME", "ADDRESS{A}", "ADDRESS_{B}"}) {
    fields.RF_INSERT_FIELD(Place::Last, newField(name));
  }
  fields.RF_SAVE_POSITION(10);
  fields.RF_OPEN_FIELDS();
  EXPECT_EQ(fields.RF_RESTORE_POSITION(10), RF_STATUS_POSITION_LOST);
  EXPECT_EQ(fields.RF_SAVE_POSITION(11), RF_STATUS_BAD_POSITION);
  // Saved while no field is current, so restoring it at the end gives DB_STATUS_NOT_FOUND and
  // leaves none current.
  fields.RF_SAVE_POSITION(2);

  Names hits;
  // With no current field the backward search starts at the end, then goes on from the last hit.
  // ADDRESSES and ADDRESS_HOME only begin with the name and are passed over.
  while (found(fields.RF_FIND_FIELD("ADDRESS", Direction::Backward))) {
    hits.push_back(fields.RF_GET_FIELD().value.name.str());
    fields.RF_SAVE_POSITION(3);
  }
  EXPECT_THAT(hits, ElementsAre("ADDRESS_{B}", "ADDRESS{A}", "ADDRESS"));
  EXPECT_EQ(fields.RF_RESTORE_POSITION(3), DB_STATUS_OK);
  EXPECT_EQ(lists.finder.AC_OBJECT_EXISTS(OBJECT_KIND::RelationField, ' ', "ADDRESS_{B}"), 0);
  EXPECT_EQ(fields.RF_GET_FIELD().value.name, "ADDRESS");
  EXPECT_EQ(fields.RF_RESTORE_POSITION(2), DB_STATUS_NOT_FOUND);
  EXPECT_EQ(fields.RF_STEP_FIELD(Move::Next).status, DB_STATUS_NO_CURRENT);
}

}  // namespace
}  // namespace talmerion::earlier
