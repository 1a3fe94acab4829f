#pragma once

#include "base/byte_set.h"
#include "base/key_code.h"
#include "services/description_buffer.h"
#include "services/screen.h"

namespace talmerion {

class Database;
class Keyboard;
class MessageFile;

// Edits the description of the current owner of DESCRIPS in a window of a form.
class DescriptionEditor {
 public:
  DescriptionEditor(Database& db, Screen& screen, Keyboard& keyboard, MessageFile& messages)
      : db_(db), screen_(screen), keyboard_(keyboard), messages_(messages) {}

  // Shows the first 50 lines in a window 65 columns wide, dropping any unsaved changes. Without a
  // current owner the description is empty.
  void CT_LOAD_TEXT(int topRow, int leftColumn, int bottomRow, Attribute attribute);
  // Edits until Up on the first line, or a terminator that is not one of the editor's own keys.
  KEY_CODE CT_EDIT_TEXT(const BYTE_SET& terminators);
  // Writes the description back when it has been changed.
  void CT_STORE_TEXT();

 private:
  void show();
  void showHelp();

  Database& db_;
  Screen& screen_;
  Keyboard& keyboard_;
  MessageFile& messages_;
  DESCRIPTION_BUFFER buffer_;
  Area window_;
  Attribute attribute_ = 0;
};

}  // namespace talmerion
