#include "ldspds/schema_test.h"

#include <nlohmann/json.hpp>

namespace talmerion::ldspds {
namespace {

using Json = nlohmann::ordered_json;

// The keywords are shown without the first three letters, which only repeat the kind of object.
std::string lines(const std::string& start, const Json& object) {
  std::string text = start + object["name"].get<std::string>();
  // Every set is of the one kind, LOC VIA, so only the kind of a record is shown.
  for (const std::string key : {"kind", "owner", "member"}) {
    if (object.contains(key) && !(key == "kind" && start == "set "))
      text += " " + object[key].get<std::string>();
  }
  for (const auto& [keyword, value] : object["settings"].items())
    text += " " + keyword.substr(3) + "=" + value.get<std::string>();
  for (const std::string list : {"records", "sets", "keys"}) {
    for (const Json& name : object.value(list, Json::array()))
      text += "\n    " + list.substr(0, list.size() - 1) + " " + name.get<std::string>();
  }
  for (const Json& line : object.value("description", Json::array()))
    text += "\n    # " + line.get<std::string>();
  text += "\n";
  for (const Json& element : object.value("elements", Json::array())) text += lines("  ", element);
  return text;
}

}  // namespace

void SchemaBuildTest::importShop(const std::string& entities, const std::string& relationships,
                                 const std::string& items) {
  import(R"({"items": [)" + items + R"(], "diagrams": [{"name": "SHOP", "entities": [)" + entities +
         R"(], "relationships": [)" + relationships + "]}]}");
}

std::string SchemaBuildTest::schemas() const {
  const Json repository = Json::parse(exported());
  std::string text;
  for (const Json& schema : repository["schemas"]) {
    text += "schema " + schema["name"].get<std::string>() + " " +
            schema["created"].get<std::string>() + "\n";
    for (const std::string kind : {"record", "set", "area"}) {
      for (const Json& object : schema[kind + "s"]) text += lines(kind + " ", object);
    }
  }
  return text;
}

}  // namespace talmerion::ldspds
