/*
 * Builds a random model in JSON, with values drawn from short lists that favour the limits, and
 * imports it; then it loads a DFD set by keys and writes one picture beside it. Names follow from
 * a letter and a number alone, so that items, entities and relationships refer to each other
 * without a table. The caller's dice make the random choices.
 */
#include "survival/awkward_data.h"

#include <nlohmann/json.hpp>

#include "flowload/drawing.h"
#include "flowload/flowload.h"
#include "schema/names.h"
#include "schema/system.h"

namespace talmerion::survival {
namespace {

using Json = nlohmann::json;

constexpr int ITEMS = 30;
constexpr int ENTITIES = 24;
constexpr int GROUPS = 9;
const std::string FULL_LINE(TextLine::capacity(), 'w');

// Every third name is as long as can be, and differs from its like only at the end.
std::string nameOf(char kind, int number) {
  // nameOf('I', 4) is I4, while 12 gives as many letters as leave room for the two digits.
  const std::string digits = std::to_string(number);
  return std::string(number % 3 == 0 ? MAX_NAME_LENGTH - digits.size() : 1, kind) + digits;
}

class Model {
 public:
  explicit Model(Dice& dice) : dice_(dice) {}

  Json whole() {
    Json model{{"diagrams", {diagram("ODD"), diagram(nameOf('D', 0)), {{"name", "EMPTY"}}}}};
    for (int i = 0; i < ITEMS; ++i) model["items"].push_back(item(i));
    for (int i = 0; i < ITEMS / 3; ++i) {
      // Item 0 has the parts 1 and 29, item 9 the parts 10 and 20. Each of items 0 to 8 thus
      // contains the next composite, which nests them ten deep; parts have higher numbers, so no
      // circle arises.
      const Json parts{nameOf('I', i + 1), nameOf('I', ITEMS - 1 - i)};
      model["composites"].push_back({{"name", nameOf('I', i)}, {"parts", parts}});
    }
    return model;
  }

 private:
  Json oneOf(const Json& values) { return dice_.among(values); }
  Json volume() { return oneOf({"", "0", "1", "343", "99999999"}); }
  Json description() { return Json::array_t(oneOf({0, 0, 1, MAX_DESCRIPTION_LINES}), FULL_LINE); }

  Json item(int number) {
    return {{"names", {nameOf('I', number), nameOf('S', number)}},
            {"format", oneOf({"ALPHA", "NUM COMP-3", "NUM COMP", "DATE", "", "UNDEFINED"})},
            {"length", oneOf({0, 1, 19, 32767})},
            {"picture", oneOf({"", "", "S9(7)V99", "XXXXXXXXXXXXXXXX"})},
            {"sign", oneOf({"", "Y", "N"})},
            {"description", description()}};
  }

  Json entity(int number) {
    const int count = oneOf({0, 1, 3, 6, 2 * GROUPS + 4});
    const int keyPairs = dice_.below(3);
    const bool grouped = dice_.oneIn(2);
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
      // Items 0 and 1 are pair 0, 2 and 3 pair 1. With 22 items the first 18 can fill groups 1 to
      // 9 and the last four stay out; with 3 items the odd one stays out, so no group has a single
      // member.
      const int pair = i / 2;
      const std::string name = nameOf('I', dice_.below(ITEMS));
      // The role takes what the name leaves of their joint limit, and nothing if it leaves
      // nothing.
      const int room = std::max(0, MAX_NAME_AND_ROLE_LENGTH - static_cast<int>(name.size()));
      items.push_back({{"name", name},
                       {"role", std::string(dice_.oneIn(3) ? room : 0, 'R')},
                       {"key", pair < keyPairs},
                       {"group", grouped && pair < std::min(GROUPS, count / 2) ? pair + 1 : 0},
                       {"comment", oneOf({"", FULL_LINE})}});
    }
    return {{"name", nameOf('E', number)},
            {"items", items},
            {"operational_master", dice_.oneIn(6)},
            {"entry_point", dice_.oneIn(3)},
            {"records", volume()},
            {"description", description()}};
  }

  Json relationship(int number) {
    // Both ends are drawn independently, so an entity can be its own master.
    return {{"name", nameOf('R', number)},
            {"master", nameOf('E', dice_.below(ENTITIES))},
            {"detail", nameOf('E', dice_.below(ENTITIES))},
            {"optional", dice_.oneIn(3)},
            {"one_to_one", dice_.oneIn(4)},
            {"average", volume()},
            {"comment", oneOf({"", FULL_LINE})},
            {"description", description()}};
  }

  Json diagram(const std::string& name) {
    Json diagram{{"name", name}};
    for (int i = 0; i < ENTITIES; ++i) {
      diagram["entities"].push_back(entity(i));
      diagram["relationships"].push_back(relationship(i));
    }
    return diagram;
  }

  Dice& dice_;
};

}  // namespace

void addAwkwardData(TestProject& project, Dice& dice) {
  using Key::Enter;
  project.import(Model(dice).whole().dump());
  project.play(flowload::TRANSACTION, "S: TX - 1 [0000:0500]",
               {"L", Enter, "SHOP", Enter, "BOOKSHOP", Enter, "C", Enter, "L", Enter});
  project.directory.write(
      "SMALL/SMALL.DFD",
      flowload::Drawing().external("Buyer").process("1", "Sell").flow(1, 2, "Order").text());
}

}  // namespace talmerion::survival
