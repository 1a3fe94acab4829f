/*
 * Prepares data, plays key scripts and judges exports for actions that run long enough to be
 * interrupted. An action's prepare fills the project; its carryOut then plays the keys, with the
 * caller's step slipped in just before the one that starts the work. Scripts go through play,
 * which turns an error stop or missing keys into an exception. Where work is stored in parts,
 * stepShownBy rebuilds the acceptable intermediate model from the exports before and after, and
 * compares it with what was found.
 */
#include "survival/actions.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "attrmove/attrmove.h"
#include "companions/exchange/exchange.h"
#include "flowload/drawing.h"
#include "flowload/flowload.h"
#include "flowload/temporary_set.h"
#include "itemedit/itemedit.h"
#include "ldspds/schemabuild.h"
#include "services/picture_names.h"

namespace talmerion::survival {
namespace {

using Json = nlohmann::json;
using namespace Key;

constexpr std::string_view INTERACTIVE = "S: TX - 1 [0000:0500]";
constexpr std::string_view CONTINUATION = "S: TX - 3 [0000:0500]";

void play(TestProject& project, const Transaction& program, std::string_view tail, Script script) {
  try {
    const std::string stop = project.play(program, tail, std::move(script));
    if (!stop.empty()) throw std::runtime_error(stop);
  } catch (const EndOfInput&) {
    throw std::runtime_error("Another key is wanted:\n" + screenText(project.console.display()));
  }
}

// The directory BIG, with processes that write to a store and an external of their picture's own.
void drawPictures(TestProject& project, const std::string& processWord,
                  const std::string& flowWord) {
  constexpr int PICTURES = 30;
  constexpr int PROCESSES = 10;
  constexpr int FLOWS = 40;
  std::vector<std::string> numbers{std::string(TOP_PROCESS)};
  for (int count = 0; count < PICTURES; ++count) {
    // The list grows while it is walked: the top picture adds 1 to 10, the picture of 1 adds 1.1
    // to 1.10. This is a copy, since push_back may move the strings.
    const std::string number = numbers[count];
    flowload::Drawing picture;
    for (int i = 1; i <= PROCESSES; ++i) {
      numbers.push_back((count == 0 ? "" : number + ".") + std::to_string(i));
      picture.process(numbers.back(), processWord + " " + numbers.back());
    }
    picture.store("D" + number + "/1", "Store " + number).external("External " + number);
    // Flow 13 runs from 4 to 12. As 10 is even, each process meets just one of the ends 11 and 12,
    // in four flows.
    for (int i = 0; i < FLOWS; ++i) {
      picture.flow(1 + i % PROCESSES, PROCESSES + 1 + i % 2,
                   flowWord + " " + number + " " + std::to_string(i));
    }
    project.directory.write("BIG/" + DFD_PICTURE_NAME("BIG", number) + ".DFD", picture.text());
  }
}

void load(TestProject& project, const Step& atTheStart) {
  play(project, flowload::TRANSACTION, INTERACTIVE,
       {"L", Enter, "BIG", Enter, "BIG", Enter, "C", Enter, "L", atTheStart, Enter});
}

void finishFollowUp(TestProject& project) {
  play(project, flowload::TRANSACTION, CONTINUATION, {});
}

// Where processes are lost, the user is asked and a second run does the replacing.
Action reload(const std::string& name, const std::string& processWord, const Script& answers) {
  const auto prepare = [=](TestProject& project) {
    drawPictures(project, "Process", "Old");
    load(project, "");
    // The same file names are written again, so the old pictures live on only in the repository.
    // "Process" keeps the processes' names and changes only the flows; "Task" renames all 300
    // processes.
    drawPictures(project, processWord, "New");
  };
  const auto carryOut = [=](TestProject& project, const Step& atTheStart) {
    Script script{"R", Enter, CtrlBackspace, "BIG", Enter, "BIG", Enter, atTheStart, F9};
    script.insert(script.end(), answers.begin(), answers.end());
    play(project, flowload::TRANSACTION, INTERACTIVE, script);
    finishFollowUp(project);
  };
  const auto stepShownBy = [](const std::string& exported, const Outcomes& outcomes) {
    // Halfway, the new set stands whole under the temporary name, ahead of the untouched old one.
    // The export after the run supplies its content, so only the name and the mark are changed.
    Json staged = Json::parse(outcomes.after)["dfd_sets"][0];
    staged["name"] = flowload::TEMPORARY_SET;
    staged["temporary"] = true;
    Json expected = Json::parse(outcomes.before);
    expected["dfd_sets"].insert(expected["dfd_sets"].begin(), staged);
    if (Json::parse(exported) != expected) throw std::runtime_error("A set is not whole");
    return "the old set and the whole temporary set";
  };
  const auto recover = [](TestProject& project) {
    finishFollowUp(project);
    play(project, flowload::TRANSACTION, INTERACTIVE, {Esc});
  };
  return {name, prepare, carryOut, stepShownBy, recover};
}

// Below 90,000 the number keeps five digits, so names sort as their numbers do: KEY and 7 give
// KEY_10007.
std::string numbered(const std::string& stem, int number) {
  return stem + "_" + std::to_string(10'000 + number);
}

// The diagram OLD is a tree of entities that all hold the item COMMON. NEW has their bare
// namesakes.
std::function<void(TestProject&)> importEntities(int entities, int itemsEach) {
  return [=](TestProject& project) {
    Json old{{"name", "OLD"}};
    Json bare{{"name", "NEW"}};
    for (int i = 0; i < entities; ++i) {
      Json items{{{"name", numbered("KEY", i)}, {"key", true}}, {{"name", "COMMON"}}};
      for (int item = 0; item < itemsEach; ++item) {
        items.push_back({{"name", numbered("ITEM", item)}, {"group", item < 2 ? 1 : 0}});
      }
      const std::string name = numbered("ENTITY", i);
      old["entities"].push_back({{"name", name},
                                 {"records", "900"},
                                 {"items", items},
                                 {"description", {"One.", "Two."}}});
      bare["entities"].push_back({{"name", name}});
      if (i == 0) continue;
      // Entity i hangs from i / 3, so 7 has the master 2. The master's number is always smaller,
      // which rules out circles; entity 0 is the root.
      old["relationships"].push_back(
          {{"name", numbered("LINK", i)}, {"master", numbered("ENTITY", i / 3)}, {"detail", name}});
    }
    project.import(Json{{"diagrams", {old, bare}}}.dump());
  };
}

void merge(TestProject& project, const Step& atTheStart) {
  // COMMON is in every entity of OLD, KEY_10000 in the first alone, so the merge concerns them
  // all.
  play(project, itemedit::TRANSACTION, "S: C",
       {"COMMON", Enter, CtrlBackspace, numbered("KEY", 0), Enter, "Y", atTheStart, Enter, Esc});
}

void transfer(TestProject& project, const Step& atTheStart) {
  play(project, attrmove::TRANSACTION, "S: TX", {"OLD", Enter, "NEW", Enter, atTheStart, "N", Esc});
}

// Each entity is an action of its own: the first ones are as at the end, the rest as at the start.
std::string entitiesTransferred(const std::string& exported, const Outcomes& outcomes) {
  const auto entitiesOf = [](Json& model) -> Json& { return model["diagrams"][0]["entities"]; };
  Json found = Json::parse(exported);
  Json expected = Json::parse(outcomes.before);
  Json after = Json::parse(outcomes.after);
  // Entities are taken from the final model for as long as the export agrees with it. If 12 of 30
  // are done, expected holds 12 new and 18 old ones; a half-done entity equals neither and fails
  // the comparison. Where the export has too few, the index yields null, which differs too.
  for (std::size_t i = 0; i < entitiesOf(after).size(); ++i) {
    if (entitiesOf(found)[i] != entitiesOf(after)[i]) break;
    entitiesOf(expected)[i] = entitiesOf(after)[i];
  }
  if (found != expected) throw std::runtime_error("An entity is not whole");
  return "some entities, each whole";
}

// A file that takes a while to read and to store: items with names and descriptions, and entities
// that use them.
void writeLargeFile(TestProject& project) {
  constexpr int ITEMS = 4000;
  constexpr int ENTITIES = 400;
  Json items = Json::array();
  for (int i = 0; i < ITEMS; ++i) {
    items.push_back({{"names", {numbered("ITEM", i), numbered("ALIAS", i)}},
                     {"format", "NUM"},
                     {"description", {"One line.", "And another."}}});
  }
  Json entities = Json::array();
  for (int i = 0; i < ENTITIES; ++i) {
    Json used = Json::array();
    // Entity 0 uses items 0 to 4 and entity 399 uses 1995 to 1999, so the first 2000 items are
    // used once each, by their second name.
    for (int item = 0; item < 5; ++item)
      used.push_back({{"name", numbered("ALIAS", i * 5 + item)}});
    entities.push_back({{"name", numbered("ENTITY", i)}, {"items", used}});
  }
  project.directory.write(
      "large.json",
      Json{{"items", items}, {"diagrams", {{{"name", "LARGE"}, {"entities", entities}}}}}.dump());
}

// As the command imports: the whole file is read before anything is stored.
void importLargeFile(TestProject& project, const Step& atTheStart) {
  // No program asks for keys here, so the step is drawn by hand. The script holds nothing else,
  // and running out of input is expected.
  project.console.play({atTheStart});
  try {
    project.console.awaitEvent();
  } catch (const EndOfInput&) {
  }
  std::ifstream in(project.directory.path() / "large.json", std::ios::binary);
  const exchange::ModelFile file(in, "large.json");
  exchange::importModel(*project.openRepository(), file, TODAY);
}

void generateSchema(TestProject& project, const Step& atTheStart) {
  play(project, ldspds::TRANSACTION, "S: TX", {"OLD", atTheStart, F9});
}

}  // namespace

std::vector<Action> longActions() {
  // An action without stepShownBy or recover leaves those functions empty, and calling an empty
  // one throws; test them first.
  return {{"load", [](TestProject& project) { drawPictures(project, "Process", "Old"); }, load},
          reload("reload", "Process", {}),
          reload("reload in two runs", "Task", {"Y", Enter}),
          {"merge", importEntities(2500, 0), merge},
          {"transfer", importEntities(30, 60), transfer, entitiesTransferred},
          {"schema", importEntities(300, 8), generateSchema},
          {"import", writeLargeFile, importLargeFile}};
}

}  // namespace talmerion::survival
