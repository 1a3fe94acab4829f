#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "services/repository_access.h"

namespace talmerion::ldspds {

struct UniqueName {
  std::string text;
  bool changed = false;  // it had to be numbered; merely being cut does not count
};

// The fatal error of a run that needs a higher number than its names or work items hold.
inline constexpr int NUMBERS_USED_UP = 10;

// The name with a number from 1 to 9999, as in SYSTEM-0001. A higher one is fatal error 10.
std::string numbered(std::string_view name, int number);

// Gives out names that no member of one set has under its current owner. One object serves one
// owner, since it remembers how far the numbers of each name are used up.
class UniqueNames {
 public:
  UniqueNames(Database& db, std::string_view itemOfSet, int longest)
      : db_(db), itemOfSet_(itemOfSet), longest_(longest) {}

  // The base, cut to leave room for the suffix; when that is taken, with the lowest free number
  // before the suffix. Moves the set's current member.
  UniqueName SG_UNIQUE_NAME(std::string_view base, std::string_view suffix = {});

  // To be called when the set has another owner.
  void restart() { lastNumber_.clear(); }

 private:
  bool isTaken(std::string_view name, CALL_SITE_NUMBER site);

  Database& db_;
  std::string_view itemOfSet_;
  int longest_;
  std::map<std::pair<std::string, std::string>, int> lastNumber_;  // by stem and suffix
};

}  // namespace talmerion::ldspds
