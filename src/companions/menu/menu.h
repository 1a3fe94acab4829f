#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/menu/choices.h"
#include "platform/dos/child_process.h"
#include "services/parameter_block.h"
#include "services/services.h"

namespace talmerion::menu {

// Offers the workbench's functions on one project and starts their programs.
class Menu {
 public:
  using Starter = std::function<ChildOutcome(const ChildCommand&)>;

  // The project is the machine's drive C. The menu takes one look at the session's repository,
  // which must be open, and closes it for the programs' sake.
  Menu(const Session& session, Starter starter);

  // Returns when the user quits.
  void run();

 private:
  void draw();
  void start(const Function& function);
  // True when every run went well.
  bool runFlowLoad(const Function& function);
  // One run of FLOWLOAD, which answers in the block.
  bool runFlowLoadOnce(const Function& function, const std::vector<std::string>& tail,
                       const CALLER_PARAMETER_BLOCK& block);
  bool hasFollowUpFiles();
  // Shows what went wrong, if anything did, until the user has read it. True when nothing did.
  bool runProgram(const Function& function, const std::vector<std::string>& moreArguments = {});
  void showStop(const Function& function, const ChildOutcome& outcome);

  Services services_;
  Dos& dos_;
  Starter starter_;
  HostPath project_;
  Choices choices_;
  bool printsToFiles_;
  std::optional<Msg> hint_;  // on the message row, until the user has done something
  std::string news_;         // of the last run
};

}  // namespace talmerion::menu
