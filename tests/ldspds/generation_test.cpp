/*
 * Imports small diagrams as JSON, runs the generator on them and compares the listed schema and
 * the printed exception report with the expected text. The first two tests share one large
 * diagram; the others build just enough to isolate a single rule of placing, naming, indexing or
 * paging. Failure tests also check that a stopped run leaves nothing behind. Import has to come
 * before generation, and the listings are read after it.
 */
#include "ldspds/name_text.h"
#include "ldspds/schema_test.h"
#include "schema/pds.h"
#include "services/repository_access.h"

namespace talmerion::ldspds {
namespace {

using namespace Key;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Small, but it gives the generator every decision that it can have to report.
constexpr char ITEMS[] = R"(
  {"names": ["CUST_NO", "CUSTOMER_NUMBER"], "format": "NUM", "length": 7,
   "description": ["Issued once.", "Never reused."]},
  {"names": ["NAME"], "format": "ALPHA", "length": 20},
  {"names": ["REGION"], "format": "CHAR", "length": 2},
  {"names": ["DAY"], "format": "DATE"},
  {"names": ["HOUR"], "format": "TIME"},
  {"names": ["ORDER_NO"], "format": "NUM COMP"},
  {"names": ["LINE_NO"], "format": "INTEGER", "length": 3})";

// The names are chosen to collide. SALES_ORDER_HEADER_A and _B agree in their first 16 characters,
// CUSTOMER has NAME twice with the same spelling, and REGION occurs in VISIT both alone and in a
// group. Items with the same group number form one composite.
constexpr char ENTITIES[] = R"(
  {"name": "A_LINE", "entry_point": true,
   "items": [{"name": "ORDER_NO", "key": true}, {"name": "LINE_NO", "key": true}]},
  {"name": "BUCKET"},
  {"name": "CUSTOMER", "description": ["Has an account."],
   "items": [{"name": "CUST_NO", "key": true}, {"name": "NAME"}, {"name": "NAME"},
             {"name": "NAME", "role": "SHORT"}, {"name": "NAME", "role": "AS BORN"}]},
  {"name": "EGG"},
  {"name": "HEN", "items": [{"name": "NAME"}]},
  {"name": "SALES_ORDER_HEADER_A",
   "items": [{"name": "ORDER_NO", "key": true}, {"name": "CUSTOMER_NUMBER"},
             {"name": "DAY", "group": 1}, {"name": "HOUR", "group": 1}]},
  {"name": "SALES_ORDER_HEADER_B", "entry_point": true,
   "items": [{"name": "DAY", "role": "DUE", "group": 1}, {"name": "HOUR", "group": 1},
             {"name": "NOTE", "role": "OWN"}]},
  {"name": "NAME_SHORT", "operational_master": true},
  {"name": "CREDIT_RATING", "operational_master": true},
  {"name": "VISIT", "operational_master": true,
   "items": [{"name": "CUST_NO", "key": true}, {"name": "DAY", "group": 2},
             {"name": "HOUR", "group": 2}, {"name": "REGION"},
             {"name": "NOTE", "group": 3}, {"name": "REGION", "group": 3}]})";

// HEN and EGG own each other, so neither can take its area from the other. CUSTOMER_PLACES_A and
// _B become the same name once cut to 16 characters. A_LINE has two possible owners with averages
// of 12.5 and 300, and the expected result is HOLDS, the one of 300, with a warning about the
// volumes.
constexpr char RELATIONSHIPS[] = R"(
  {"name": "BOUGHT", "master": "CUSTOMER", "detail": "A_LINE", "average": "12.5"},
  {"name": "HOLDS", "master": "SALES_ORDER_HEADER_A", "detail": "A_LINE", "average": "300",
   "description": ["One for each title."]},
  {"name": "BY_NAME", "master": "NAME_SHORT", "detail": "CUSTOMER", "average": "343"},
  {"name": "BY_RATING", "master": "CREDIT_RATING", "detail": "CUSTOMER", "optional": true},
  {"name": "LAYS", "master": "HEN", "detail": "EGG"},
  {"name": "HATCHES", "master": "EGG", "detail": "HEN", "optional": true},
  {"name": "CUSTOMER_PLACES_A", "master": "CUSTOMER", "detail": "SALES_ORDER_HEADER_A"},
  {"name": "BY_VISIT", "master": "VISIT", "detail": "SALES_ORDER_HEADER_A", "average": "1000"},
  {"name": "CUSTOMER_PLACES_B", "master": "CUSTOMER", "detail": "SALES_ORDER_HEADER_B"})";

