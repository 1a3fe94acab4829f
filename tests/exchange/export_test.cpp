/*
 * Checks the JSON that a project exports, as data and as exact text. What import can store is set
 * up by importing a model; the lists that only the programs write are built record by record
 * through the database. Those records find their owners through the current owner of each set, so
 * the order of the create calls decides what hangs under what. The tests of these added lists also
 * feed the export to an empty project, which must accept it and skip them.
 */
#include "companions/exchange/navigator.h"
#include "exchange/project.h"
#include "schema/dfd.h"
#include "schema/pds.h"
#include "schema/system.h"

namespace talmerion::exchange {
namespace {

class ExportTest : public testing::Test {
 protected:
  // Creates a record, connects it to manual sets, and makes it the current owner of others.
  void create(std::string_view type, const auto& record, std::vector<const char*> joins,
              std::vector<const char*> owns) {
    done(project_.db.DML_CREATE_RECORD(type, record));
    // Connecting comes before the new record is made an owner, and needs the owner of the joined
    // set to be current already from an earlier call.
    for (const char* set : joins) done(project_.db.DML_CONNECT(set));
    for (const char* set : owns) found(project_.db.DML_FIND_FIRST_OF_RUN_UNIT(set));
  }

  Json exported(const char* list) {
    // The records were made directly in the database, so they are committed before the project is
    // exported.
    project_.db.commit();
    return project_.exported()[list];
  }

  // Import takes the whole export, and skips what only an export has.
  void expectImportToSkipTheAdditions() {
    // The import goes into a fresh project, and the expected text counts nothing as added or kept.
    // It therefore suits only tests that create no items, composites, diagrams or relations. The
    // message names all four skipped lists even when some of them are empty.
    Project other;
    EXPECT_EQ(other.import(project_.exported().dump()),
              "Added nothing; kept nothing.\n"
              "Skipped dfd_sets, externals, schemas and defaults: only the programs write them.\n");
  }

  Project project_;
};

TEST_F(ExportTest, GivesBackEveryKeyInTheOrderOfCreation) {
  // The names run against the alphabet (Z before A, Y before X, S before R), so sorting them on
  // the way would show up as a difference. Several values sit on a limit: 32767 is the greatest
  // length, 9 the highest group, and a role of 27 characters just fits beside the one-letter name
  // Z, while the import tests refuse it beside AB. The entity's group 9 has two items, as it must;
  // in a relation a group may hold a single field, as group 3 does here.
  const char* const model = R"({
    "items": [
      {"names": ["Z", "A"], "ref": 1, "amended": "12/26/2026", "format": "NUM COMP-3",
       "length": 32767, "picture": "S9V99", "sign": "Y", "rounding": "N", "packing": "",
       "justification": "C", "text1": "One", "text2": "Two", "description": ["First", "", " \"3\""]},
      {"names": ["B"], "ref": 2, "amended": "12/26/2026", "format": "", "length": 0, "picture": "",
       "sign": "", "rounding": "", "packing": "Y", "justification": "", "text1": "", "text2": "",
       "description": []}],
    "composites": [{"name": "B", "parts": ["Z", "A"]}],
    "diagrams": [{"name": "D", "amended": "12/26/2026",
      "entities": [
        {"name": "Y", "ref": 1, "amended": "12/26/2026", "operational_master": false,
         "entry_point": true, "length": 5, "period": "MONTH", "insertions": "1", "amendments": "2",
         "deletions": "3", "records": "99999999", "description": ["Why"],
         "items": [
           {"name": "Z", "ref": 1, "role": "", "key": true, "group": 9, "optional": false,
            "comment": "Note"},
           {"name": "Z", "ref": 2, "role": "ROLE_OF_27_CHARACTERS_IN_AL", "key": true, "group": 9,
            "optional": true, "comment": ""}]},
        {"name": "X", "ref": 2, "amended": "12/26/2026", "operational_master": true,
         "entry_point": false, "length": 0, "period": "", "insertions": "", "amendments": "",
         "deletions": "", "records": "", "description": [], "items": []}],
      "relationships": [
        {"name": "S", "ref": 1, "master": "X", "detail": "Y", "role": "ROLE", "optional": true,
         "one_to_one": false, "minimum": "0", "maximum": "5", "average": "2.5", "comment": "Few",
         "description": ["How"]},
        {"name": "R", "ref": 2, "master": "Y", "detail": "Y", "role": "", "optional": false,
         "one_to_one": true, "minimum": "", "maximum": "", "average": "", "comment": "",
         "description": []}]}],
    "relations": [{"name": "R", "ref": 1, "set": "O", "state": "UN", "level": 7, "fields": [
      {"name": "A", "role": "_{ODD}_", "key": true, "group": 0, "optional": false},
      {"name": "B", "role": "", "key": false, "group": 3, "optional": true}]}],
    "dfd_sets": [], "externals": [], "schemas": [], "defaults": []})";
  project_.import(model);
  // An empty patch means equality; on failure the patch shows just the places that differ instead
  // of two whole exports.
  EXPECT_EQ(Json::diff(Json::parse(model), project_.exported()), Json::array());
}

