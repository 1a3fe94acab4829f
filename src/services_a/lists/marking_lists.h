#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "schema/reference.h"

namespace talmerion::earlier {

class Errors;

enum class MarkOrder { Ascending = 0, AsMarked = 1 };

struct SELECTION_LIST {
  static constexpr std::size_t CAPACITY = 100;

  std::vector<Reference> entries;
  MarkOrder order = MarkOrder::Ascending;
};

// The two lists, 0 and 1, of the references that the user has marked.
class MarkingLists {
 public:
  explicit MarkingLists(Errors& errors) : errors_(errors) {}

  void GR_CLEAR_SELECTION(int list, MarkOrder order);
  // Removes the reference or adds it. False, after an error, when the list is too full to add it.
  bool GR_TOGGLE_REFERENCE(int list, const Reference& reference);
  bool GR_FIND_REFERENCE(int list, const Reference& reference) const;
  std::span<const Reference> entries(int list) const { return lists_.at(list).entries; }

  // The list whose marks the rows show when they are drawn.
  void GR_SHOW_SELECTION(int list) { shown_ = list; }
  void GR_HIDE_SELECTION() { shown_.reset(); }
  std::optional<int> shown() const { return shown_; }

 private:
  Errors& errors_;
  std::array<SELECTION_LIST, 2> lists_;
  std::optional<int> shown_;
};

}  // namespace talmerion::earlier
