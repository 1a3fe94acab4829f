/*
 * Checks what an import accepts, refuses and leaves alone. Refusals are compared by message, and
 * the project is then exported again to show that nothing was stored; failures of the disk are
 * provoked with helpers that limit or break writing. Accepted imports are checked through the
 * summary they return, through a later export and, for relations, by walking the records
 * themselves. The last test damages a repository on purpose, so that the checker of its rules is
 * itself put to the test.
 */
#include <algorithm>
#include <fstream>

#include "base/text.h"
#include "companions/exchange/navigator.h"
#include "exchange/project.h"
#include "schema/inventory.h"
#include "schema/lds.h"
#include "schema/relations.h"
#include "schema/system.h"
#include "support/disk_limit.h"
#include "support/failing_sync.h"

namespace talmerion::exchange {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// These helpers wrap the keys under test in the smallest valid surroundings, so that each case
// shows only what matters. The fixed names give the place in the expected message: item A, diagram
// D, entity E, relationship R. The keys must not be empty, because a comma already stands before
// them.
std::string inItem(const std::string& keys) {
  return R"({"items":[{"names":["A"],)" + keys + "}]}";
}
std::string inDiagram(const std::string& keys) {
  return R"({"diagrams":[{"name":"D",)" + keys + "}]}";
}
std::string inEntity(const std::string& keys) {
  return inDiagram(R"("entities":[{"name":"E",)" + keys + "}]");
}
// Entity E is there so that a relationship can name it as master or detail and the case fails only
// for what it is about.
std::string inRelationship(const std::string& keys) {
  return inDiagram(R"("entities":[{"name":"E"}],"relationships":[{"name":"R",)" + keys + "}]");
}
// The quotes are part of the result, so it goes into JSON as it is; the length counts only what
// stands between them.
std::string textOfLength(int length) { return '"' + repeated('X', length) + '"'; }

TEST(ImportTest, RefusesWithThePlaceAndTheRuleAndChangesNothing) {
  // Each pair holds a JSON text and the start of the message it must give. Texts with a zero byte
  // carry their length, or they would end at that byte. 4294967297 is 2^32 + 1, which would pass
  // as 1 if it were cut to 32 bits. The names "A" and "a" clash because names are compared without
  // regard to case.
  const std::pair<std::string, std::string> cases[] = {
      // Not JSON, or hostile JSON.
      {"", "line 1: not valid JSON"},
      {"{\n\"items\": [\n}\n", "line 3: not valid JSON"},
      {"{} {}", "line 1: not valid JSON"},
      {std::string("{}\0{}", 5), "line 1: not valid JSON: a zero byte"},
      {std::string("{}\n\0", 4), "line 2: not valid JSON: a zero byte"},
      {"{\"dfd_sets\":" + repeated('[', 1000000),
       "line 1: lists and objects are nested too deeply"},
      {"{\"items\": [],\n\"items\": []}", R"(line 2: the key "items" is given twice)"},
      {inItem(R"("length":1e999)"), "line 1: not valid JSON: a number is too large"},
      // The wrong shape.
      {"[]", "must be an object"},
      {R"({"item":[]})", R"(unknown key "item")"},
      {R"({"items":{}})", R"("items" must be a list)"},
      {R"({"schemas":5})", R"("schemas" must be a list)"},
      {R"({"diagrams":[[]]})", "diagram number 1: must be an object"},
      {R"({"diagrams":[{}]})", R"(diagram number 1: "name" is missing)"},
      {inDiagram(R"("entities":{})"), R"(diagram D: "entities" must be a list)"},
      {inDiagram(R"("relationships":"R")"), R"(diagram D: "relationships" must be a list)"},
      {inDiagram(R"("entitys":[])"), R"(diagram D: unknown key "entitys")"},
      // A diagram is read as it comes, so its entities before its name are known by its position.
      {R"({"diagrams":[{"entities":[{"name":"E","records":9}],"name":"D"}]})",
       R"(diagram number 1, entity E: "records" takes only text)"},
      {R"({"items":[{"names":["A"]},"B"]})", "item number 2: must be an object"},
      {R"({"items":[{"names":[]}]})", R"(item number 1: "names" must hold at least one name)"},
      {R"({"relations":[{"name":"R"}]})", R"(relation R: "set" is missing)"},
      {inEntity(R"("items":[{"name":"A","kee":true}])"),
       R"(diagram D, entity E, item A: unknown key "kee")"},
      {inEntity(R"("entry_point":"Y")"), R"(diagram D, entity E: "entry_point" must be true or)"},
      {inEntity(R"("records":9000)"), R"(diagram D, entity E: "records" takes only text)"},
      // Values that no form would store.
      {R"({"items":[{"names":["12345"]}]})", R"(item number 1: "12345" is not a name)"},
      {R"({"items":[{"names":["A__B"]}]})", R"(item number 1: "A__B" is not a name)"},
      {R"({"items":[{"names":["A_"]}]})", R"(item number 1: "A_" is not a name)"},
      {R"({"diagrams":[{"name":"A\nB"}]})", R"(diagram number 1: "A?B" is not a name)"},
      {R"({"diagrams":[{"name":)" + textOfLength(31) + "}]}", "diagram number 1: \"XXX"},
      {inItem(R"("length":-1)"), R"(item A: "length" must be a whole number from 0 to 32767)"},
      {inItem(R"("length":4294967297)"), R"(item A: "length" must be a whole number)"},
      {inItem(R"("length":1.5)"), R"(item A: "length" must be a whole number)"},
      {inItem(R"("text1":"caf\u00e9")"), R"(item A: "text1" takes only printable ASCII)"},
      {inItem(R"("sign":"YN")"), R"(item A: "sign" must be "", "Y" or "N")"},
      {inItem(R"("sign":" ")"), R"(item A: "sign" must be "", "Y" or "N")"},
      {inItem(R"("justification":" ")"), R"(item A: "justification" must be "", "L", "C")"},
      {R"({"relations":[{"name":"R","set":""}]})", R"(relation R: "set" must be "R" or "O")"},
      {inItem(R"("description":[)" + textOfLength(66) + "]"),
       R"(item A: "description" takes at most 65 characters)"},
      {inItem(R"("description":)" + Json(std::vector<std::string>(51)).dump()),
       R"(item A: "description" has more than 50 lines)"},
      {inEntity(R"("period":)" + textOfLength(17)),
       R"(diagram D, entity E: "period" takes at most 16)"},
      {inEntity(R"("records":"123456789")"), R"(diagram D, entity E: "records" takes at most 8)"},
      {inRelationship(R"("master":"E","detail":"E","maximum":"1.5")"),
       R"(diagram D, relationship R: "maximum" takes only digits)"},
      {inEntity(R"("items":[{"name":"A","group":10}])"),
       R"(diagram D, entity E, item A: "group" must be a whole number from 0 to 9)"},
      {inEntity(R"("items":[{"name":"AB","role":)" + textOfLength(27) + "}]"),
       "diagram D, entity E, item AB: the name and the role"},
      // Values that disagree.
      {R"({"items":[{"names":["A"]},{"names":["B","a"]}]})", "item A: the name is defined twice"},
      {inDiagram(R"("entities":[{"name":"E"},{"name":"E"}])"),
       "diagram D, entity E: the name is defined twice"},
      {inEntity(R"("items":[{"name":"A"},{"name":"B","key":true}])"),
       "diagram D, entity E, item B: a key item follows a non-key item"},
      {inEntity(R"("items":[{"name":"A","group":1},{"name":"B"},{"name":"C","group":1}])"),
       "diagram D, entity E, item C: group 1 is split"},
      {inEntity(R"("items":[{"name":"A","group":1,"key":true},{"name":"B","group":1}])"),
       "diagram D, entity E, item B: group 1 mixes key and non-key items"},
      {inEntity(R"("items":[{"name":"A"},{"name":"B","group":9}])"),
       "diagram D, entity E, item B: group 9 has only one item"},
      // Seen only once other objects have been stored.
      {inRelationship(R"("master":"E","detail":"ELSEWHERE")"),
       "diagram D, relationship R: no entity named ELSEWHERE"},
      {R"({"composites":[{"name":"A","parts":["A"]}]})",
       "composite A: it would be a part of itself"},
      {R"({"composites":[{"name":"PART","parts":["X"]},{"name":"X","parts":["WHOLE"]}]})",
       "composite PART: it would be a part of itself"},
      // The circle is entered at a composite that was there, but the file's one is named.
      {R"({"composites":[{"name":"ADDRESS","parts":["STREET"]},{"name":"ZONE","parts":["AREA"]}]})",
       "composite ZONE: it would be a part of itself"},
  };

  Project project;
  // The seeds serve the cases that depend on stored data. WHOLE already holds PART, so the file's
  // PART to X and X to WHOLE close a circle; AREA already holds ZONE, so ZONE to AREA does too.
  // ELSEWHERE is an entity, but of the diagram OTHER, so a relationship in D must not find it.
  project.import(
      R"({"composites":[{"name":"WHOLE","parts":["PART"]},{"name":"AREA","parts":["ZONE"]}],
                     "diagrams":[{"name":"OTHER","entities":[{"name":"ELSEWHERE"}]}]})");
  const Json before = project.exported();
  // All cases run against the same project, so whatever one of them left behind would be seen at
  // the end.
  for (const auto& [json, message] : cases)
    EXPECT_THAT(project.refusalOf(json), StartsWith("m.json: " + message));
  // Anything that a refused import had left pending would be stored by this commit and then show
  // in the export. Without it, such remains could go unnoticed.
  project.db.commit();
  EXPECT_EQ(project.exported(), before);
}

