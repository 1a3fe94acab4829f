/*
 * Runs the input loop for one field: it waits for a permitted key and treats it as a terminator,
 * Esc, paste, copy, an editing key or a data character. The line being edited lives in a FieldLine
 * made for the call, while pasteText belongs to the editor, so text copied in one field can be
 * pasted into a later one. Typed and pasted characters both pass through type(), which reports a
 * full field.
 */
#include "services_a/library/line_editor.h"

#include <algorithm>

#include "base/text.h"
#include "schema/reference.h"

namespace talmerion::earlier {
namespace {

constexpr KEY_CODE PASTE = Key::AltF9;
constexpr KEY_CODE COPY = Key::AltF10;

// Blanks at the end count only up to the cursor.
std::string copyOf(const FieldLine& line) {
  // With "AB" in a field of ten and the cursor at 5, used is 2 and the copy is four characters
  // long, "AB" and two blanks. With the cursor at 1 it is just "AB".
  const int used = lengthOf(trimmedRight(line.padded()));
  return line.padded().substr(0, std::max(used, line.cursor() - 1));
}

}  // namespace

Edited<std::string> LineEditor::ED_EDIT_LINE(Field field, std::string_view text, int cursor,
                                             const BYTE_SET& dataCharacters,
                                             const BYTE_SET& terminators, Attribute attribute) {
  video_.DS_CURSOR(Cursor::On);
  FieldLine line(screen_, field, attribute, cutTo(text, field.length), cursor);
  const BYTE_SET allowed = EDITING_KEYS | BYTE_SET{PASTE, COPY} | dataCharacters | terminators;
  for (;;) {
    const KEY_CODE key = keys_.KB_GET_KEY_WITH_HELP(allowed);
    // Terminators are tested first, so a caller that lists Esc among them ends the edit with it
    // and never reaches the error below.
    if (terminators.contains(key)) {
      video_.DS_CURSOR(Cursor::Off);
      return line.finish(key);
    }
    if (key == Key::Esc) {
      errors_.ER_SHOW_ERROR(Error::EscNotAllowed);
    } else if (key == PASTE) {
      paste(line, dataCharacters);
    } else if (key == COPY) {
      pasteText = copyOf(line);
    } else if (EDITING_KEYS.contains(key)) {
      line.edit(key);
    } else {
      type(line, static_cast<char>(key));
    }
  }
}

Edited<std::string> LineEditor::ED_EDIT_REFERENCE(std::string_view reference, int cursor,
                                                  const BYTE_SET& terminators,
                                                  Attribute attribute) {
  constexpr Field FIELD{STATUS_ROW, 0, Reference::capacity()};
  Edited<std::string> typed =
      ED_EDIT_LINE(FIELD, trimmed(reference), cursor, DIGITS, terminators, attribute);
  // "42" comes back as three blanks and "42". An empty entry skips this, as padding would turn it
  // into five blanks.
  if (!typed.empty) typed.value = rightAligned(typed.value, FIELD.length);
  return typed;
}

bool LineEditor::type(FieldLine& line, char character) {
  if (line.type(character, keyState_.insert)) return true;
  errors_.ER_SHOW_ERROR(Error::FieldFull);
  return false;
}

// Types the paste text as if it were typed: into a full field, each character shows its error.
void LineEditor::paste(FieldLine& line, const BYTE_SET& dataCharacters) {
  // A character that the field does not accept costs only a bell, and the rest still goes in:
  // "A1B2" pasted into a digit field leaves "12".
  for (const char character : pasteText) {
    if (dataCharacters.contains(character)) {
      type(line, character);
    } else {
      screen_.DS_BELL();
    }
  }
}

}  // namespace talmerion::earlier
