/*
 * Lays out groups of functions in two columns, moves a current entry among them by key, and draws
 * the result. The constructor gives headings and entries fixed places, counted in lines from the
 * top of their column. Moving and selecting change only the index of the current entry, and
 * drawing works out the scrolling from it afresh.
 */
#include "companions/menu/choices.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/text.h"

namespace talmerion::menu {
namespace {

constexpr int FIRST_ROW = 2;
constexpr int LINES = 14;
constexpr std::array<int, 2> LEFT_EDGES = {2, 42};
constexpr int WIDTH = 36;
constexpr int PURPOSE_ROW = 18;

}  // namespace

Choices::Choices(const std::vector<FunctionGroup>& groups) {
  std::array<int, LEFT_EDGES.size()> nextLines{};
  for (const auto& [column, heading, functions] : groups) {
    int& line = nextLines.at(column);
    headings_.push_back({{column, line++}, heading});
    for (const Function& function : functions) entries_.push_back({{column, line++}, function});
    ++line;
  }
}

bool Choices::move(KEY_CODE key) {
  // There must be at least one entry, since the steps below divide by this.
  const int count = static_cast<int>(entries_.size());
  switch (key) {
    case Key::Down:
    case Key::Tab: current_ = (current_ + 1) % count; return true;
    case Key::Up:
    // Adding the count first keeps the sum from going negative: of five entries, the first steps
    // back to (0 + 4) % 5 = 4, the last.
    case Key::ShiftTab: current_ = (current_ + count - 1) % count; return true;
    case Key::Left:
    case Key::Right: current_ = nearestAcross(); return true;
    case Key::Home: current_ = 0; return true;
    case Key::End: current_ = count - 1; return true;
    default: return false;
  }
}

bool Choices::select(KEY_CODE key) {
  const auto hasKey = [key](const Entry& entry) {
    return entry.function.key == static_cast<char>(key);
  };
  const auto found = std::ranges::find_if(entries_, hasKey);
  // Space does not select, even where an entry has it as its key.
  if (key == Key::Space || found == entries_.end()) return false;
  current_ = static_cast<int>(found - entries_.begin());
  return true;
}

int Choices::nearestAcross() const {
  const Place here = entries_[current_].place;
  const auto distance = [here](const Entry& entry) {
    // False sorts before true, so entries of the other column win, then the nearest line; a tie
    // goes to the earlier entry. If the other column is empty, the current entry is nearest to
    // itself and stays.
    return std::pair(entry.place.column == here.column, std::abs(entry.place.line - here.line));
  };
  return static_cast<int>(std::ranges::min_element(entries_, {}, distance) - entries_.begin());
}

void Choices::draw(Screen& screen) const {
  const Place here = entries_[current_].place;
  const auto write = [&](Place place, int indent, int slot, std::string_view text) {
    const int scrolled = place.column == here.column ? std::max(here.line + 1 - LINES, 0) : 0;
    const int line = place.line - scrolled;
    const int column = LEFT_EDGES.at(place.column);
    if (line >= LINES) {
      screen.DS_WRITE_TEXT(FIRST_ROW + LINES, column + 1, screen.DS_GET_ATTRIBUTE(Slot::Text),
                           "\x1F  more");
    } else if (line >= 0) {
      screen.DS_WRITE_TEXT(FIRST_ROW + line, column + indent, screen.DS_GET_ATTRIBUTE(slot), text);
    }
  };

  for (const Heading& heading : headings_) write(heading.place, 0, Slot::Highlight, heading.text);
  for (const auto& [place, function] : entries_) {
    // Compared by address, so the loop must bind its entries by reference.
    const bool isCurrent = &function == &current();
    write(place, 0, isCurrent ? Slot::Field : Slot::Text,
          leftAligned("    " + function.label, WIDTH));
    // Written after the label, whose leading blanks would otherwise cover the key.
    write(place, 1, isCurrent ? Slot::Field : Slot::LegendKey, {&function.key, 1});
  }
  screen.DS_WRITE_TEXT(PURPOSE_ROW, LEFT_EDGES.front(), screen.DS_GET_ATTRIBUTE(Slot::Highlight),
                       current().purpose);
}

}  // namespace talmerion::menu
