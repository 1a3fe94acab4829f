#pragma once

#include <sstream>

#include "fixture/editor_test.h"
#include "messages/msg.h"
#include "structedit/structedit.h"

namespace talmerion::structedit {

using testing::IsEmpty;
using namespace Key;

// SALES has the entities 1 to 3 and the relationships 1 and 2, STOCK the entity 4 and the
// relationship 3, and VOID nothing.
class StructEditTest : public EditorTest {
 protected:
  static constexpr std::string_view MODEL = R"({
      "items": [{"names": ["CUST_NO", "ACCOUNT"], "format": "NUM", "length": 7,
                 "description": ["Issued once."]}],
      "diagrams": [
        {"name": "SALES",
         "entities": [
           {"name": "CUSTOMER", "length": 120, "description": ["Buys books."],
            "items": [{"name": "CUST_NO", "key": true},
                      {"name": "STREET", "group": 1},
                      {"name": "TOWN", "role": "HOME", "group": 1, "optional": true,
                       "comment": "Where the parcels go, unless the order says otherwise"}]},
           {"name": "ORDER"}, {"name": "PAYMENT"}],
         "relationships": [{"name": "PLACES", "master": "CUSTOMER", "detail": "ORDER"},
                           {"name": "SETTLES", "master": "ORDER", "detail": "PAYMENT"}]},
        {"name": "STOCK", "entities": [{"name": "PART"}],
         "relationships": [{"name": "MADE_OF", "master": "PART", "detail": "PART"}]},
        {"name": "VOID"}]})";

  StructEditTest() : EditorTest(TRANSACTION, MODEL) {}

  void TearDown() override { EXPECT_THAT(brokenRules(), IsEmpty()); }

  // Runs a function on one object, and leaves its form and the selection form after the steps.
  void edit(const std::string& function, const std::string& diagram, const std::string& object,
            const Script& steps, std::source_location where = std::source_location::current()) {
    run("S: " + function,
        Script{Clear, diagram, Enter, Clear, object, Enter} + steps + Script{Esc, Esc}, where);
  }
  void editItems(const std::string& entity, const Script& steps,
                 std::source_location where = std::source_location::current()) {
    edit("C", "SALES", entity, steps, where);
  }

  // Adds an entity to SALES. The layout has a word for each item: K for a key item and a digit for
  // its group, or "-" for neither. "K K1 K1 -" is a key of three items and one more.
  void addEntity(const std::string& name, const std::string& layout) {
    Json items = Json::array();
    std::istringstream words(layout);
    for (std::string word; words >> word;) {
      items.push_back({{"name", "ITEM_" + std::to_string(items.size() + 1)},
                       {"key", word.front() == 'K'},
                       {"group", DIGITS.contains(word.back()) ? word.back() - '0' : 0}});
    }
    const Json diagram = {{"name", "SALES"}, {"entities", {{{"name", name}, {"items", items}}}}};
    import(Json{{ "diagrams", { diagram } }}.dump());
  }

  std::string layoutOf(const std::string& name) const {
    std::string layout;
    for (const Json& item : Json(entity(name)["items"])) {
      std::string word = item["key"] ? "K" : "";
      if (item["group"] != 0) word += item["group"].dump();
      layout += (layout.empty() ? "" : " ") + (word.empty() ? "-" : word);
    }
    return layout;
  }

  Json sales() const { return stored()["diagrams"][0]; }
  Json entity(const std::string& name) const {
    for (const Json& candidate : Json(sales()["entities"])) {
      if (candidate["name"] == name) return candidate;
    }
    return nullptr;
  }
};

}  // namespace talmerion::structedit
