#pragma once

#include "services/forms.h"

namespace talmerion::structedit {

inline constexpr BYTE_SET STEPPING_KEYS{Key::F3, Key::F4};
inline constexpr BYTE_SET PAGING_KEYS{Key::PgUp, Key::PgDn};

// The keys that end a field on every form.
inline constexpr BYTE_SET FORM_KEYS =
    NEXT_FIELD_KEYS | PREVIOUS_FIELD_KEYS | BYTE_SET{Key::Esc, Key::F1, Key::F9};

}  // namespace talmerion::structedit