// Records are listed by name but numbered in entity order, ten apart from 210, so SALES-ORDER-0001
// with 270 stands before SALES-ORDER-HEAD with 260. Areas are numbered as they are made: the
// seventh, BUCKET-0001-AREA, is listed first yet has FILE7 and page 6 * 100 + 1 = 601. A key is
// wrapped in a -KK group at level 02 and a composite in a -CC group, so the items of a composite
// key sink to level 04.
constexpr char SCHEMA[] = R"(schema SHOP 07/05/1990
record A-LINE RECORD AREA=CUSTOMER-AREA ECID=210 LOC=VIA STYPE=F VSET=HOLDS
  ORDER-NO-KK LEVL=02
  ORDER-NO LEVL=03 PIC=9(8) SYNC=L USE=COMP-4
  LINE-NO LEVL=03 PIC=9(3) USE=COMP-3
record BUCKET RECORD AREA=BUCKET-AREA DUP=DN ECID=220 LOC=CALC STYPE=F VSET=BUCKET-KEY-KK
  BUCKET-KEY-KK LEVL=02
  BUCKET-KEY LEVL=03 PIC=X(64) USE=DISPLAY
record CUSTOMER RECORD AREA=CUSTOMER-AREA DUP=DN ECID=230 LOC=CALC STYPE=F VSET=CUST-NO-KK
    # Has an account.
  CUST-NO-KK LEVL=02
  CUST-NO LEVL=03 PIC=9(7) USE=COMP-3
    # Issued once.
    # Never reused.
  NAME LEVL=02 PIC=X(20) USE=DISPLAY
  NAME-0001 LEVL=02 PIC=X(20) USE=DISPLAY
  NAME-SHORT LEVL=02 PIC=X(20) USE=DISPLAY
  NAME-AS-BORN LEVL=02 PIC=X(20) USE=DISPLAY
  CREDIT-RATING LEVL=02 PIC=X(64) USE=DISPLAY
record EGG RECORD AREA=BUCKET-0001-AREA ECID=240 LOC=VIA STYPE=F VSET=LAYS
record HEN RECORD AREA=BUCKET-0001-AREA ECID=250 LOC=VIA STYPE=F VSET=HATCHES
  NAME LEVL=02 PIC=X(20) USE=DISPLAY
record SALES-ORDER-0001 RECORD AREA=SALES-ORDER-AREA DUP=DN ECID=270 LOC=CALC STYPE=F VSET=DAY-DUE-CC-KK
  DAY-DUE-CC-KK LEVL=02
  DAY-DUE-CC LEVL=03
  DAY-DUE LEVL=04 PIC=X(8) USE=DISPLAY
  HOUR LEVL=04 PIC=X(5) USE=DISPLAY
  NOTE-OWN LEVL=02 PIC=X(64) USE=DISPLAY
record SALES-ORDER-HEAD RECORD AREA=CUSTOMER-AREA ECID=260 LOC=VIA STYPE=F VSET=CUSTOMER-PLACES
  ORDER-NO-KK LEVL=02
  ORDER-NO LEVL=03 PIC=9(8) SYNC=L USE=COMP-4
  CUSTOMER-NUMBER LEVL=02 PIC=9(7) USE=COMP-3
    # Issued once.
    # Never reused.
  DAY-CC LEVL=02
  DAY LEVL=03 PIC=X(8) USE=DISPLAY
  HOUR LEVL=03 PIC=X(5) USE=DISPLAY
  REGION LEVL=02 PIC=X(2) USE=DISPLAY
  NOTE-CC LEVL=02
  NOTE LEVL=03 PIC=X(64) USE=DISPLAY
  REGION-0001 LEVL=03 PIC=X(2) USE=DISPLAY
record SYSTEM-0001 INDEX
record SYSTEM-0002 INDEX
record SYSTEM-0003 INDEX
set BOUGHT CUSTOMER A-LINE CAM=A CMO=M MODE=CP TYPE=N
set BY-NAME SYSTEM-0001 CUSTOMER AREA=BY-NAME-AREA BKEYS=8 CAM=A CMO=M COMP=U DUP=DL MODE=I ORDER=A TYPE=S
    key NAME-SHORT
