/*
 * Tests a name against two groups of rules, one for underscores and the first character, one for
 * the braces of a role. Each group returns the first fault it meets, or nothing. ST_VALIDATE_NAME
 * tries the first group and goes on to ST_CHECK_NAME only if that finds no fault, so one call
 * reports at most one error.
 */
#include "services_a/library/name_checks.h"

namespace talmerion::earlier {
namespace {

constexpr std::size_t NONE = std::string_view::npos;

std::optional<Error> faultInRole(std::string_view name) {
  const std::size_t open = name.find('{');
  const std::size_t close = name.find('}');
  // The order of the tests matters, since the later ones index the name by both positions. In
  // "PART_{BUYER}" open is 5 and close is 11, so the underscore is looked for at 4 and the role
  // fills 6 to 10.
  if (open == NONE && close == NONE) return std::nullopt;
  if (open == NONE) return Error::RoleNotOpened;
  if (close == NONE) return Error::RoleNotClosed;
  // The first and the last brace of a sort are at different places only if there are two or more.
  if (name.rfind('{') != open || name.rfind('}') != close) return Error::SecondRole;
  if (open > close) return Error::BracesReversed;
  // This also keeps open - 1 below from wrapping round.
  if (open == 0) return Error::RoleWithoutName;
  if (!name.ends_with('}')) return Error::TextAfterRole;
  if (close == open + 1) return Error::EmptyRole;
  if (name[open - 1] != '_') return Error::RoleNotSetOff;
  if (name[open + 1] == '_' || name[close - 1] == '_') return Error::RoleOuterUnderscore;
  return std::nullopt;
}

std::optional<Error> faultInWords(std::string_view name, NameKind kind) {
  if (name.find("__") != NONE) return Error::DoubleUnderscore;
  if (name.starts_with('_') || name.ends_with('_')) return Error::OuterUnderscore;
  // An empty name has no front() to read. It counts as not starting with a letter, which is a
  // fault unless the kind is AnyFirstCharacter.
  const bool startsWithLetter = !name.empty() && LETTERS.contains(name.front());
  if (!startsWithLetter && kind != NameKind::AnyFirstCharacter) return Error::FirstNotALetter;
  return std::nullopt;
}

}  // namespace

int ST_FIND(char kind, std::string_view text, int start) {
  return kind == ' ' ? ST_FIND_SPACE(text, start, BLANK) : ST_SKIP_SPACE(text, start, BLANK);
}

std::string ST_CUT_ROLE(std::string_view name) { return std::string(splitNameWithRole(name).name); }

std::optional<std::string> NameChecks::ST_CHECK_NAME(std::string_view name) {
  std::string word = ST_BLANKS_TO_UNDERSCORES(name);
  const std::optional<Error> fault = faultInRole(word);
  if (!fault) return word;
  // The field is rewritten with the underscores in place, so the user sees the name in the form
  // that was checked.
  ST_NAME_ERROR(word, *fault);
  return std::nullopt;
}

bool NameChecks::ST_VALIDATE_NAME(std::string_view name, NameKind kind) {
  const std::optional<Error> fault = faultInWords(name, kind);
  if (!fault) return ST_CHECK_NAME(name).has_value();
  ST_NAME_ERROR(name, *fault);
  return false;
}

void NameChecks::ST_NAME_ERROR(std::string_view name, Error error) {
  screen_.DS_WRITE_TEXT(NAME_FIELD.row, NAME_FIELD.column, screen_.DS_GET_ATTRIBUTE(Slot::Field),
                        name);
  errors_.ER_SHOW_ERROR(error);
}

}  // namespace talmerion::earlier