TEST(ImportTest, RefusesWhenTheReferenceNumbersRunOut) {
  Project project;
  // New numbers follow the highest one in use, even when lower ones are free. After 99998, A gets
  // 99999, the last there is, and B gets none.
  done(project.db.DML_CREATE_RECORD("DITEM", DITEM{.DIREF = "99998"}));
  EXPECT_EQ(project.refusalOf(R"({"items":[{"names":["A"]},{"names":["B"]}]})"),
            "m.json: item B: every reference number is in use");
}

// What follows the element that is one too many, here text that is not JSON, is never read.
TEST(ImportTest, RefusesAListLongerThanTheRepositoryHoldsAsSoonAsItGetsThere) {
  // `count` elements, in each of which a # stands for its number.
  const auto longList = [](std::string json, int count, const std::string& element) {
    // Without a # in the element, find gives the largest size_t, which min turns into the length
    // of the element. The whole element is then appended and the step that adds the number is
    // skipped.
    const std::size_t number = std::min(element.find('#'), element.size());
    for (int at = 1; at <= count; ++at) {
      // The part before the # is followed by the count and the rest: {"names":["N#"]} becomes
      // {"names":["N7"]} for the seventh element.
      json.append(element, 0, number);
      if (number < element.size()) json += std::to_string(at) + element.substr(number + 1);
      json += ",";
    }
    // Every element ends in a comma, so this text stands where another element would begin. If the
    // import read on past the limit, the message would be about invalid JSON instead.
    return json + "not JSON";
  };
  const std::pair<std::string, std::string> cases[] = {
      {longList(R"({"items":[)", HIGHEST_REFERENCE + 1, R"({"names":["N#"]})"),
       "item N100000: every reference number is in use"},
      {longList(R"({"diagrams":[{"name":"D","entities":[{"name":"E","items":[)",
                HIGHEST_REFERENCE + 1, R"({"name":"A"})"),
       "diagram D, entity E, item A: every reference number is in use"},
      {longList(R"({"relations":[{"name":"R","set":"R","fields":[)", MAX_RELATION_FIELDS + 1,
                R"({"name":"F#"})"),
       "relation R: it has more than 32767 fields"},
      {longList(R"({"items":[{"names":["A"],"description":[)", MAX_DESCRIPTION_LINES + 1,
                R"("line #")"),
       R"(item A: "description" has more than 50 lines)"},
  };
  Project project;
  for (const auto& [json, message] : cases)
    EXPECT_EQ(project.refusalOf(json), "m.json: " + message);
}

// A limit on the size of files keeps the repository from being read back after the failure as
// well, so the import cannot tell whether it is stored; it is not, and the user is sent to look.
TEST(ImportTest, SaysThatALimitOnTheSizeOfFilesLeftEverythingAsItWas) {
  Project project;
  project.import(R"({"items":[{"names":["KEPT"]}]})");
  const Json before = project.exported();
  std::string refusal;
  {
    // The limit holds only within this block. It must end before the export below, which has to be
    // able to read the repository again. KEPT is imported before the block, so there is something
    // stored that could be damaged.
    const DiskLimit full(4096);
    refusal = project.refusalOf(R"({"items":[{"names":["LOST"]}]})");
  }
  EXPECT_EQ(
      refusal,
      "a file would pass the limit on the size of files (ulimit -f) (database status 17); the "
      "repository cannot tell whether the import is stored: export it to look before you "
      "import again");
  EXPECT_EQ(project.exported(), before);
}

TEST(ImportTest, SaysWhetherAFailedSyncLeftTheImportStored) {
  for (const bool isStored : {false, true}) {
    // Declared before the project, so it is destroyed after it and outlives every use that the
    // project makes of the disk.
    FailingSync disk;
    Project project;
    project.import(R"({"items":[{"names":["KEPT"]}]})");
    // The failure is armed only after KEPT is stored, so that it hits the import of LATE and not
    // the preparation.
    disk.fail(ENOSPC, 1, isStored ? 1000 : 1);  // a commit that the log keeps, or loses
    const std::string refusal = project.refusalOf(R"({"items":[{"names":["LATE"]}]})");
    // Switched off again so that the export below works undisturbed.
    disk.fail(0, 0, 0);
    EXPECT_EQ(refusal, isStored ? "the disk is full (database status 17); the import is stored, "
                                  "but may not be safe on the disk until a later change is stored"
                                : "the disk is full (database status 17); nothing was imported");
    // The message is held against the data: LATE must be in the export exactly when the user was
    // told that the import is stored.
    EXPECT_EQ(project.exported().dump().find("LATE") != std::string::npos, isStored);
  }
}

TEST(ImportTest, OnlyAddsToAProject) {
  Project project;
  project.import(R"({"items":[{"names":["A"],"length":1}],
                     "composites":[{"name":"C","parts":["A"]}],
                     "diagrams":[{"name":"D","entities":[{"name":"OLD","length":1}]}],
                     "relations":[{"name":"R","set":"R"}]})");
  const Json before = project.exported();

  // The file mixes what is there with what is new. Names match in any case, so "a" finds the item
  // A, which only gains NEW_NAME, and "d" finds the diagram D. What is found keeps its contents:
  // the length 2 and the IGNORED parts and items have no effect. A relation is known by its name
  // together with its set, so R in set O is new beside R in set R. The one added item is B, which
  // only the entity NEW mentions.
  EXPECT_EQ(project.import(R"({
      "items":[{"names":["NEW_NAME","a"],"length":2}],
      "composites":[{"name":"C","parts":["IGNORED"]}],
      "diagrams":[{"name":"d",
        "entities":[{"name":"OLD","length":2,"items":[{"name":"IGNORED"}]},
                    {"name":"NEW","items":[{"name":"A"},{"name":"B"}]}],
        "relationships":[{"name":"HAS","master":"OLD","detail":"NEW"}]}],
      "relations":[{"name":"R","set":"R","level":2},{"name":"R","set":"O"}],
      "schemas":[{"name":"S"}]})",
                           "01/02/2027"),
            "Added 1 item, 1 entity, 1 relationship, 1 relation, 1 name to an item that was "
            "there; kept 1 item, 1 composite, 1 diagram, 1 entity, 1 relation.\n"
            "Skipped dfd_sets, externals, schemas and defaults: only the programs write them.\n");

  Json after = project.exported();
  // The item A gained its other name.
  EXPECT_EQ(after["items"][0]["names"], Json({"A", "NEW_NAME"}));
  EXPECT_EQ(after["items"][0]["amended"], "01/02/2027");
  // Gaining a name renews the item's date. The old date is put back so that the comparison below
  // can demand additions alone.
  after["items"][0]["amended"] = before["items"][0]["amended"];
  // A replaced or removed value would appear as another operation, so this covers each field that
  // was there before, including those not checked by name.
  for (const Json& change : Json::diff(before, after)) EXPECT_EQ(change["op"], "add") << change;
  // B has no definition in the file, only a use in an entity. The import creates it with the
  // format UNDEFINED, the next free number and the date of the import.
  const Json& undefined = after["items"].back();
  EXPECT_EQ(undefined["names"][0], "B");
  EXPECT_EQ(undefined["ref"], 3);
  EXPECT_EQ(undefined["format"], "UNDEFINED");
  EXPECT_EQ(undefined["amended"], "01/02/2027");
  // Entities are numbered within their diagram: NEW follows OLD, which has 1.
  EXPECT_EQ(after["diagrams"][0]["entities"][1]["ref"], 2);
}