set BY-RATING SYSTEM-0002 CUSTOMER AREA=BY-RATING-AREA BKEYS=10 CAM=M CMO=M COMP=U DUP=DL MODE=I ORDER=A TYPE=S
    key CREDIT-RATING
set BY-VISIT SYSTEM-0003 SALES-ORDER-HEAD AREA=BY-VISIT-AREA BKEYS=11 CAM=A CMO=M COMP=U DUP=DL MODE=I ORDER=A TYPE=S
    key CUSTOMER-NUMBER
    key DAY-CC
    key REGION
    key NOTE-CC
set CUSTOMER-PL-0001 CUSTOMER SALES-ORDER-0001 CAM=A CMO=M MODE=CP TYPE=N
set CUSTOMER-PLACES CUSTOMER SALES-ORDER-HEAD CAM=A CMO=M MODE=CP TYPE=N
set HATCHES EGG HEN CAM=M CMO=M MODE=CP TYPE=N
set HOLDS SALES-ORDER-HEAD A-LINE CAM=A CMO=M MODE=CP TYPE=N
    # One for each title.
set LAYS HEN EGG CAM=A CMO=M MODE=CP TYPE=N
area BUCKET-0001-AREA FNAME=FILE7 PAGE=601 FOR 100
    record EGG
    record HEN
area BUCKET-AREA FNAME=FILE1 PAGE=1 FOR 100
    record BUCKET
area BY-NAME-AREA FNAME=FILE2 PAGE=101 FOR 100
    set BY-NAME
area BY-RATING-AREA FNAME=FILE3 PAGE=201 FOR 100
    set BY-RATING
area BY-VISIT-AREA FNAME=FILE5 PAGE=401 FOR 100
    set BY-VISIT
area CUSTOMER-AREA FNAME=FILE4 PAGE=301 FOR 100
    record CUSTOMER
    record SALES-ORDER-HEAD
    record A-LINE
area SALES-ORDER-AREA FNAME=FILE6 PAGE=501 FOR 100
    record SALES-ORDER-0001
)";

// Both names are fixed as SHOP, so this fits only reports of a run that turns the LDS SHOP into
// the schema SHOP. The rule is 80 characters wide, like the lines of the report.
std::string heading(int page) {
  const std::string rule = std::string(80, '-') + "\n";
  return rule + "Exception Report for Create IDMS Schema from LDS    Date  07/05/1990    Page   " +
         std::to_string(page) + "\nLDS     SHOP\nSchema  SHOP\n" + rule + "\n\n";
}

// Messages wrap at 80 columns and are parted by a blank line. A long list of added elements is
// broken up by messages about the elements themselves: REGION-0001 is the last entry of the
// BY-VISIT list, but stands after the message on NOTE, which arose while the list was being
// written.
constexpr char EXCEPTIONS[] =
    R"(Duplicate name: entity SALES_ORDER_HEADER_B converted to record SALES-ORDER-0001

WARNING:  incomplete or invalid volumetric data is available for entity
A_LINE(A-LINE).  The via set has been taken to be HOLDS.

Entity BUCKET is marked as entry point but has no items and so no key.  Elements
BUCKET-KEY-KK and BUCKET-KEY have been added to BUCKET and given levels 02 and
03 respectively.

Duplicate name: item NAME on entity CUSTOMER converted to element NAME-0001 on
record CUSTOMER.

No item matching operational master CREDIT_RATING was found on entity CUSTOMER.
Element CREDIT-RATING has been added to CUSTOMER as index key for the set
BY-RATING.

Not all items on operational master VISIT have matching items on entity
SALES_ORDER_HEADER_A.  The following elements have been added to
SALES-ORDER-HEAD as key for the set BY-VISIT:
    REGION
    NOTE-CC
    NOTE

Insufficient details are held about data item NOTE on entity VISIT to determine
usage/picture.  Element NOTE on record SALES-ORDER-HEAD has been made
DISPLAY/X(64).
    REGION-0001

Duplicate name: item REGION on entity VISIT converted to element REGION-0001 on
record SALES-ORDER-HEAD.

Entity SALES_ORDER_HEADER_B(SALES-ORDER-0001), is marked as entry point but has
no key.  First composite item, DAY{DUE},  on entity treated as key.

