#pragma once

#include <optional>
#include <string_view>

#include "services/field_table.h"
#include "services/keyboard.h"
#include "services/services.h"

namespace talmerion {

// The line under a form that says what an action did, where the form itself shows no sign of it.
// It stays until the next key, which belongs to what the user does next.
class ActionNotice {
 public:
  explicit ActionNotice(Services& services) : services_(services) {}

  void show(Msg message);
  // With the name that the message speaks of, in its place just after the words.
  void show(Msg message, Field place, std::string_view name);

 private:
  Services& services_;
  std::optional<KeyWatch> untilNextKey_;
};

}  // namespace talmerion
