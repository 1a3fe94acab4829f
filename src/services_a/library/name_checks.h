#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "schema/names.h"
#include "services/field_table.h"
#include "services/screen.h"
#include "services/words.h"
#include "services_a/library/errors.h"

namespace talmerion::earlier {

// Only the blank separates words in this generation: pass it to the routines of services/words.h.
inline constexpr std::string_view BLANK = " ";

// Where a name is typed, in Slot::Field.
inline constexpr Field NAME_FIELD{STATUS_ROW, 0, MAX_NAME_LENGTH};

enum class NameKind { WithRole = 0, Plain = 1, AnyFirstCharacter = 2 };

// ST_FIND_SPACE for a blank kind, else ST_SKIP_SPACE.
int ST_FIND(char kind, std::string_view text, int start);

// The name without its role.
std::string ST_CUT_ROLE(std::string_view name);

// Checks typed names. The first rule that a name breaks is shown as an error beside the name.
class NameChecks {
 public:
  NameChecks(Screen& screen, Errors& errors) : screen_(screen), errors_(errors) {}

  // The name with "_" for its blanks, if it has no role or the form NAME_{ROLE}.
  std::optional<std::string> ST_CHECK_NAME(std::string_view name);
  // Checks the underscores and the first character too.
  bool ST_VALIDATE_NAME(std::string_view name, NameKind kind);

 private:
  void ST_NAME_ERROR(std::string_view name, Error error);

  Screen& screen_;
  Errors& errors_;
};

}  // namespace talmerion::earlier