Insufficient details are held about data item NOTE on entity
SALES_ORDER_HEADER_B to determine usage/picture.  Element NOTE-OWN on record
SALES-ORDER-0001 has been made DISPLAY/X(64).

Duplicate name: relationship CUSTOMER_PLACES_B converted to set CUSTOMER-PL-0001

WARNING:  it is not possible to allocate an area for 2 records.  Area
BUCKET-0001-AREA created and allocated these records:
    EGG
    HEN
)";

TEST_F(SchemaBuildTest, GeneratesTheSchemaAndReportsEveryDecision) {
  importShop(ENTITIES, RELATIONSHIPS, ITEMS);
  generateShop();
  EXPECT_EQ(schemas(), SCHEMA);
  EXPECT_EQ(printout(), heading(1) + EXCEPTIONS + "\f");
  EXPECT_THAT(brokenRules(), IsEmpty());
}

TEST_F(SchemaBuildTest, GeneratesTheSameAgainWithoutDescriptions) {
  importShop(ENTITIES, RELATIONSHIPS, ITEMS);
  generateShop();
  // The typed 2 is added to the offered name SHOP, giving SHOP2, and n in the next field leaves
  // the descriptions out.
  run("S: TX", {"SHOP", Enter, "2", Enter, "n", Enter});

  // The second schema is derived from the first, so the two expectations cannot drift apart. Only
  // the first SHOP, in the heading, is renamed.
  std::string second = SCHEMA;
  second.replace(second.find("SHOP"), 4, "SHOP2");
  // Each pass erases one whole description line: from its indent up to and including the line end,
  // which is what the + 1 is for. Without it blank lines would stay behind.
  for (std::size_t at; (at = second.find("    #")) != std::string::npos;)
    second.erase(at, second.find('\n', at) + 1 - at);
  EXPECT_EQ(schemas(), SCHEMA + second);
}

TEST_F(SchemaBuildTest, WarnsOfAnLdsThatGivesNoRecords) {
  importShop(R"({"name": "DAY", "operational_master": true})");
  generateShop();
  EXPECT_EQ(schemas(), "schema SHOP 07/05/1990\n");
  EXPECT_EQ(printout(), heading(1) + "WARNING:  no entities on LDS.\n\f");
}

// An entry point is stored by its key unless that key is more than one item or group; an entity
// with a master that is not an operational master is otherwise stored near it.
TEST_F(SchemaBuildTest, PlacesEachRecordByItsMastersAndTheShapeOfItsKey) {
  // M has items and is an ordinary master, so its set can be used for storing nearby; OP is an
  // operational master and yields only an index. INDEXED_ONLY therefore ends as CALC although it
  // is no entry point. With TWO_KEYS the entry point gives way to VIA, as its key is two separate
  // items.
  const struct {
    std::string name;
    bool entryPoint;
    std::string items;
    std::string master;
    std::string placement;
  } cases[] = {
      {"SINGLE_KEY", true, R"({"name": "K", "key": true}, {"name": "N"})", "M", "CALC"},
      {"GROUP_KEY", true,
       R"({"name": "K", "key": true, "group": 1}, {"name": "L", "key": true, "group": 1},
          {"name": "N"})",
       "M", "CALC"},
      {"TWO_KEYS", true, R"({"name": "K", "key": true}, {"name": "L", "key": true})", "M", "VIA"},
      {"GROUP_AND_KEY", true,
       R"({"name": "K", "key": true, "group": 1}, {"name": "L", "key": true, "group": 1},
          {"name": "N", "key": true})",
       "M", "VIA"},
      {"NO_KEY", true, R"({"name": "N"}, {"name": "O"})", "M", "CALC"},
      {"NO_ITEMS", true, "", "M", "CALC"},
      {"NOT_ENTRY_POINT", false, R"({"name": "K", "key": true})", "M", "VIA"},
      {"INDEXED_ONLY", false, R"({"name": "K", "key": true})", "OP", "CALC"},
  };
  std::string entities = R"({"name": "M", "items": [{"name": "K", "key": true}]},
                            {"name": "OP", "operational_master": true})";
  std::string relationships;
  for (const auto& each : cases) {
    // The leading comma is unconditional because M and OP already stand in the list; the
    // relationships start empty and need the test below.
    entities += R"(, {"name": ")" + each.name + R"(", "entry_point": )" +
                (each.entryPoint ? "true" : "false") + R"(, "items": [)" + each.items + "]}";
    relationships += std::string(relationships.empty() ? "" : ",") + R"({"name": "TO_)" +
                     each.name + R"(", "master": ")" + each.master + R"(", "detail": ")" +
                     each.name + R"("})";
  }
  importShop(entities, relationships);
  generateShop();
  const std::string schema = schemas();
  for (const auto& each : cases) {
    // [^\n]* keeps the match on the record's own line; otherwise the LOC of a later record could
    // satisfy it. The names must stay within 16 characters, since a longer one would be cut in the
    // schema and not be found.
    EXPECT_THAT(schema, ContainsRegex("record " + hyphenated(each.name) +
                                      " [^\n]* LOC=" + each.placement + " "))
        << each.name;
  }
}

