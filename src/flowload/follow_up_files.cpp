/*
 * Passes unfinished work to a later run in two text files: a flag file with the kind of work and
 * the set name, and a list with one line for each changed process. handOver leaves both or, after
 * a failed write, removes both.
 */
#include "flowload/follow_up_files.h"

#include "schema/values.h"
#include "services/parameter_block.h"
#include "services/transaction.h"

namespace talmerion::flowload {
namespace {

constexpr int FOLLOW_UP_FILE_STUCK = 15;

}  // namespace

bool FollowUpFiles::handOver(const PendingWork& pending,
                             const std::vector<ProcessChange>& changes) {
  std::vector<std::string> flag{{static_cast<char>(pending.work)}, pending.setName};
  if (pending.work == Work::Delete) flag.emplace_back("N");
  std::vector<std::string> list;
  list.reserve(changes.size());
  for (const ProcessChange& change : changes) {
    // A line reads PLAN,1.2,BILLING for process 1.2 of the set PLAN with the new name BILLING.
    list.push_back(pending.setName + ',' + change.reference + ',' + change.newName);
  }
  // The flag file goes first: alone it does no harm, whereas other tools act on the list.
  if (dos_.writeLines(PENDING_WORK_FILE, flag) == DOS_OK &&
      dos_.writeLines(PROCESS_LIST_FILE, list) == DOS_OK) {
    return true;
  }
  remove();
  return false;
}

bool FollowUpFiles::hasProcessList() const { return FL_FILE_EXISTS(PROCESS_LIST_FILE); }

std::optional<PendingWork> FollowUpFiles::pendingWork() const {
  auto [error, lines] = dos_.readLines(PENDING_WORK_FILE);
  if (error != DOS_OK) return std::nullopt;
  // Makes both lines present even in a shorter file, and drops the third line of a delete.
  lines.resize(2);
  // Anything that does not start with the reload letter counts as a delete, even an empty line.
  const bool isReload = lines[0].starts_with(static_cast<char>(Work::Reload));
  return PendingWork{isReload ? Work::Reload : Work::Delete, Name(lines[1]).str()};
}

void FollowUpFiles::remove() {
  for (const std::string_view name : {PROCESS_LIST_FILE, PENDING_WORK_FILE}) {
    if (FL_FILE_EXISTS(name) && dos_.DOS_DELETE_FILE(name) != DOS_OK) {
      // Fatal, because a file left behind would pass for pending work in a later run.
      FM_FATAL_ERROR(FOLLOW_UP_FILE_STUCK, 0, "Cannot delete " + std::string(name));
    }
  }
}

bool FollowUpFiles::FL_FILE_EXISTS(std::string_view name) const {
  return dos_.findFiles(name, FileAttribute::Normal).ok();
}

}  // namespace talmerion::flowload
