#include "base/text.h"
#include "schema/system.h"
#include "services/library_fixture.h"
#include "services/repository_access.h"

namespace talmerion {
namespace {

using namespace Key;
using Lines = std::vector<std::string>;

class DescriptionTest : public ServicesTest {
 protected:
  DescriptionTest() {
    db.DML_TERMINATE();
    import(R"({"items": [{"names": ["NOTE"]}]})");
    DBCHECK(db.DML_INIT(0), OK);
  }

  // The stored description after these keys have edited that one.
  Lines edited(const Lines& before, Script keys) {
    DBCHECK(db.DML_FIND_FIRST("DIREFS"), OK);
    DbStatus status = db.DML_FIND_FIRST_OF_RUN_UNIT("DESCRIPS");
    while (status == DB_STATUS_OK) status = db.DML_DELETE_MEMBER("DESCRIPS");
    for (const std::string& line : before) {
      DBCHECK(db.DML_CREATE_RECORD("DESCLINE", DESCLINE{line}), OK);
      DBCHECK(db.DML_CONNECT("DESCRIPS"), OK);
    }

    keys.emplace_back(F9);
    console.play(std::move(keys));
    services.descriptions.CT_LOAD_TEXT(14, 10, 16, 31);
    EXPECT_EQ(services.descriptions.CT_EDIT_TEXT({F9, Enter, Down}), F9);
    services.descriptions.CT_STORE_TEXT();

    Lines after;
    for (status = db.DML_FIND_FIRST("DESCRIPS"); status == DB_STATUS_OK;
         status = db.DML_FIND_NEXT("DESCRIPS")) {
      after.push_back(db.DML_GET_ITEM("DESCTEXT").value);
    }
    return after;
  }

  Database& db = *database;
};

TEST_F(DescriptionTest, EveryKindOfChangeIsStored) {
  const std::string x60 = repeated('x', 60);
  const std::string full = x60 + " abcd";
  Lines fiftyFull(50, "z");
  fiftyFull.front() = full;
  const struct {
    Lines before;
    Script keys;
    Lines after;
  } cases[] = {
      {{}, {"one", Enter, "two"}, {"one", "two"}},
      {{"ab", "cd"}, {Del, Down, End, Backspace}, {"b", "c"}},
      {{"abc"}, {End, Left, Del, "x"}, {"axb"}},
      {{"a"}, {Down, "b"}, {"ba"}},
      {{"abcd"}, {Right, Right, Enter}, {"ab", "cd"}},
      {{"a", "b", "c"}, {CtrlL, CtrlL, CtrlL}, {}},
      {{"a  b", "c", "", "d"}, {CtrlF}, {"a b c", "", "d"}},
      {{repeated('y', 64), x60, "abcd  efg"}, {CtrlF}, {repeated('y', 64), full, "efg"}},
      {{"abc", "def"},
       {CtrlPgDn, Home, "1", CtrlPgUp, End, Left, "2", CtrlLeft, "3"},
       {"3ab2c", "1def"}},
      {{}, {x60 + " word on"}, {x60, "word on "}},
      {{full, "next"}, {"y"}, {"y" + x60, "abcd next"}},
      {{full, full}, {"y"}, {"y" + x60, "abcd", full}},
      {{repeated('x', 65)}, {"y"}, {repeated('x', 65)}},
      {fiftyFull, {"y"}, fiftyFull},
  };
  for (const auto& [before, keys, after] : cases) EXPECT_EQ(edited(before, keys), after);
}

// Whatever key brings the cursor to a full line wraps it; where the last word has nowhere to go,
// nothing is dropped and no bell says that the key failed.
TEST_F(DescriptionTest, AFullLineThatTheCursorReachesIsWrapped) {
  const std::string x60 = repeated('x', 60);
  const std::string full = x60 + " abcd";
  const std::string oneWord = repeated('w', 65);
  Lines fiftyWithAFullLast(50, "z");
  fiftyWithAFullLast.back() = full;
  const struct {
    Lines before;
    Script keys;
    Lines after;
  } cases[] = {
      {{"a", full}, {"b", Down, End, Up}, {"ba", x60, "abcd "}},
      {{"a", full, "next"}, {CtrlPgDn, Up}, {"a", x60, "abcd next"}},
      {{"a", "b", full}, {Down, CtrlL}, {"a", x60, "abcd "}},
      {{x60, "abcd  efg"}, {CtrlF}, {x60, "abcd efg"}},
      {{"a", oneWord}, {"b", Down, End, Up}, {"ba", oneWord}},
      {fiftyWithAFullLast, {CtrlPgDn, Left}, fiftyWithAFullLast},
  };
  for (const auto& [before, keys, after] : cases) EXPECT_EQ(edited(before, keys), after);
  EXPECT_EQ(console.bells(), 0);
}

// A blank in the last column ends the line: the next word begins the next line, and no line
// begins with a blank.
TEST_F(DescriptionTest, ABlankInTheLastColumnIsAWordBreak) {
  const std::string full = repeated('A', 30) + " " + repeated('B', 33);
  Lines fifty(50, "z");
  fifty.back() = full;
  const struct {
    Lines before;
    Script keys;
    Lines after;
  } cases[] = {
      {{full, "XYZ"}, {End, " "}, {full, "XYZ"}},
      {{full, "XYZ"}, {End, " ", "CD "}, {full, "CD XYZ"}},
      {{full}, {End, " "}, {full}},
      {{full, "", "last"}, {End, " ", "next"}, {full, "next", "last"}},
  };
  for (const auto& [before, keys, after] : cases) EXPECT_EQ(edited(before, keys), after);
  EXPECT_EQ(console.bells(), 0);
  // Line 50 has no line after it.
  EXPECT_EQ(edited(fifty, {CtrlPgDn, " ", "?"}), fifty);
  EXPECT_EQ(console.bells(), 2);
}

TEST_F(DescriptionTest, HoldsFiftyLinesAndScrollsThroughThem) {
  Lines sixty;
  for (int number = 1; number <= 60; ++number) sixty.push_back("line " + std::to_string(number));
  EXPECT_EQ(edited(sixty, {PgDn, showsAt(14, 10, "line 4"), CtrlPgDn, showsAt(16, 10, "line 50"),
                           Enter, Down, PgUp, showsAt(14, 10, "line 45"), Down, PgDn,
                           showsAt(14, 10, "line 48"), F1, shows("Ctrl-L"), Esc}),
            sixty);
  EXPECT_EQ(console.bells(), 2);
  EXPECT_THAT(edited(sixty, {"!"}), testing::SizeIs(50));

  // The cursor can stand on line 50 while it is empty, but no line comes after it.
  const Lines fortyNine(sixty.begin(), sixty.begin() + 49);
  EXPECT_EQ(edited(fortyNine, {CtrlPgDn, Enter, showsAt(15, 10, "line 49"), Enter}), fortyNine);
  EXPECT_EQ(console.bells(), 3);

  // Up on the first line hands the key back, for the form to go to the field before.
  console.play({Down, Up, Up});
  services.descriptions.CT_LOAD_TEXT(14, 10, 16, 31);
  EXPECT_EQ(services.descriptions.CT_EDIT_TEXT({F9}), Up);
}

}  // namespace
}  // namespace talmerion