// Other tools, and the expected printouts of the tests, compare exports as text.
TEST_F(ExportTest, LaysOutOneMemberToALineWithEmptyListsClosedWhereTheyOpen) {
  // Only the names are given, so the expected text also shows what import fills in: reference
  // numbers, the date, false, 0 and empty text.
  project_.import(R"({"items": [{"names": ["A"]}], "diagrams": [{"name": "D",
                      "entities": [{"name": "E"}]}]})");
  create("DFDSET", DFDSET{.DFDNAME = "SALES"}, {}, {"DDPNAMES", "DFDPROCS", "FLOWS"});
  // The byte 0x90 is not valid UTF-8 by itself, so the export writes the replacement character
  // U+FFFD in its place.
  create("DDPRNAME", DDPRNAME{"CAF\x90"}, {}, {"DFDNPR"});
  create("DFDPROC", DFDPROC{.DDPREF = "1"}, {"DFDNPR"}, {"FLOWON", "FLOWTO"});
  create("EXSOURCE", EXSOURCE{"CUSTOMER", ""}, {}, {"FLOWFROM"});
  create("IOFLOW", IOFLOW{referenceOf(7), "ORDER", ""}, {}, {"DFINSTS"});
  create("FLOWINST", FLOWINST{}, {}, {});
  create("PDSCHEMA", PDSCHEMA{"SALES", "CUL", "12/26/2026"}, {}, {"PDRECS", "PDSETS", "PDARES"});
  create("PDFLAREA", PDFLAREA{referenceOf(1), "AREA"}, {"PDARES"}, {"PDEXTENS"});
  // Both settings go under AREA, the latest record made an owner in PDEXTENS. They are created in
  // the opposite order to the one in which the export lists them.
  create("PDEXTEN", PDEXTEN{"IDAFNAME", "FILE1"}, {}, {});
  create("PDEXTEN", PDEXTEN{"IDABLOCK", "2"}, {}, {});
  create("SYSPARAM", SYSPARAM{"ADLDS", "SALES"}, {}, {});
  project_.db.commit();
  // The comparison covers indentation, the order of keys and the final line break. The raw literal
  // is interrupted at the process name because raw strings take no escapes; the three bytes
  // between its halves are U+FFFD in UTF-8. Options that are not set come out as two blanks, and a
  // missing creation date as ten.
  EXPECT_EQ(project_.exportedText(), R"({
  "items": [
    {
      "names": [
        "A"
      ],
      "ref": 1,
      "amended": "12/26/2026",
      "format": "",
      "length": 0,
      "picture": "",
      "sign": "",
      "rounding": "",
      "packing": "",
      "justification": "",
      "text1": "",
      "text2": "",
      "description": []
    }
  ],
  "composites": [],
  "diagrams": [
    {
      "name": "D",
      "amended": "12/26/2026",
      "entities": [
        {
          "name": "E",
          "ref": 1,
          "amended": "12/26/2026",
          "operational_master": false,
          "entry_point": false,
          "length": 0,
          "period": "",
          "insertions": "",
          "amendments": "",
          "deletions": "",
          "records": "",
          "description": [],
          "items": []
        }
      ],
      "relationships": []
    }
  ],
  "relations": [],
  "dfd_sets": [
    {
      "name": "SALES",
      "temporary": false,
      "note": "",
      "options": "  ",
      "created": "          ",
      "processes": [
        {
          "number": "1",
          "name": "CAF)"
                                     "\xEF\xBF\xBD"
                                     R"(",
          "text": ""
        }
      ],
      "stores": [],
      "flows": [
        {
          "ref": 7,
          "name": "ORDER",
          "text": "",
          "kind": "D",
          "uses": [
            {
              "on": "1",
              "from": {
                "external": "CUSTOMER"
              },
              "to": {
                "process": "1"
              }
            }
          ]
        }
      ]
    }
  ],
  "externals": [
    {
      "name": "CUSTOMER",
      "text": ""
    }
  ],
  "schemas": [
    {
      "name": "SALES",
      "code": "CUL",
      "created": "12/26/2026",
      "areas": [
        {
          "name": "AREA",
          "settings": {
            "IDABLOCK": "2",
            "IDAFNAME": "FILE1"
          },
          "records": [],
          "sets": []
        }
      ],
      "records": [],
      "sets": []
    }
  ],
  "defaults": [
    {
      "key": "ADLDS",
      "value": "SALES"
    }
  ]
}
)");
}

