/*
 * Drives the schema-building screen through the fixture: imports diagrams, plays a list of keys
 * and expected screen texts, then compares what the repository holds. The scripts are ordered, so
 * each shows or hides applies to the screen as the keys before it left it. The last test runs the
 * program in an 80 by 24 terminal instead of the fixture's console.
 */
#include "ldspds/schema_test.h"
#include "messages/msg.h"
#include "services/repository_access.h"
#include "support/terminal.h"

namespace talmerion::ldspds {
namespace {

using namespace Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char DIAGRAMS[] =
    R"({"diagrams": [{"name": "MY_SALES_SYSTEM"}, {"name": "ORDERED_GOODS"}]})";

TEST_F(SchemaBuildTest, RefusesNamesThatWillNotDo) {
  import(DIAGRAMS);
  run("S: TX", {"  my   sales_ system ", F9});
  EXPECT_EQ(schemas(), "schema MY-SALES 07/05/1990\n");

  // A refused entry must write nothing, hence the snapshot. A blank typed into the schema name
  // turns into a hyphen, so 12345 and then " 6" read 12345-6. Up leaves the field without the
  // refusal that Down brings, and F9 must still refuse the name.
  const std::string before = exported();
  // clang-format off
  run("S: TX", {
      F9, shows("I 1  Field is mandatory, data must be entered  ◄┘"), Space, hides("I 1"),
      "1 2", Enter, shows("I 4  Not a valid name"), Space, Clear,
      "sales", Tab, shows("I 2  No such LDS"), Space, Clear,
      "my sales system", F9, showsAt(5, 40, "MY-SALES"), shows("I 3  Schema already exists"), Space,
      Clear, Del, Enter, shows("I 1"), Space,
      "12345", Down, shows("I 4"), Space,
      " 6", Up, hides("I 4"), F9, showsAt(5, 40, "12345-6"), shows("I 4"), Space, Esc});
  // clang-format on
  EXPECT_EQ(exported(), before);
}

TEST_F(SchemaBuildTest, OffersTheLastLdsAndListsTheOthers) {
  import(DIAGRAMS);
  {
    const auto db = openRepository();
    CO_SETDEFAULT(*db, "MY_SALES_SYSTEM", "ADLDS");
    db->commit();
  }
  run("S: TX", {showsAt(3, 40, "MY_SALES_SYSTEM"), F1, shows(Msg::SchemaEntryHelp), Esc,
                shows(Msg::SchemaEntry), F2, Down, Enter, showsAt(3, 40, "ORDERED_GOODS  "),
                showsAt(5, 40, "ORDERED "), Enter, Tab});
  run("S: TX", {Enter, F2, Enter, showsAt(5, 40, "ORDERED "), "b", Enter, "x", F2, ShiftTab, F9});
  EXPECT_EQ(schemas(), "schema ORDERED 07/05/1990\nschema ORDEREDB 07/05/1990\n");
  EXPECT_EQ(CO_GETDEFAULT(*openRepository(), "ADLDS"), "MY_SALES_SYSTEM");
}

TEST_F(SchemaBuildTest, ShowsEachPhaseUntilTheNextBegins) {
  importShop(R"({"name": "A"})");
  std::vector<std::string> cleared;
  // The lambda is mutable because before carries the row's text from one call to the next. A text
  // is recorded only when the row goes from filled to blank, so a message overwritten directly by
  // another would be absent from the list.
  console.watch([&cleared, before = std::string()](const Display& display) mutable {
    const std::string now = rowText(display, MESSAGE_ROW);
    if (now.empty() && !before.empty()) cleared.push_back(before);
    before = now;
  });
  generateShop();
  EXPECT_THAT(cleared, ElementsAre("Creating schema", "Creating records",
                                   "Creating record elements, indexes, and sets",
                                   "Creating areas and allocating records to areas"));
}

TEST_F(SchemaBuildTest, GeneratesTheSampleInATerminal) {
  useSample();
  Terminal terminal("schemabuild S: TX", directory.path(), {80, 24});
  ASSERT_TRUE(terminal.shows("COMMIT"));
  EXPECT_THAT(terminal.row(0), StartsWith("CREATE PDS SCHEMA FROM LDS"));
  terminal.type("sales");
  terminal.press({"F9"});
  EXPECT_TRUE(terminal.endsCleanly());
  EXPECT_THAT(schemas(), HasSubstr("record CUSTOMER RECORD AREA=CUSTOMER-AREA"));
}

}  // namespace
}  // namespace talmerion::ldspds
