#pragma once

#include <string>
#include <string_view>

#include "ldspds/generation.h"
#include "ldspds/unique_names.h"
#include "ldspds/units.h"
#include "ldspds/usage_picture.h"
#include "platform/database/database.h"

namespace talmerion::ldspds {

// The level of the elements that stand directly under the record.
inline constexpr int TOP_LEVEL = 2;

// Appends elements to the record type that owns PDGROUPS and PDGNAMES. Each new element is the
// current member of PDGROUPS.
class Elements {
 public:
  explicit Elements(Generation& run)
      : run_(run), db_(run.db), names_(db_, "PDGNAME,PDGNAMES", LONGEST_ELEMENT_NAME) {}

  // Starts the record of the entity that is current in ENTREFS: its key group, then its links. The
  // first link of each unit is left holding the number of the unit's element.
  void makeElementsOfEntity(bool calc);

  // The group over the links of a composite unit; gives its name.
  std::string makeCompositeGroup(const Link& first, int level);
  // The element for the link that has just been read. A `listed` one is named in the report.
  void makeElementOfLink(const Link& link, int level, bool listed);
  // An element for which there is no data item; gives its name.
  std::string makePlaceholder(std::string_view base);

  // The highest element number that a unit of the record was given.
  int highestUnitNumber() const { return highestUnitNumber_; }

 private:
  void SG_MAKE_ELEMENT(std::string_view name, int level, const ElementFormat& format = {});
  void SG_KEY_GROUP(const Link& first);
  void reportAssumedKey(const Link& first);
  void inventKey();
  void makeElementsOfUnit(bool inKey);
  void copyItemDescription();
  void reportRenamed(const Link& link, std::string_view element);
  void SG_REPORT_USAGE(const Link& link, std::string_view element);

  Generation& run_;
  Database& db_;
  UniqueNames names_;
  int count_ = 0;  // of the record's elements
  int highestUnitNumber_ = 0;
};

}  // namespace talmerion::ldspds
