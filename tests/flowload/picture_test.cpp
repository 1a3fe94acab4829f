/*
 * Checks how the text of a picture becomes objects, flows and faults, without running the program
 * or opening a repository. The functions that split fields, normalise names and check numbers come
 * first, then the reader of a whole picture, fed with lines written out by hand or with the text
 * of a Drawing. Many cases stand in pairs, one just within a limit and one just beyond it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "flowload/drawing.h"
#include "flowload/numbering.h"
#include "flowload/picture_list.h"
#include "flowload/picture_reader.h"
#include "flowload/picture_text.h"

namespace talmerion::flowload {
namespace {

using enum REPORT_CODE;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

PictureReading read(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return readPicture(lines, "FILE");
}

TEST(PictureText, SplitsFieldsAtCommasOutsideBrackets) {
  // Field 1 follows the letter and its blank, and a field past the end is empty. Brackets protect
  // commas in the first pair of a line, unless a > comes before it: a second pair is split at its
  // comma.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"I 7,x,3,4", 1, "7"},
      {"I 7,x,3,4", 4, "4"},
      {"I 7,x,3,4", 5, ""},
      {"I", 1, ""},
      {"N 1,2,3,12,5,6,<SALES, EAST>,C", 7, "<SALES, EAST>"},
      {"N 1,2,3,12,5,6,<SALES, EAST>,C", 8, "C"},
      {"I 1,<A,B>", 2, "<A,B>"},
      {"I 1,<A,B", 2, "<A,B"},
      {"I 1,<A,B>,<C,D>", 3, "<C"},
      {"I >,<A,B>", 3, "B>"},
  };
  for (const auto& [line, n, field] : cases) EXPECT_EQ(UT_FIELD(line, n), field) << line;
}

TEST(PictureText, NormalisesNames) {
  // Two blanks become one in a single pass, so the three before ORDER leave two.
  EXPECT_THAT(UT_NORMALISE_NAME(" take  an   order "), FieldsAre("TAKE AN  ORDER", true));
  EXPECT_TRUE(UT_NORMALISE_NAME("a_b, c").valid);
  for (const char* name : {"", "1ST", "_A", "A_", "A__B"}) {
    EXPECT_FALSE(UT_NORMALISE_NAME(name).valid) << name;
  }
}

TEST(Numbering, KnowsValidNumbersAndReferences) {
  // A number has up to five parts from 1 to 35, the range that one character of a file name
  // covers: 1 to 9, then A for 10 up to Z for 35. Empty parts pass except at the end.
  for (const char* it : {"1", "1.2", "35", "1.2.3.4.5", "10.1", ".1", "1..2"}) {
    EXPECT_TRUE(UT_CHECK_PROCESS_NUMBER(it)) << it;
  }
  for (const char* it : {"", "0", "01", "1.0", "36", "1.2.3.4.5.6", "1.", "1a", "99999999999"}) {
    EXPECT_FALSE(UT_CHECK_PROCESS_NUMBER(it)) << it;
  }
  for (const char* it : {"D1", "M12", "T0/4", "D1.2/3"}) {
    EXPECT_TRUE(UT_CHECK_STORE_REFERENCE(it)) << it;
  }
  for (const char* it : {"", "D", "D01", "X1", "D1/", "D/3", "D1.0/3", "D12a", "D1/2/3"}) {
    EXPECT_FALSE(UT_CHECK_STORE_REFERENCE(it)) << it;
  }
}

TEST(Numbering, NamesPictureFiles) {
  EXPECT_EQ(UT_PICTURE_PATH("D", "1.10.3"), "D\\-1A3.DFD");
  const std::pair<const char*, const char*> cases[] = {{"NOTES.DFD", "0"},
                                                       {"-1A.DFD", "1.10"},
                                                       {"-Z3.DFD", "35.3"},
                                                       {"-.DFD", ""},
                                                       {"-$.DFD", "-$"}};
  for (const auto& [file, number] : cases) EXPECT_EQ(UT_PICTURE_PROCESS(file), number);
}

TEST(PictureReader, TakesWhatItKnowsAndSkipsTheRest) {
  // An object's tag counts in small letters too, but flow 8 is passed over for them. Attributes
  // are taken when their id belongs to an object or flow that was taken, and of the letter field
  // the first character counts.
  const auto [picture, faults] = read(R"(VW picture <>
I 5,,,,,,,<process>
I -7,,,,,,,<DUPLICATE DATA STORE>
I x,,,,,,,<TITLE>
I 8,,5,-7,,,,<data flow>
I 9,,5,-7,,,,<BI-DIRECTIONAL FLOW>
I 10,,5,99,,,,<DATA FLOW>
/
S anything
N ,,,5,,,<1.2>,A
N ,,,5,,,<sales,  east >,Cx
N ,,,5,,,clerk,B
N ,,,6,,,<Nobody's>,C
N ,,,x,,,<Other>,Z
N ,,,9,,,<Query>,E
/
*
)");
  EXPECT_THAT(faults, IsEmpty());
  EXPECT_THAT(
      picture.objects,
      ElementsAre(FieldsAre(ObjectType::Process, 5, "1.2", "SALES, EAST", "", "CLERK", false),
                  FieldsAre(ObjectType::DataStore, -7, "", "", "", "", false)));
  // The ends are positions in the list of objects, not ids: 5 is at 0 and -7 at 1. Id 99 is no
  // object, so that end stays empty, which is no fault here.
  EXPECT_THAT(picture.flows, ElementsAre(FieldsAre(9, 0U, 1U, true, "QUERY"),
                                         FieldsAre(10, 0U, std::nullopt, false, "")));
}

TEST(PictureReader, NamesTheLineOfEachFault) {
  const std::string items = "I 1,,,,,,,<DATA STORE>\nI 2,,1,1,,,,<DATA FLOW>\n/\n";
  const auto attribute = [&](const char* id, std::size_t length, const char* letter) {
    return items + "N ,,," + id + ",,,<" + std::string(length, 'D') + ">," + letter + "\n/\n*";
  };
  // Lines count from 1, blank ones included, and an empty text has no line to name. The length of
  // a field includes its brackets, so 79 characters make 81, one over the limit of 80.
  const std::tuple<std::string, REPORT_CODE, const char*> cases[] = {
      {"", PictureEndsEarly, ""},
      {"I 1,,,,,,,<PROCESS>", PictureEndsEarly, "1"},
      {"I 1,,,,,,,<PROCESS>\n*", PictureEndsEarly, "2"},
      {items, PictureEndsEarly, "3"},
      {items + "N\n", PictureEndsEarly, "4"},
      {items + "N\n/\n", PictureEndsEarly, "5"},
      {"I 32768,,,,,,,<PROCESS>\n/\n*", InvalidPictureId, "1"},
      {"\nI 1,,2,,,,,<DATA FLOW>\n/\n*", InvalidPictureId, "2"},
      {attribute("1x", 1, "G"), InvalidPictureId, "4"},
      {attribute("1", 79, "G"), FieldTooLong, "4"},
      {attribute("1", 242, "G"), FieldTooLong, "4"},  // its letter is in column 255
      {attribute("1", 32, "G"), ValueTooLong, "4"},
      {attribute("1", 21, "I"), ValueTooLong, "4"},
      {attribute("1", 20, "F"), ValueTooLong, "4"},
      {attribute("1", 17, "B"), ValueTooLong, "4"},
      {attribute("2", 32, "E"), ValueTooLong, "4"},
  };
  for (const auto& [text, code, line] : cases) {
    EXPECT_THAT(read(text).faults,
                ElementsAre(FieldsAre(code, testing::_, "FILE", line, testing::_)))
        << text;
  }
  // Lines that say nothing the loader reads may hold anything, and nothing after column 255 is
  // read.
  const std::string ownLine = "I 3,,,,,,,<" + std::string(100, 'T') + ">\n";
  // A * in first place is an empty picture, and straight after the items it is one without
  // attributes.
  for (const std::string& text :
       {std::string("*"), items + "*", attribute("1", 19, "F"), attribute("1", 31, "G"),
        attribute("2", 31, "E"), attribute("1x", 200, "Z"), ownLine + attribute("1", 1, "G"),
        attribute("1", 243, "G"), attribute("1", 300, "G")}) {
    EXPECT_THAT(read(text).faults, IsEmpty()) << text;
  }
}

TEST(PictureReader, Holds250ObjectsAnd300Flows) {
  Drawing full;
  for (int i = 0; i < 250; ++i) full.box();
  for (int i = 0; i < 300; ++i) full.flow(1, 2, "");
  EXPECT_THAT(read(full.text()).faults, IsEmpty());
  // Both calls add to full itself: object 251 and flow 301 are one too many of their kind, and one
  // reading tells both faults.
  EXPECT_THAT(read(full.box().flow(1, 2, "").text()).faults,
              ElementsAre(testing::Field(&ReportEntry::code, TooManyObjects),
                          testing::Field(&ReportEntry::code, TooManyFlows)));
}

}  // namespace
}  // namespace talmerion::flowload
