#pragma once

#include <string_view>

#include "schema/names.h"
#include "services/forms.h"
#include "structedit/object_kind.h"

namespace talmerion::structedit {

// Shows a name that cannot be edited, over the one shown there before.
inline void showName(Forms& forms, int row, int column, std::string_view name) {
  forms.showFixed({row, column, MAX_NAME_LENGTH}, name);
}

// The line under a form's title: a name and a reference number.
inline void showHeading(Forms& forms, const Chosen& object, int nameColumn, int referenceColumn) {
  constexpr int ROW = 2;
  showName(forms, ROW, nameColumn, object.name);
  forms.showFixed({ROW, referenceColumn}, object.reference);
}

}  // namespace talmerion::structedit
