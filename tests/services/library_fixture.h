#pragma once

#include "fixture/program_test.h"
#include "messages/msg.h"
#include "platform/dos/machine.h"
#include "services/services.h"

namespace talmerion {

// A started library on a test project, for tests that call its routines themselves.
class ServicesTest : public testing::Test, public TestProject {
 protected:
  ServicesTest() { services.FM_START("S:"); }
  void TearDown() override { EXPECT_TRUE(console.finished()); }

  std::string row(int number) { return rowText(machine.bios().display(), number); }

  Machine machine{console, files, settings};
  std::unique_ptr<Database> database = openRepository();
  Services services{{machine, *database, ""}};
  Screen& screen = services.screen;
  Forms& forms = services.forms;
};

}  // namespace talmerion