TEST_F(SchemaBuildTest, StoresARecordNearTheFirstOwnerWithFewestMembers) {
  // The averages are compared as numbers: 90 beats 500, though as text "500" would sort first. On
  // a tie the relationship imported first wins, so T2 is written before T1 to show that the name
  // does not decide. K has a format and each set an average, which leaves nothing to report.
  importShop(R"({"name": "A", "items": [{"name": "K", "key": true}]},
                {"name": "SMALLER"}, {"name": "TIED"})",
             R"({"name": "S1", "master": "A", "detail": "SMALLER", "average": "500"},
                {"name": "S2", "master": "A", "detail": "SMALLER", "average": "90"},
                {"name": "T2", "master": "A", "detail": "TIED", "average": "200"},
                {"name": "T1", "master": "A", "detail": "TIED", "average": "200"})",
             R"({"names": ["K"], "format": "CHAR"})");
  generateShop();
  EXPECT_THAT(schemas(), ContainsRegex("record SMALLER [^\n]* VSET=S2\n"));
  EXPECT_THAT(schemas(), ContainsRegex("record TIED [^\n]* VSET=T2\n"));
  EXPECT_THAT(printouts(), IsEmpty());
}

// The passes go down the table: A waits for B, which comes after it, while D joins C's area in the
// first pass, so that it stands before A.
TEST_F(SchemaBuildTest, PlacesViaRecordsPassByPassInTheOrderOfTheTable) {
  importShop(R"({"name": "A", "entry_point": false}, {"name": "B", "entry_point": false},
                {"name": "C", "items": [{"name": "K", "key": true}]},
                {"name": "D", "entry_point": false})",
             R"({"name": "B_HAS", "master": "B", "detail": "A"},
                {"name": "C_HAS", "master": "C", "detail": "B"},
                {"name": "C_ALSO_HAS", "master": "C", "detail": "D"})");
  generateShop();
  // Inside an area the records stand in the order of placing, not by name: C by its own key, B and
  // D in the first pass, A in the second.
  EXPECT_THAT(schemas(), HasSubstr("area C-AREA FNAME=FILE1 PAGE=1 FOR 100\n"
                                   "    record C\n    record B\n    record D\n    record A\n"));
}

// The index key of a master without items is a single item of the detail named after it, never
// the first of a group.
TEST_F(SchemaBuildTest, KeysAnIndexOfAMasterWithoutItemsByASingleItemOfItsName) {
  importShop(R"({"name": "GROUPED",
                 "items": [{"name": "N", "key": true}, {"name": "M", "group": 1},
                           {"name": "O", "group": 1}]},
                {"name": "SINGLE", "items": [{"name": "N", "key": true}, {"name": "M"}]},
                {"name": "M", "operational_master": true})",
             R"({"name": "X", "master": "M", "detail": "GROUPED"},
                {"name": "Y", "master": "M", "detail": "SINGLE"})",
             R"({"names": ["M"], "format": "CHAR"}, {"names": ["N"], "format": "CHAR"},
                {"names": ["O"], "format": "CHAR"})");
  generateShop();
  const std::string schema = schemas();
  // GROUPED already has an M inside its composite, so the added key element has to become M-0001.
  // SINGLE has M on its own and uses it as it is, which is why the report speaks of GROUPED alone.
  // Each index gets a system record of its own.
  EXPECT_THAT(schema, ContainsRegex("set X SYSTEM-0001 [^\n]*\n    key M-0001\n"));
  EXPECT_THAT(schema, ContainsRegex("set Y SYSTEM-0002 [^\n]*\n    key M\n"));
  EXPECT_EQ(
      printout(),
      heading(1) + R"(No item matching operational master M was found on entity GROUPED.  Element
M-0001 has been added to GROUPED as index key for the set X.
)" + "\f");
}

