#pragma once

#include <gmock/gmock.h>

#include "platform/dos/machine.h"
#include "support/failing_file_system.h"
#include "support/scripted_console.h"
#include "support/temporary_directory.h"

namespace talmerion {

// A machine whose drives lie in one temporary directory: C: and D: are both "c", A: is "a", and the
// directory of B: is missing.
class MachineTest : public testing::Test {
 protected:
  MachineSettings settings() const {
    std::filesystem::create_directory(host_.path() / "a");
    std::filesystem::create_directory(host_.path() / "c");
    return {.programName = "test",
            .drives = {{'A', host_.path() / "a"},
                       {'B', host_.path() / "b"},
                       {'C', host_.path() / "c"},
                       {'D', host_.path() / "c"}}};
  }

  TemporaryDirectory host_;
  ScriptedConsole console_;
  FailingFileSystem files_;
  Machine machine_{console_, files_, settings()};
  Bios& bios_ = machine_.bios();
  Dos& dos_ = machine_.dos();
};

}  // namespace talmerion