TEST(ImportTest, GivesAnItemThatIsThereTheFilesOtherNames) {
  Project project;
  project.import(R"({"items":[{"names":["X"],"length":4},{"names":["Y"]}]})");
  // X is found by the second name in the list, and X_ALIAS joins it. The entity in the same file
  // can already use the new name, so no undefined item is created for it.
  EXPECT_EQ(project.import(R"({"items":[{"names":["X_ALIAS","X"],"length":9}],
      "diagrams":[{"name":"D","entities":[{"name":"E","items":[{"name":"X_ALIAS"}]}]}]})"),
            "Added 1 diagram, 1 entity, 1 name to an item that was there; kept 1 item.\n");
  // X_ALIAS, added by the previous import, now finds the item X by itself and brings it X2.
  EXPECT_EQ(project.import(R"({"items":[{"names":["Y","Y2","Y3"]},{"names":["X_ALIAS","X2"]}]})"),
            "Added 3 names to items that were there; kept 2 items.\n");
  const Json items = project.exported()["items"];
  ASSERT_EQ(items.size(), 2);
  // Added names come after those that were there, whatever their place in the file. The length is
  // still 4, although a later file said 9.
  EXPECT_EQ(items[0]["names"], Json({"X", "X_ALIAS", "X2"}));
  EXPECT_EQ(items[0]["length"], 4);
  EXPECT_EQ(items[1]["names"], Json({"Y", "Y2", "Y3"}));

  const Json before = project.exported();
  // A list of names may lead to one item at most. X and Y belong to two, so the import is refused
  // and must not add Z to either of them.
  EXPECT_EQ(project.refusalOf(R"({"items":[{"names":["Z","X","Y"]}]})"),
            "m.json: item Z: Y is a name of another item than X");
  project.db.commit();
  EXPECT_EQ(project.exported(), before);
}

