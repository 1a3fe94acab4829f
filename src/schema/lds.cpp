/*
 * Checks volume texts and the key and group layout of an entity's items. The volume checks share
 * one helper and differ only in the characters they take; the item functions tell groups apart by
 * the bits of groupBit.
 */
#include "schema/lds.h"

#include <algorithm>

#include "base/text.h"

namespace talmerion {
namespace {

bool fitsVolumeField(std::string_view text, std::string_view characters) {
  // Empty text passes, as it holds no character outside the list.
  return lengthOf(text) <= MAX_VOLUME_LENGTH &&
         text.find_first_not_of(characters) == std::string_view::npos;
}

}  // namespace

bool isVolume(std::string_view text) { return fitsVolumeField(text, "0123456789"); }

bool isAverageVolume(std::string_view text) { return fitsVolumeField(text, "0123456789."); }

std::uint16_t groupsInUse(std::span<const EDIXR> items) {
  std::uint16_t used = 0;
  // Groups '1' and '3' set bits 0 and 2, which gives 5; a blank adds nothing.
  for (const EDIXR& item : items) used |= groupBit(item.EDCOMP);
  return used;
}

std::optional<ItemFault> firstKeyOrGroupFault(std::span<const EDIXR> items) {
  std::uint16_t groupsBegun = 0;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const EDIXR& item = items[index];
    // The first item is compared with itself, so it cannot break the key rule.
    const EDIXR& previous = items[index == 0 ? 0 : index - 1];
    if (item.EDKEY == YES && previous.EDKEY != YES)
      return ItemFault{index, "a key item follows a non-key item"};
    if (item.EDCOMP == NO_GROUP) continue;

    const std::string group = std::string("group ") + item.EDCOMP;
    const auto inGroup = [&](const EDIXR& other) { return other.EDCOMP == item.EDCOMP; };
    // For groups 1, blank, 1 the first item begins the group and index 2 is reported as split.
    if ((groupsBegun & groupBit(item.EDCOMP)) == 0) {
      if (std::ranges::none_of(items.subspan(index + 1), inGroup))
        return ItemFault{index, group + " has only one item"};
      groupsBegun |= groupBit(item.EDCOMP);
    } else if (!inGroup(previous)) {
      return ItemFault{index, group + " is split: its items must stand together"};
    } else if (item.EDKEY != previous.EDKEY) {
      return ItemFault{index, group + " mixes key and non-key items"};
    }
  }
  return std::nullopt;
}

}  // namespace talmerion