TEST_F(ExportTest, WritesDfdSetsAndExternals) {
  // The reserved name alone makes the set temporary in the export; its other fields keep their
  // defaults and it owns nothing.
  create("DFDSET", DFDSET{.DFDNAME = TEMPORARY_DFD_SET}, {}, {});
  // The export joins the options as option1 then option2, giving CL, although option2 is written
  // first here.
  create("DFDSET",
         DFDSET{.DFDNAME = "SALES",
                .note = "Created by transaction FLOWLOAD",
                .created = "12/26/2026",
                .option2 = 'L',
                .option1 = 'C'},
         {}, {"DDPNAMES", "DFDPROCS", "DSTORES", "DASNAMES", "FLOWS"});
  create("DDPRNAME", DDPRNAME{"CAF\x90"}, {}, {"DFDNPR"});
  create("DFDPROC", DFDPROC{.DDPREF = "1", .text = "CLERK"}, {"DFDNPR"}, {"FLOWON", "FLOWTO"});
  create("EXSOURCE", EXSOURCE{"CUSTOMER", "External source or recipient"}, {}, {"FLOWFROM"});
  create("IOFLOW", IOFLOW{referenceOf(7), "ORDER", "BY POST"}, {}, {"DFINSTS"});
  create("FLOWINST", FLOWINST{}, {}, {});
  // The store takes over from CUSTOMER as the current owner in FLOWFROM. The first FLOWINST thus
  // comes from the external and the second from D1, while both keep process 1 and flow 7. The
  // export lists the later one first.
  create("DATASTOR", DATASTOR{"D1", "ORDERS", 'D'}, {}, {"FLOWFROM"});
  create("FLOWINST", FLOWINST{}, {}, {});

  // Records put together by hand could break the rules that the programs keep, so the setup is
  // checked before its export is judged.
  EXPECT_THAT(brokenInvariants(project_.db), testing::IsEmpty());
  EXPECT_EQ(exported("dfd_sets"), Json::parse(R"([
    {"name": "$$TEMP_DFD", "temporary": true, "note": "", "options": "  ", "created": "          ",
     "processes": [], "stores": [], "flows": []},
    {"name": "SALES", "temporary": false, "note": "Created by transaction FLOWLOAD",
     "options": "CL", "created": "12/26/2026",
     "processes": [{"number": "1", "name": "CAF\ufffd", "text": "CLERK"}],
     "stores": [{"number": "D1", "name": "ORDERS", "kind": "D"}],
     "flows": [{"ref": 7, "name": "ORDER", "text": "BY POST", "kind": "D", "uses": [
       {"on": "1", "from": {"store": "D1"}, "to": {"process": "1"}},
       {"on": "1", "from": {"external": "CUSTOMER"}, "to": {"process": "1"}}]}]}])"));
  EXPECT_EQ(exported("externals"),
            Json::parse(R"([{"name": "CUSTOMER", "text": "External source or recipient"}])"));
  expectImportToSkipTheAdditions();
}