TEST(ImportTest, ChainsALongFieldListAsTheProgramsReadIt) {
  // The first field sets every attribute and is written in lower case, to show how each is stored.
  // The plain ones after it bring the total to one more than a single RFE record holds, which
  // forces a second record.
  Json fields = {
      {{"name", "f"}, {"role", "home"}, {"key", true}, {"group", 2}, {"optional", true}}};
  while (fields.size() < RFE::CAPACITY + 1) fields.push_back({{"name", "F"}});
  Project project;
  project.import(R"({"relations":[{"name":"R","set":"O","fields":)" + fields.dump() + "}]}");

  Navigator walk(project.db);
  // The key is the letter of the set followed by the name of the relation: O and R.
  done(project.db.DML_FIND_BY_KEY("RLNTYPE", "OR"));
  const auto records =
      walk.collect("RFEORDER,RLNTYPE", [&] { return walk.member<RFE>("RFEORDER"); });
  ASSERT_EQ(records.size(), 2);
  // Name and role are stored as one text in capitals, with the role in braces after an underscore.
  EXPECT_EQ(records[0].names[0].view(), "F_{HOME}");
  EXPECT_EQ((std::string{records[0].keyFlags[0].value, records[0].groups[0].value,
                         records[0].optionalFlags[0].value}),
            "K2Y");
  // The second record holds just the field that was left over. Its number continues the count of
  // the first record, 31, padded with blanks to five places.
  EXPECT_EQ(records[1].RFITEMS, 1);
  EXPECT_EQ(records[1].references[0].view(), "   31");
  done(project.db.DML_FIND_BY_KEY("DSNAMES", "F"));
  // R comes up once, although all 31 fields use the name F. A relation in set O is reached through
  // RLNSYN, so the walk through RAWSYN finds nothing.
  EXPECT_THAT(walk.items("RLNAME", "RLNSYN,DSNAMES"), ElementsAre("R"));
  EXPECT_THAT(walk.items("RLNAME", "RAWSYN,DSNAMES"), ElementsAre());
}

