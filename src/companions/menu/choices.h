#pragma once

#include <string>
#include <vector>

#include "base/key_code.h"
#include "companions/menu/functions.h"
#include "services/screen.h"

namespace talmerion::menu {

// The functions in their two columns on the screen, and the one that is highlighted.
class Choices {
 public:
  explicit Choices(const std::vector<FunctionGroup>& groups);

  const Function& current() const { return entries_[current_].function; }
  // False for a key that is not a movement.
  bool move(KEY_CODE key);
  // Goes to the function that has this key; false when none has.
  bool select(KEY_CODE key);

  // A column that is too long for the screen scrolls.
  void draw(Screen& screen) const;

 private:
  struct Place {
    int column = 0;
    int line = 0;
  };
  struct Heading {
    Place place;
    std::string text;
  };
  struct Entry {
    Place place;
    Function function;
  };

  int nearestAcross() const;

  std::vector<Heading> headings_;
  std::vector<Entry> entries_;
  int current_ = 0;
};

}  // namespace talmerion::menu
