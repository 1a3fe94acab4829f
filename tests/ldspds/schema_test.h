#pragma once

#include <string>
#include <string_view>

#include "fixture/program_test.h"
#include "ldspds/schemabuild.h"

namespace talmerion::ldspds {

class SchemaBuildTest : public ProgramTest {
 protected:
  SchemaBuildTest() : ProgramTest(TRANSACTION) {}

  // Imports the diagram SHOP. Each argument is the inside of a JSON list.
  void importShop(const std::string& entities, const std::string& relationships = "",
                  const std::string& items = "");
  void generateShop() { run("S: TX", {"SHOP", Key::F9}); }

  // Every stored schema, one line for each object, element and line of description. Empty when
  // there is none.
  std::string schemas() const;
};

}  // namespace talmerion::ldspds
