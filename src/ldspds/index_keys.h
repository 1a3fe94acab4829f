#pragma once

#include <string>
#include <string_view>

#include "ldspds/elements.h"
#include "ldspds/exception_report.h"
#include "ldspds/generation.h"
#include "ldspds/units.h"
#include "services/repository_access.h"

namespace talmerion::ldspds {

// Gives an index set its keys: for every unit of the operational master, the element of the
// detail's record that stands for it, which is added if there is none.
//
// The units' element numbers carry the matching. A detail unit that is taken holds its number
// negated; a master unit holds the number that it matched, or 0.
class IndexKeys {
 public:
  // For the current member of PDRTO, made from the current relationship of RELFROM and RELTO.
  IndexKeys(Generation& run, Elements& elements, std::string_view master, std::string_view set)
      : run_(run),
        db_(run.db),
        units_(run.units),
        elements_(elements),
        master_(master),
        set_(set) {}

  void makeKeys();

 private:
  // What two links must have in common to match, read from the current link.
  using Identity = std::string (IndexKeys::*)();
  std::string nameAndRole();
  std::string dataItem();

  // Tries the master's units that are still unmatched; gives how many remain so.
  int matchUnits(Identity identity);
  bool SG_MATCH_UNIT(Identity identity);
  bool unitsAreEqual(Identity identity);
  void SG_MARK_MATCH();

  void SG_ADD_KEY_ELEMENTS();
  void SG_MASTER_WITHOUT_ITEMS();
  void findElement(int number);
  void takeElementAsKey(CALL_SITE_NUMBER site);
  void createKeyUsage();
  void report(Exception code, std::string_view element = {});

  Generation& run_;
  Database& db_;
  Units& units_;
  Elements& elements_;
  std::string_view master_;
  std::string_view set_;
};

}  // namespace talmerion::ldspds
