#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flowload/error_report.h"
#include "flowload/follow_up_files.h"
#include "flowload/report_entry.h"
#include "services/repository_access.h"

namespace talmerion::flowload {

// Associations that hang on the members of a DFD set, and the key by which a member of the old set
// has its counterpart in the new one.
struct Associations {
  std::string_view memberSet;
  std::string_view associationSet;
  std::string_view keyItem;
};
inline constexpr Associations STORE_ENTITIES{"DSTORES", "DSENXRF", "DATASREF"};

struct ProcessChanges {
  std::vector<ProcessChange> lost;
  std::vector<ProcessChange> renamed;
};

// An existing DFD set beside the one that is to replace it.
class ReloadComparison {
 public:
  ReloadComparison(Database& db, std::string_view oldSet, std::string_view newSet)
      : db_(db), oldSet_(oldSet), newSet_(newSet) {}

  // Warns of each member that has associations but no counterpart; whether there was one.
  bool CHK_ASSOCIATIONS_LOST(const Associations& kind, ErrorReport& report, REPORT_CODE warning);

  // The old processes that the new set lacks or names otherwise, in the order of their old names.
  ProcessChanges CHK_LIST_PROCESS_CHANGES();

  // Moves the associations to the counterparts. Those without one are left disconnected.
  void CHK_CARRY_ASSOCIATIONS(const Associations& kind);

 private:
  // Takes four call-site numbers.
  void saveBothSets(CALL_SITE_NUMBER firstSite);
  void compareProcessesOfName(ProcessChanges& changes);
  void carryAssociation(const Associations& kind, std::string_view key);

  Database& db_;
  std::string oldSet_;
  std::string newSet_;
};

}  // namespace talmerion::flowload
