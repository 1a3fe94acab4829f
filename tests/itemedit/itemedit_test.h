#pragma once

#include <sqlite3.h>

#include "fixture/editor_test.h"
#include "itemedit/itemedit.h"
#include "messages/msg.h"

namespace talmerion::itemedit {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Key;

// A small inventory with every kind of use.
class ItemEditTest : public EditorTest {
 protected:
  static constexpr std::string_view MODEL = R"({
      "items": [
        {"names": ["CUST_NO", "ACCOUNT", "CLIENT"], "format": "NUM", "length": 7,
         "description": ["Issued once."]},
        {"names": ["SPARE"], "description": ["One", "two", "three"]},
        {"names": ["TOWN"], "format": "ALPHA", "description": ["Post town", "in capitals"]}],
      "composites": [{"name": "ADDRESS", "parts": ["STREET", "TOWN"]},
                     {"name": "LABEL", "parts": ["ADDRESS", "TOWN"]},
                     {"name": "PLACE", "parts": ["TOWN"]}],
      "diagrams": [{"name": "SALES", "entities": [
        {"name": "CUSTOMER", "items": [{"name": "CUST_NO", "key": true}, {"name": "ADDRESS"},
                                       {"name": "TOWN", "role": "DELIVERING"}, {"name": "TOWN"},
                                       {"name": "RAW"}]}]}],
      "relations": [{"name": "FORM", "set": "R", "fields": [{"name": "RAW"}]},
                    {"name": "TIDY", "set": "O", "fields": [{"name": "OPTIMISED"}]}]})";

  ItemEditTest() : EditorTest(TRANSACTION, MODEL) {}

  // Runs a mode. What is stored must be sound whenever a step begins, and at the end.
  void edit(const std::string& mode, const Script& steps,
            std::source_location where = std::source_location::current()) {
    const Step sound = check([this](const Display&) { EXPECT_THAT(brokenRules(), IsEmpty()); });
    Script script;
    for (const Step& step : steps) script.insert(script.end(), {sound, step});
    run("S: " + mode, script, where);
    EXPECT_THAT(brokenRules(), IsEmpty());
    EXPECT_EQ(strayDescriptionLines(), 0);
  }

  // Every text that the message row comes to show, in turn, also one that is gone before the
  // program waits for a key.
  const std::vector<std::string>& watchMessageRow() {
    console.watch([this, before = std::string()](const Display& display) mutable {
      std::string now = rowText(display, MESSAGE_ROW);
      if (!now.empty() && now != before) messageRow_.push_back(now);
      before = std::move(now);
    });
    return messageRow_;
  }

  // The data item that has this name; null when none has.
  Json item(const std::string& name) const {
    const Json items = stored()["items"];
    for (const Json& candidate : items) {
      const Json& names = candidate["names"];
      if (std::find(names.begin(), names.end(), name) != names.end()) return candidate;
    }
    return nullptr;
  }

  // Description lines without an owner are in no set, so only the file itself can tell of them.
  int strayDescriptionLines() const {
    sqlite3* file = nullptr;
    sqlite3_open((directory.path() / "repository.db").c_str(), &file);
    int count = 0;
    const auto countRow = [](void* total, int, char**, char**) {
      ++*static_cast<int*>(total);
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(file, "SELECT 1 FROM DESCLINE WHERE DESCRIPS_owner IS NULL", countRow,
                           &count, nullptr),
              SQLITE_OK);
    sqlite3_close(file);
    return count;
  }

 private:
  std::vector<std::string> messageRow_;
};

}  // namespace talmerion::itemedit
