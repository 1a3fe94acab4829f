/*
 * Gives the transfer tests a fixture that turns a short notation for items into JSON, imports it
 * into the repository, and reads the exported model back in the same notation. Tests fill diagrams
 * with add, play a script of keys with run, and compare itemsOf or entity with what they expect.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>

#include "attrmove/attrmove.h"
#include "fixture/earlier_test.h"
#include "schema/names.h"

namespace talmerion::attrmove {

using earlier::Error;
using earlier::Prompt;
using earlier::ScreenMsg;
using earlier::shows;
using Json = nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace Key;

// Items are written as words: "*A B_{HOME}:1" is the key item A, then B in the role HOME and in
// group 1.
class AttrMoveTest : public ProgramTest {
 protected:
  AttrMoveTest() : ProgramTest(TRANSACTION) {}
  // After each test the repository must still keep all its rules.
  void TearDown() override { EXPECT_THAT(brokenRules(), IsEmpty()); }

  void add(const std::string& diagram, const std::string& name, const std::string& items,
           Json entity = Json::object()) {
    entity["name"] = name;
    std::istringstream words(items);
    for (std::string word; words >> word;) {
      const bool isKey = word.starts_with('*');
      const std::size_t colon = word.find(':');
      // For *B_{HOME}:1 this leaves B_{HOME}: the part before the colon, or the whole word if
      // there is none, less the star.
      const std::string text = word.substr(0, colon).substr(isKey ? 1 : 0);
      const auto [item, role] = splitNameWithRole(text);
      // A group is the word's last character, so just one digit works: :1 gives 1, and no colon
      // gives 0.
      entity["items"].push_back({{"name", item},
                                 {"role", role},
                                 {"key", isKey},
                                 {"group", colon == std::string::npos ? 0 : word.back() - '0'}});
    }
    import(Json{{ "diagrams", { { {"name", diagram}, { "entities", { entity } } } } }}.dump());
  }

  Json entity(const std::string& diagram, const std::string& name) const {
    const Json model = Json::parse(exported());
    for (const Json& candidate : model["diagrams"]) {
      for (const Json& member : candidate["entities"]) {
        if (candidate["name"] == diagram && member["name"] == name) return member;
      }
    }
    // The result is JSON null here, from which itemsOf makes an empty string, as it does for an
    // entity without items.
    return nullptr;
  }

  std::string itemsOf(const std::string& diagram, const std::string& name) const {
    std::string words;
    // The outer Json is a copy that lives through the loop, while the temporary from entity does
    // not.
    for (const Json& item : Json(entity(diagram, name)["items"])) {
      if (!words.empty()) words += ' ';
      if (item["key"]) words += '*';
      words += nameWithRole(item["name"].get<std::string>(), item["role"].get<std::string>());
      if (item["group"] != 0) words += ":" + item["group"].dump();
    }
    return words;
  }

  // The steps, after the choice of the diagrams OLD and NEW.
  static Script fromOldToNew(const Script& steps) {
    return Script{"OLD", Enter, "NEW", Enter} + steps;
  }
  void transferAll() { run("S: TX", fromOldToNew({"N", Esc})); }
};

}  // namespace talmerion::attrmove
