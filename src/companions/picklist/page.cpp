#include "companions/picklist/page.h"

#include <algorithm>

namespace talmerion::picklist {

using enum Direction;

Page::Page(Entries& entries, int rows, std::string_view value, int place) : entries_(entries) {
  std::optional<Entry> entry = entries_.find(value);
  if (!entry) entry = entries_.start(Forward);
  if (!entry) return;
  capacity_ = std::max(rows / static_cast<int>(entry->lines.size()), 1);
  showAt(*entry, place);
}

bool Page::move(KEY_CODE key) {
  if (shown_.empty()) return false;
  // clang-format off
  switch (key) {
    case Key::Up:   case Key::Left:                         step(Backward);      return true;
    case Key::Down: case Key::Right:                        step(Forward);       return true;
    case Key::PgUp: case Key::CtrlLeft:                     turn(Backward);      return true;
    case Key::PgDn: case Key::CtrlRight:                    turn(Forward);       return true;
    case Key::Home: case Key::CtrlHome: case Key::CtrlPgUp: goToStart(Forward);  return true;
    case Key::End:  case Key::CtrlEnd:  case Key::CtrlPgDn: goToStart(Backward); return true;
    default:                                                                     return false;
  }
  // clang-format on
}

bool Page::jumpTo(std::string_view text) {
  const std::optional<Entry> entry = entries_.find(text);
  if (!entry) return false;
  const auto inView = std::ranges::find(shown_, entry->value, &Entry::value);
  showAt(*entry, inView == shown_.end() ? 0 : static_cast<int>(inView - shown_.begin()));
  return true;
}

void Page::showAt(const Entry& entry, int place) {
  shown_ = {entry};
  place_ = 0;
  while (place_ < place && extend(Backward)) ++place_;
  while (extend(Forward)) continue;
  while (extend(Backward)) ++place_;
}

void Page::step(Direction direction) {
  const int next = place_ + (direction == Forward ? 1 : -1);
  if (next >= 0 && next < count()) {
    place_ = next;
  } else {
    scroll(direction);
  }
}

void Page::turn(Direction direction) {
  int scrolled = 0;
  while (scrolled < capacity_ && scroll(direction)) ++scrolled;
  if (scrolled == 0) place_ = direction == Forward ? count() - 1 : 0;
}

void Page::goToStart(Direction direction) { showAt(entries_.start(direction).value(), 0); }

bool Page::extend(Direction direction) {
  if (count() == capacity_) return false;
  const std::optional<Entry> entry = beyond(direction);
  if (entry) shown_.insert(direction == Forward ? shown_.end() : shown_.begin(), *entry);
  return entry.has_value();
}

bool Page::scroll(Direction direction) {
  const std::optional<Entry> entry = beyond(direction);
  if (!entry) return false;
  if (direction == Forward) {
    shown_.push_back(*entry);
    shown_.pop_front();
  } else {
    shown_.push_front(*entry);
    shown_.pop_back();
  }
  return true;
}

std::optional<Entry> Page::beyond(Direction direction) const {
  if (shown_.empty()) return std::nullopt;
  return entries_.neighbour(direction == Forward ? shown_.back() : shown_.front(), direction);
}

}  // namespace talmerion::picklist
