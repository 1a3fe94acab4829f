/*
 * Keeps the user's marks in two bounded lists, where marking a reference again removes it.
 */
#include "services_a/lists/marking_lists.h"

#include <algorithm>

#include "services_a/library/errors.h"

namespace talmerion::earlier {

// at() throws for a list number other than 0 or 1.
void MarkingLists::GR_CLEAR_SELECTION(int list, MarkOrder order) { lists_.at(list) = {{}, order}; }

bool MarkingLists::GR_TOGGLE_REFERENCE(int list, const Reference& reference) {
  auto& [entries, order] = lists_.at(list);
  // Removal comes before the capacity test, so a full list of 100 can still be unmarked.
  if (std::erase(entries, reference) > 0) return true;
  if (entries.size() == SELECTION_LIST::CAPACITY) {
    errors_.ER_SHOW_ERROR(Error::TooManyMarks);
    return false;
  }
  const auto place =
      order == MarkOrder::AsMarked
          ? entries.end()
          : std::ranges::upper_bound(entries, reference.view(), {}, &Reference::view);
  entries.insert(place, reference);
  return true;
}

bool MarkingLists::GR_FIND_REFERENCE(int list, const Reference& reference) const {
  return std::ranges::count(entries(list), reference) > 0;
}

}  // namespace talmerion::earlier