TEST(ImportTest, TheSampleSurvivesAnExportIntoAnEmptyProject) {
  std::ostringstream sample;
  sample << std::ifstream(SAMPLES_DIR "/bookshop/model.json").rdbuf();
  Project first;
  first.import(sample.str());
  const Json exported = first.exported();

  // A project with nothing in it shows whether the export is complete, since whatever it leaves
  // out cannot come from anywhere else.
  Project second;
  second.import(exported.dump());
  // Diagrams are exported by name, so entities and relationships may be numbered anew.
  for (const Json& change : Json::diff(exported, second.exported()))
    EXPECT_THAT(change["path"].get<std::string>(), testing::MatchesRegex("/diagrams/.*/ref"));
  // On a second import everything is found by its name, so nothing may be added.
  EXPECT_THAT(second.import(exported.dump()), StartsWith("Added nothing; kept "));
}

// The other tests rely on brokenInvariants, so it must be seen to object.
TEST(RepositoryChecksTest, NameWhatIsBroken) {
  Project project;
  project.import(R"({"diagrams":[{"name":"D","entities":[{"name":"E","items":[{"name":"A"}]}]}],
                     "relations":[{"name":"R","set":"R","fields":[{"name":"B"}]}]})");
  Database& db = project.db;
  // Puts the only item of E into group 1 without updating the entity record. This alone breaks two
  // rules: a group needs two items, and ENEDCOMP must agree with the groups in use.
  done(db.DML_PUT_MEMBER_ITEM("EDCOMP,EDIORDER", '1'));
  // B is the second item, created through the field of relation R. Deleting its name record leaves
  // item 2 without a name and takes away an owner that the relation needs in RAWSYN.
  done(db.DML_FIND_BY_KEY("DSNAMES", "B"));
  done(db.DML_DELETE_RUN_UNIT());
  // The list must match completely and in this order, so a rule that objects needlessly fails the
  // test as well as one that stays silent.
  EXPECT_THAT(brokenInvariants(db),
              ElementsAre("data item     2: has no name", "entity E: group 1 has only one item",
                          "entity E: ENEDCOMP differs from the groups in use",
                          StartsWith("relation R: its owners in RAWSYN differ")));
}

}  // namespace
}  // namespace talmerion::exchange
