#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

namespace talmerion::flowload {

struct ProcessChange {
  std::string reference;
  std::string newName{};  // empty when the process goes
};

enum class Work : char { Delete = '1', Reload = '2' };

struct PendingWork {
  Work work{};
  std::string setName;
};

// Work that removes or renames processes takes two runs, so that other tools can see to what they
// have attached to them in between. The process list tells those tools what changes; the flag file
// tells the second run what to finish.
class FollowUpFiles {
 public:
  explicit FollowUpFiles(Dos& dos) : dos_(dos) {}

  // Writes both files, or neither and answers false.
  bool handOver(const PendingWork& pending, const std::vector<ProcessChange>& changes);

  bool hasProcessList() const;
  // What the flag file says; nothing when there is none.
  std::optional<PendingWork> pendingWork() const;

  // A file that stays could be taken for the follow-up of later work, so that is a fatal error.
  void remove();

 private:
  bool FL_FILE_EXISTS(std::string_view name) const;

  Dos& dos_;
};

}  // namespace talmerion::flowload
