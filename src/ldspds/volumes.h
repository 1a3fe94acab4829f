#pragma once

// What the generator makes of a relationship's average volume.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "ldspds/entity_table.h"

namespace talmerion::ldspds {

// Chooses among a record's owner-member sets the one to store it near: the first of those with the
// fewest members per owner. A volume that is not a whole number counts as the largest.
class ViaChoice {
 public:
  void offer(std::string_view set, const TableEntry* owner, std::string_view averageVolume);

  const std::string& set() const { return set_; }
  const TableEntry* owner() const { return owner_; }
  // Whether a volume that could not be read might have changed the choice.
  bool isDoubtful() const { return candidates_ > 1 && unreadable_ > 0; }

 private:
  static constexpr std::int64_t UNKNOWN_VOLUME = std::numeric_limits<std::int32_t>::max();

  std::string set_;
  const TableEntry* owner_ = nullptr;
  std::int64_t smallest_ = UNKNOWN_VOLUME;
  int candidates_ = 0;
  int unreadable_ = 0;
};

// The size of an index node, chosen so that three levels hold the volume; 10 without a volume.
int keysPerIndexNode(std::string_view averageVolume);

}  // namespace talmerion::ldspds
