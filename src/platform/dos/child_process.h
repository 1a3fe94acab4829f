#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/dos/machine.h"

namespace talmerion {

struct ChildCommand {
  std::string program;  // an executable beside this one, or a whole host path
  std::vector<std::string> arguments;
  HostPath directory = ".";
  std::map<std::string, std::string> environment;  // laid over this process's own
};

struct ChildOutcome {
  enum class End { Exited, Killed, NotStarted };

  End end = End::Exited;
  int code = 0;               // the exit status, or the signal that killed it
  std::string standardError;  // or why it could not be started

  bool succeeded() const { return end == End::Exited && code == 0; }
};

// Runs a program to its end, with the machine's console and its shared memory. A signal that would
// end this process meanwhile ends the child first.
ChildOutcome runChild(Machine& machine, const ChildCommand& command);

}  // namespace talmerion
