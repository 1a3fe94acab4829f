#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "base/key_code.h"
#include "companions/picklist/entries.h"

namespace talmerion::picklist {

// The stretch of a list that is in view, and the entry on it that the user is at.
class Page {
 public:
  // Opens at the entry with that value, as near to that place on the page as the list allows, or
  // at the first entry when there is no such value.
  Page(Entries& entries, int rows, std::string_view value, int place);

  const std::deque<Entry>& shown() const { return shown_; }
  int place() const { return place_; }
  const Entry& current() const { return shown_.at(place_); }
  bool hasMore(Direction direction) const { return beyond(direction).has_value(); }

  // False for a key that is not a movement.
  bool move(KEY_CODE key);
  // Goes to the first entry that starts with the text; false when there is none.
  bool jumpTo(std::string_view text);

 private:
  void showAt(const Entry& entry, int place);
  void step(Direction direction);
  void turn(Direction direction);
  void goToStart(Direction direction);
  bool extend(Direction direction);
  bool scroll(Direction direction);
  std::optional<Entry> beyond(Direction direction) const;
  int count() const { return static_cast<int>(shown_.size()); }

  Entries& entries_;
  int capacity_ = 1;
  std::deque<Entry> shown_;
  int place_ = 0;
};

}  // namespace talmerion::picklist
