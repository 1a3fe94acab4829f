/*
 * Checks the rules beneath the generator one at a time: how a data item's format, length, picture
 * and justification become an element's settings, how a volume sets the keys in an index node, and
 * how the text helpers cut and join. The first test goes through import, generation and report;
 * the other two call plain functions and need no repository.
 */
#include "ldspds/name_text.h"
#include "ldspds/schema_test.h"
#include "ldspds/volumes.h"

namespace talmerion::ldspds {
namespace {

using testing::HasSubstr;

TEST_F(SchemaBuildTest, DerivesUsageAndPictureFromTheDataItem) {
  constexpr bool REPORTED = true;
  // A length or picture fills PIC, so NUM COMP-3 of length 7 gives 9(7); without either it is 9(8)
  // for numbers and X(64) for text. Some usages override it: DATE stays X(8) despite its picture,
  // and COMP-2 has no PIC. With no format the picture decides: S9(5)V99 gives COMP-3, but 99 gives
  // DISPLAY.
  const struct {
    std::string format;
    std::string otherKeys;
    std::string settings;  // in keyword order, around the level
    bool reported = false;
  } cases[] = {
      {"UNDEFINED", "", "LEVL=02 PIC=X(64) USE=DISPLAY", REPORTED},
      {"NUM COMP", "", "LEVL=02 PIC=9(8) SYNC=L USE=COMP-4"},
      {"NUM COMP-3", R"(,"length": 7)", "LEVL=02 PIC=9(7) USE=COMP-3"},
      {"COMP-1 LONG SHORT", "", "LEVL=02 SYNC=L USE=COMP-1"},
      {"COMP 2 OR 1", "", "LEVL=02 SYNC=L USE=COMP-2", REPORTED},
      {"FLOAT LONG", R"(,"picture": "99")", "LEVL=02 SYNC=L USE=COMP-2"},
      {"REAL DOUBLE SMALL", "", "LEVL=02 SYNC=L USE=COMP-1", REPORTED},
      {"REAL", "", "LEVL=02 PIC=9(8) USE=COMP-3"},
      {"NUM BINARY CHAR", "", "LEVL=02 PIC=9(8) USE=COMP-3"},
      {"BCD", R"(,"picture": "S99")", "LEVL=02 PIC=S99 USE=COMP-3"},
      {"LONG", "", "LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"POINTER", "", "LEVL=02 USE=POINTER"},
      {"BIT", R"(,"length": 4)", "LEVL=02 PIC=X(4) USE=BIT"},
      {"BOOLEAN INTEGER", "", "LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"DATE", R"(,"picture": "999999")", "LEVL=02 PIC=X(8) USE=DISPLAY"},
      {"TIME DATE", "", "LEVL=02 PIC=X(8) USE=DISPLAY", REPORTED},
      {"VARCHAR STRING", "", "LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"CHAR STRING", "", "LEVL=02 PIC=X(64) USE=DISPLAY", REPORTED},
      {"ALPHANUMERIC JUST", "", "JUST=R LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"ALPHANUMERIC BINARY", "", "LEVL=02 PIC=X(64) USE=DISPLAY", REPORTED},
      {"ALPHA JUST", R"(,"justification": "L")", "LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"ALPHA JUST RIGHT", R"(,"justification": "L")", "JUST=R LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"ALPHA JUST LEFT RIGHT", "", "LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"ALPHA LEFT", R"(,"justification": "R")", "JUST=R LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"CHAR JUST", "", "LEVL=02 PIC=X(64) USE=DISPLAY"},
      {"", R"j(,"picture": "S9(5)V99")j", "LEVL=02 PIC=S9(5)V99 USE=COMP-3", REPORTED},
      {"", R"j(,"picture": "X(90)")j", "LEVL=02 PIC=X(90) USE=DISPLAY", REPORTED},
      {"", R"(,"picture": "99", "length": 7)", "LEVL=02 PIC=99 USE=DISPLAY", REPORTED},
      {"UNSIGNED", R"(,"picture": "99")", "LEVL=02 PIC=99 USE=DISPLAY", REPORTED},
      {"PACKED", R"(,"picture": "99")", "LEVL=02 PIC=99 USE=COMP-3", REPORTED},
  };
  // The name comes from the element's position in cases, so each must be a reference into that
  // array; a copy would have an unrelated address.
  const auto nameOf = [&](const auto& each) { return "I" + std::to_string(&each - cases); };
  std::string items = R"({"names": ["K"], "format": "CHAR"})";
  // K serves as the key. Without it the first tested item would be treated as the key and move
  // from level 02 to 03.
  std::string links = R"({"name": "K", "key": true})";
  for (const auto& each : cases) {
    items += R"(,{"names": [")" + nameOf(each) + R"("], "format": ")" + each.format + '"' +
             each.otherKeys + "}";
    links += R"(,{"name": ")" + nameOf(each) + "\"}";
  }
  importShop(R"({"name": "E", "items": [)" + links + "]}", "", items);
  generateShop();

  const std::string schema = schemas();
  const std::string report = printout();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.format + each.otherKeys);
    // The blank after the name keeps I1 from matching I10, here and in the report.
    EXPECT_THAT(schema, HasSubstr("  " + nameOf(each) + " " + each.settings + "\n"));
    EXPECT_EQ(report.find("data item " + nameOf(each) + " ") != std::string::npos, each.reported);
  }
}

TEST(IndexNodes, HoldOneKeyMoreThanTheCubeRootOfTheVolume) {
  // The cube root is rounded down before one is added: 342.9999 gives 6 + 1 = 7, but 343 gives 7 +
  // 1 = 8. The result is at least 3, so 5 gives 3 rather than 2. An empty, zero or malformed
  // volume gives 10.
  const std::pair<const char*, int> cases[] = {
      {"100", 5}, {"10000", 22}, {"342.9999", 7}, {"343", 8},  {"1000", 11}, {"99897344", 465},
      {"5", 3},   {".5", 3},     {"", 10},        {"0.0", 10}, {".", 10},    {"1.2.3", 10}};
  for (const auto& [volume, keys] : cases) EXPECT_EQ(keysPerIndexNode(volume), keys) << volume;
}

TEST(NameText, KeepsWithinTheText) {
  // After a cut only one trailing hyphen is dropped, so AB-- becomes AB-, and a text that fits
  // keeps its own.
  EXPECT_EQ(SS_TRUNCATE("AB--CD", 4, '-'), "AB-");
  EXPECT_EQ(SS_TRUNCATE("ABC-", 4, '-'), "ABC-");
  EXPECT_EQ(SS_JOIN("A", 0, "B"), "AB");
  // The numbers are the first and last positions, counted from one. They are limited to the text,
  // and a first beyond the last gives an empty result.
  EXPECT_EQ(SS_SUBSTRING("ABCD", 2, 3), "BC");
  EXPECT_EQ(SS_SUBSTRING("ABCD", -1, 9), "ABCD");
  EXPECT_EQ(SS_SUBSTRING("ABCD", 4, 2), "");
  EXPECT_EQ(SS_SPLIT_ROLE("A_{B}").first, "A_");
  EXPECT_EQ(SS_SPLIT_ROLE("A_{B}").second, "B");
  EXPECT_EQ(SS_SPLIT_ROLE("A").second, "");
}

}  // namespace
}  // namespace talmerion::ldspds