TEST_F(SchemaBuildTest, KeepsLongElementNamesApartAndWithinThirtyTwoCharacters) {
  importShop(R"({"name": "E", "items": [
                  {"name": "DATE_OF_THE_FIRST_DELIVER_MADE", "key": true, "group": 1},
                  {"name": "B", "key": true, "group": 1},
                  {"name": "DATE_OF_THE_FIRST_DELIVER_MADE", "key": true, "group": 2},
                  {"name": "C", "key": true, "group": 2}]})");
  generateShop();
  const std::string text = " PIC=X(64) USE=DISPLAY\n";
  // The name has 30 characters, and the suffix is given room first. With -CC, 29 remain, ending in
  // MAD; with -CC-KK, 26 remain, whose last hyphen is dropped, making 31 in all. The second copy
  // needs a number as well: -0001-CC leaves 24 characters and -0001 leaves 27, so both come to
  // exactly 32.
  EXPECT_THAT(schemas(), HasSubstr("  DATE-OF-THE-FIRST-DELIVER-CC-KK LEVL=02\n"
                                   "  DATE-OF-THE-FIRST-DELIVER-MAD-CC LEVL=03\n"
                                   "  DATE-OF-THE-FIRST-DELIVER-MADE LEVL=04" +
                                   text + "  B LEVL=04" + text +
                                   "  DATE-OF-THE-FIRST-DELIVE-0001-CC LEVL=03\n"
                                   "  DATE-OF-THE-FIRST-DELIVER-M-0001 LEVL=04"));
}

TEST_F(SchemaBuildTest, MatchesEachUnitOnceForEachIndexAndByNameBeforeDataItem) {
  // DAY{FROM} finds DAY-FROM by name, and the plain DAY, matched by data item, must then take
  // DAY-TO. Matching in one sweep would give DAY-FROM to the plain DAY, which comes first. The
  // keys keep the master's order. The entity's own name occupies SYSTEM-0001, so the system
  // records start at 0002.
  importShop(R"({"name": "SYSTEM_0001",
                 "items": [{"name": "DAY", "role": "FROM", "key": true}, {"name": "DAY", "role": "TO"},
                           {"name": "A", "group": 1}, {"name": "B", "group": 1}, {"name": "C", "group": 1}]},
                {"name": "M", "operational_master": true,
                 "items": [{"name": "DAY"}, {"name": "DAY", "role": "FROM"},
                           {"name": "A", "group": 1}, {"name": "B", "group": 1}]})",
             R"({"name": "X", "master": "M", "detail": "SYSTEM_0001"},
                {"name": "Y", "master": "M", "detail": "SYSTEM_0001"})");
  generateShop();
  // A and B do not match the group A, B, C, so a new group is added. Y starts matching afresh and
  // does not reuse A-0001-CC, made for X; it gets A-0002-CC.
  EXPECT_THAT(schemas(), ContainsRegex("set X SYSTEM-0002 [^\n]*\n"
                                       "    key DAY-TO\n    key DAY-FROM\n    key A-0001-CC\n"
                                       "set Y SYSTEM-0003 [^\n]*\n"
                                       "    key DAY-TO\n    key DAY-FROM\n    key A-0002-CC\n"));
}

