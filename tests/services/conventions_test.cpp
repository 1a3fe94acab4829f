/*
 * Checks the text conventions that the services share: words of a command tail, file
 * specifications, dates, references and stored defaults. The plain tests need nothing but their
 * arguments. The fixture tests run on a started library, using its machine for directories and its
 * database for references and defaults, so their later steps build on what the earlier ones
 * changed.
 */
#include "base/error_stop.h"
#include "base/text.h"
#include "services/calendar.h"
#include "services/file_spec.h"
#include "services/library_fixture.h"
#include "services/repository_access.h"
#include "services/words.h"

namespace talmerion {
namespace {

using ConventionsTest = ServicesTest;

auto failsWith(int code) {
  return testing::Throws<FatalError>(testing::Property(&FatalError::code, code));
}

TEST(Words, RunsOfWhiteSpaceSeparateThem) {
  constexpr std::string_view TAIL = "  D:\\SYS \t ABC ";
  EXPECT_EQ(CO_WORD_OF(TAIL, 0), "D:\\SYS");
  // Words count from 1, though 0 also gives the first. Word 2 is ABC, cut here to one character; a
  // number past the last word gives an empty text.
  EXPECT_EQ(CO_WORD_OF(TAIL, 2, 1), "A");
  EXPECT_EQ(CO_WORD_OF(TAIL, 3), "");
}

TEST(FileSpec, IsTakenApartAndPutTogether) {
  const std::pair<const char*, const char*> valid[] = {{" a:/data/set1.ids", "A|\\DATA|SET1|IDS"},
                                                       {"D:FILE.", "D||FILE|"},
                                                       {"S:\\DFD.VWF", "S|\\|DFD|VWF"},
                                                       {"..\\X\\*.DFD", " |..\\X|*|DFD"},
                                                       {"{X}.`~", " ||{X}|`~"}};
  for (const auto& [text, expected] : valid) {
    const auto [result, parts] = FS_PARSE(text);
    EXPECT_EQ(result, SpecResult::Valid) << text;
    // The drive is a single character, so the brackets matter: without them its value would be
    // added to the address of the literal instead of being joined to it.
    EXPECT_EQ(parts.drive + ("|" + parts.directory) + "|" + parts.name + "|" + parts.extension,
              expected);
  }
  EXPECT_EQ(FS_JOIN({'D', "\\", "X", "TXT"}), "D:\\X.TXT");

  using enum SpecResult;
  const std::pair<const char*, SpecResult> faulty[] = {
      {"AB:X", BadDrive},       {"1:X", BadDrive},      {"A:B:X", BadDrive},
      {"A\\\\B", BadDirectory}, {"A...", BadDirectory}, {"A*\\B", BadDirectory},
      {"A\\", BadName},         {"NINELONGS", BadName}, {"A.LONG", BadName},
      {"A.B.C", BadName},       {"", BadName}};
  for (const auto& [text, result] : faulty) EXPECT_EQ(FS_PARSE(text).result, result) << text;
}

TEST_F(ConventionsTest, ASpecificationIsCompletedOnTheCurrentDriveOnly) {
  Dos& dos = machine.dos();
  EXPECT_EQ(FS_COMPLETE(dos, "SUB\\X"), "C:\\SUB\\X");
  directory.write("WORK/A", "");
  dos.DOS_CHANGE_DIR("WORK");
  EXPECT_EQ(FS_COMPLETE(dos, "set1.ids"), "C:\\WORK\\SET1.IDS");
  EXPECT_EQ(FS_COMPLETE(dos, "S:X"), "S:X");
}

TEST_F(ConventionsTest, DatesFollowTheCountry) {
  settings.dateOrder = DateOrder::DayFirst;
  Machine european(console, files, settings);
  EXPECT_EQ(CO_GET_DATE(european), "05/07/1990");
  EXPECT_EQ(CO_GET_TIME(european), " 14:03:09");
}

TEST_F(ConventionsTest, OnlyAnEmptySetStartsTheReferencesAgain) {
  EXPECT_EQ(CO_NEXTREF(*database, "DIREFS", "DIREF").view(), "    1");
  EXPECT_THAT([&] { CO_NEXTREF(*database, "ENTITIES", "ENREF"); }, failsWith(9));
  // A carry turns a blank into 1 and stops there: in "1   9" the 9 becomes 0, the blank beside it
  // 1, and the leading 1 stays. Shorter references are first aligned right in five columns.
  const std::pair<std::string_view, std::string_view> steps[] = {{"   99", "  100"},
                                                                 {"00012", "00013"},
                                                                 {"09999", "10000"},
                                                                 {"1   9", "1  10"},
                                                                 {"9", "   10"}};
  for (const auto& [reference, next] : steps) {
    EXPECT_EQ(CO_INCREMENT_REF(reference).view(), next) << reference;
  }
  // Five nines leave no column for the carry, so this is a fatal error and not a wrap to zero.
  EXPECT_THAT([] { CO_INCREMENT_REF("99999"); }, failsWith(10));
  EXPECT_EQ(CO_CHECK_REFERENCE("7")->view(), "    7");
  for (const char* text : {"", "123456", "1A"}) EXPECT_FALSE(CO_CHECK_REFERENCE(text)) << text;
}

TEST_F(ConventionsTest, DefaultsAreRememberedAndForgotten) {
  // Values are cut at 65 characters. An empty value removes the default, and the second one meets
  // a default that is already gone; afterwards V0300 must be empty.
  for (const std::string& value : {std::string("SALES"), repeated('x', 70), std::string(), {}}) {
    CO_SETDEFAULT(*database, value, "ADLDS");
    EXPECT_EQ(CO_GETDEFAULT(*database, "ADLDS"), value.substr(0, 65));
  }
  EXPECT_EQ(database->DML_FIND_FIRST("V0300"), DB_STATUS_NOT_FOUND);
}

}  // namespace
}  // namespace talmerion