TEST_F(ExportTest, WritesSchemas) {
  create("PDSCHEMA", PDSCHEMA{"SALES", "CUL", "12/26/2026"}, {}, {"PDRECS", "PDSETS", "PDARES"});
  create("PDFLAREA", PDFLAREA{referenceOf(1), "AREA"}, {"PDARES"},
         {"PDAREC", "PDASET", "PDEXTENS"});
  create("PDEXTEN", PDEXTEN{"IDAFNAME", "FILE1"}, {}, {});
  // SYSTEM joins no area, so it appears among the schema's records but not under AREA. It is made
  // current in PDRFROM to become the owner of BY-DAY further down.
  create(
      "PDRECTAB",
      PDRECTAB{
          .PDRREF = referenceOf(1), .PDRNAME = "SYSTEM", .operationalMaster = YES, .kind = "INDEX"},
      {}, {"PDRFROM"});
  // ORDER becomes current in PDRTO, which makes it the member of BY-DAY. It is created after
  // SYSTEM but exported before it.
  create("PDRECTAB", PDRECTAB{.PDRREF = referenceOf(2), .PDRNAME = "ORDER", .kind = "RECORD"},
         {"PDAREC"}, {"PDRTO", "PDGROUPS", "PDGNAMES"});
  // As the current owner in DESCRIPS, the element DAY receives the description line that follows;
  // as the current owner in PDGK, it becomes the key of the set.
  create("PDGROUP", PDGROUP{referenceOf(1), "DAY"}, {}, {"PDGK", "DESCRIPS"});
  create("DESCLINE", DESCLINE{"When"}, {"DESCRIPS"}, {});
  create("PDSETIDX", PDSETIDX{.PDSREF = referenceOf(1), .PDSNAME = "BY-DAY", .kind = "LOC VIA"},
         {"PDRFROM", "PDRTO", "PDASET"}, {"PDSK", "PDEXTENS"});
  // PDSETIDX has replaced the area as the current owner in PDEXTENS, so this setting belongs to
  // BY-DAY, while the earlier IDAFNAME stays with AREA.
  create("PDEXTEN", PDEXTEN{"IDSTYPE", "S"}, {}, {});
  // This empty record is the link between a set and its key. It joins the current owners in PDGK
  // and PDSK, DAY and BY-DAY, which gives "keys": ["DAY"].
  create("PDKUSAGE", PDKUSAGE{}, {}, {});

  EXPECT_EQ(exported("schemas"), Json::parse(R"([{
    "name": "SALES", "code": "CUL", "created": "12/26/2026",
    "areas": [{"name": "AREA", "settings": {"IDAFNAME": "FILE1"}, "records": ["ORDER"],
               "sets": ["BY-DAY"]}],
    "records": [
      {"name": "ORDER", "kind": "RECORD", "operational_master": false, "settings": {},
       "description": [], "elements": [{"name": "DAY", "settings": {}, "description": ["When"]}]},
      {"name": "SYSTEM", "kind": "INDEX", "operational_master": true, "settings": {},
       "description": [], "elements": []}],
    "sets": [{"name": "BY-DAY", "kind": "LOC VIA", "owner": "SYSTEM", "member": "ORDER",
              "settings": {"IDSTYPE": "S"}, "keys": ["DAY"], "description": []}]}])"));
  expectImportToSkipTheAdditions();
}

TEST_F(ExportTest, WritesTheRememberedDefaults) {
  create("SYSPARAM", SYSPARAM{"ADLDS", "SALES"}, {}, {});
  // Created second but expected first, as the defaults are exported in the order of their keys.
  create("SYSPARAM", SYSPARAM{"ADINV", "CUST_NO"}, {}, {});
  EXPECT_EQ(exported("defaults"), Json::parse(R"([{"key": "ADINV", "value": "CUST_NO"},
                                                  {"key": "ADLDS", "value": "SALES"}])"));
  expectImportToSkipTheAdditions();
}

}  // namespace
}  // namespace talmerion::exchange