// A group of the master matches one of the detail only when every item of it has the same data
// item, under whatever name.
TEST_F(SchemaBuildTest, MatchesAGroupByTheDataItemsOfAllItsItems) {
  importShop(R"({"name": "ACCOUNT",
                 "items": [{"name": "BRANCH", "key": true, "group": 1},
                           {"name": "ACC_NO", "key": true, "group": 1}]},
                {"name": "BY_ID", "operational_master": true,
                 "items": [{"name": "BRANCH", "group": 1}, {"name": "ACCOUNT_ID", "group": 1}]},
                {"name": "BY_OTHER", "operational_master": true,
                 "items": [{"name": "BRANCH", "group": 1}, {"name": "OTHER", "group": 1}]})",
             R"({"name": "LOOKUP", "master": "BY_ID", "detail": "ACCOUNT"},
                {"name": "ELSEWHERE", "master": "BY_OTHER", "detail": "ACCOUNT"})",
             R"({"names": ["BRANCH"], "format": "CHAR"},
                {"names": ["ACC_NO", "ACCOUNT_ID"], "format": "NUM"},
                {"names": ["OTHER"], "format": "NUM"})");
  generateShop();
  const std::string schema = schemas();
  // ACC_NO and ACCOUNT_ID are two names of one data item, so LOOKUP uses the existing group. OTHER
  // has the same format as ACC_NO but is another data item, so ELSEWHERE gets a new group, in
  // which BRANCH needs a number and OTHER does not.
  EXPECT_THAT(schema, ContainsRegex("set LOOKUP [^\n]*\n    key BRANCH-CC\n"));
  EXPECT_THAT(schema, ContainsRegex("set ELSEWHERE [^\n]*\n    key BRANCH-0001-CC\n"));
  EXPECT_THAT(schema, HasSubstr("  BRANCH-0001-CC LEVL=02\n"
                                "  BRANCH-0001 LEVL=03 PIC=X(64) USE=DISPLAY\n"
                                "  OTHER LEVL=03 PIC=9(8) USE=COMP-3\n"));
}

TEST_F(SchemaBuildTest, NamesTheRecordBesideAnEntityThatIsSpeltOtherwise) {
  // The record name is cut to 16 characters, AN-ENTITY-WITH-V, while the key elements are built
  // from the longer entity name. Messages add the record name whenever it differs from the
  // entity's, even if only by a hyphen as in OWN-BOSS. OWN_BOSS is stored near itself, so no pass
  // can find it an area, and it goes to BUCKET-AREA.
  importShop(R"({"name": "AN_ENTITY_WITH_VERY_LONG_NAME"}, {"name": "OWN_BOSS"},
                {"name": "M", "operational_master": true})",
             R"({"name": "X", "master": "M", "detail": "OWN_BOSS"},
                {"name": "Y", "master": "OWN_BOSS", "detail": "OWN_BOSS"})");
  generateShop();
  EXPECT_EQ(printout(),
            heading(1) +
                R"(Entity AN_ENTITY_WITH_VERY_LONG_NAME(AN-ENTITY-WITH-V)  is marked as entry point
but has no items and so no key.  Elements AN-ENTITY-WITH-VERY-LONG-KEY-KK and
AN-ENTITY-WITH-VERY-LONG-KEY have been added to AN-ENTITY-WITH-V and given
levels 02 and 03 respectively.

No item matching operational master M was found on entity OWN_BOSS (OWN-BOSS).
Element M has been added to OWN-BOSS as index key for the set X.

WARNING:  it is not possible to allocate an area for 1 record.  Area BUCKET-AREA
created and allocated these records:
    OWN-BOSS
)" + "\f");
}

std::string entitiesNamed(const std::string& stem, int count) {
  std::string entities;
  // The second pair of parentheses makes a std::string first; without them two character pointers
  // would be added, which does not compile. A count of zero gives an empty list.
  for (int number = 1; number <= count; ++number)
    entities += (number > 1 ? "," : "") + (R"({"name": ")" + stem + std::to_string(number) + "\"}");
  return entities;
}

TEST_F(SchemaBuildTest, CountsRecordsAndPagesBeyondSixteenBitsAndHeadsEveryPage) {
  importShop(entitiesNamed("E", 3300));
  generateShop();
  const std::string schema = schemas();
  // Entity n gets 200 + 10 * n, so the last of 3300 has 33200, more than a signed 16-bit number
  // holds. Its area starts at page 3299 * 100 + 1 = 329901.
  EXPECT_THAT(schema, HasSubstr(" ECID=33200 "));
  EXPECT_THAT(schema, HasSubstr(" FNAME=FILE3300 PAGE=329901 FOR 100\n"));
  // Each entity lacks a key and so causes a message, which fills many pages. The blank line after
  // a message is dropped before the form feed, and the heading is repeated with the next number.
  EXPECT_THAT(printout(), HasSubstr("respectively.\n\f" + heading(2) + "Entity E"));
}

