#include "ldspds/unique_names.h"

#include "base/text.h"
#include "ldspds/name_text.h"
#include "services/transaction.h"

namespace talmerion::ldspds {
namespace {

constexpr int NUMBER_DIGITS = 4;
constexpr int HIGHEST_NUMBER = 9999;

}  // namespace

std::string numbered(std::string_view name, int number) {
  if (number > HIGHEST_NUMBER) {
    FM_FATAL_ERROR(NUMBERS_USED_UP, 0, "No unique name is left for " + std::string(name));
  }
  return SS_JOIN(name, SCHEMA_SEPARATOR, rightAligned(number, NUMBER_DIGITS, '0'));
}

UniqueName UniqueNames::SG_UNIQUE_NAME(std::string_view base, std::string_view suffix) {
  const int room = longest_ - lengthOf(suffix);
  std::string name = std::string(SS_TRUNCATE(base, room, SCHEMA_SEPARATOR)).append(suffix);
  if (!isTaken(name, 14)) return {name, false};

  const std::string stem(SS_TRUNCATE(base, room - NUMBER_DIGITS - 1, SCHEMA_SEPARATOR));
  int& number = lastNumber_[{stem, std::string(suffix)}];
  do {
    name = numbered(stem, ++number).append(suffix);
  } while (isTaken(name, 15));
  return {name, true};
}

bool UniqueNames::isTaken(std::string_view name, CALL_SITE_NUMBER site) {
  return found(db_.DML_FIND_FIRST_EQUAL(itemOfSet_, name), site);
}

}  // namespace talmerion::ldspds