// After three short messages, one that takes four lines comes when the page has three left.
TEST_F(SchemaBuildTest, TakesAMessageWithLongNamesWholeToTheNextPage) {
  // The quotes are part of the string, as it goes into both the entity's links and the item's list
  // of names. The three repeated K links give the short messages and the repeated long name the
  // tall ones.
  const std::string name = R"("AN_ITEM_WITH_A_VERY_LONG_NAME")";
  std::string links = R"({"name": "K", "key": true}, {"name": "K"}, {"name": "K"}, {"name": "K"})";
  for (int copy = 0; copy < 20; ++copy) links += R"(, {"name": )" + name + "}";
  importShop(R"({"name": "AN_ENTITY_WITH_VERY_LONG_NAME", "items": [)" + links + "]}", "",
             R"({"format": "CHAR", "names": ["K", )" + name + "]}");
  generateShop();
  EXPECT_THAT(printout(), HasSubstr(".\n\f" + heading(2) + "Duplicate name: item"));
}

TEST_F(SchemaBuildTest, LeavesNothingWhenTheReferencesRunOut) {
  importShop(ENTITIES, RELATIONSHIPS, ITEMS);
  {
    const auto db = openRepository();
    DBCHECK(db->DML_CREATE_RECORD("PDFLAREA", PDFLAREA{.PDFREF = "99993"}), OK);
    db->commit();
  }
  // The snapshot is taken after the PDFLAREA record is stored, so that the comparison covers only
  // what the stopped run might have written.
  const std::string before = exported();
  EXPECT_THAT(runToStop("S: TX", {"SHOP", F9, shows("Reference number overflow"), Enter}),
              HasSubstr("5010"));
  EXPECT_EQ(exported(), before);
}

TEST_F(SchemaBuildTest, StopsWhenANameHasNoNumberLeft) {
  // Cut to 16 characters, the names are all ALL-ALIKE-WHEN-C. The first entity takes that name and
  // the next 9999 take ALL-ALIKE-W with -0001 to -9999, so the 10001st is the first to find none.
  importShop(entitiesNamed("ALL_ALIKE_WHEN_CUT_", 10001));
  EXPECT_THAT(
      runToStop("S: TX", {"SHOP", F9, shows("No unique name is left for ALL-ALIKE-W"), Enter}),
      HasSubstr("5010"));
  EXPECT_EQ(schemas(), "");
}

// The index key would be another element than ZZ, whose element number is beyond 16 bits.
TEST_F(SchemaBuildTest, StopsBeforeIndexingAnEntityWithMoreElementsThanItsItemsCanNumber) {
  std::string items = R"({"names": ["ZZ"], "format": "CHAR"})";
  std::string links;
  // I1 to I32767 come before ZZ in the entity, making ZZ its 32768th item, one past the largest
  // signed 16-bit number.
  for (int number = 1; number <= 32767; ++number) {
    const std::string name = "I" + std::to_string(number);
    items += R"(, {"names": [")" + name + R"("], "format": "CHAR"})";
    links += R"({"name": ")" + name + R"("}, )";
  }
  importShop(R"({"name": "E", "items": [)" + links + R"({"name": "ZZ"}]},
                {"name": "M", "operational_master": true, "items": [{"name": "ZZ"}]})",
             R"({"name": "BY_ZZ", "master": "M", "detail": "E"})", items);
  EXPECT_THAT(
      runToStop("S: TX", {"SHOP", F9, shows("Entity E has too many items to index"), Enter}),
      HasSubstr("5010"));
  // Asking for the first PDSNAMES record checks that the stop left none of them at all.
  EXPECT_EQ(openRepository()->DML_FIND_FIRST("PDSNAMES"), DB_STATUS_NOT_FOUND);
}

TEST_F(SchemaBuildTest, KeepsTheSchemaOnlyIfItGetsPastAPrinterThatIsNotReady) {
  importShop(R"({"name": "A"})");
  settings.printerOn = false;
  // Hanging up at the printer message must lose the schema, so it cannot have been committed
  // before the report is dealt with. In the second run Esc passes that message, the report appears
  // on the screen instead, and the schema is kept.
  runAndHangUp("S: TX", {"SHOP", F9, shows("Please check the printer")});
  EXPECT_EQ(schemas(), "");
  run("S: TX",
      {"SHOP", F9, Esc, shows("A-KEY-KK and A-KEY have been added"), hides("Creating"), Enter});
  EXPECT_THAT(schemas(), Not(IsEmpty()));
}

}  // namespace
}  // namespace talmerion::ldspds
