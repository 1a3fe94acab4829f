/*
 * Moves a description between the database, a text buffer and a window on the screen. Loading
 * fills the buffer from the current DESCRIPS set, editing passes keys to it and redraws before
 * each one, and storing writes it back line by line. Nothing reaches the database before
 * CT_STORE_TEXT, which needs the same owner to be current again.
 */
#include "services/description_editor.h"

#include "base/text.h"
#include "messages/msg.h"
#include "schema/system.h"
#include "services/keyboard.h"
#include "services/message_file.h"
#include "services/repository_access.h"

namespace talmerion {
namespace {

constexpr BYTE_SET EDITOR_KEYS{
    Key::CtrlF, Key::Backspace, Key::CtrlL,    Key::Enter,     Key::F1,       Key::Home,
    Key::Up,    Key::PgUp,      Key::Left,     Key::Right,     Key::End,      Key::Down,
    Key::PgDn,  Key::Del,       Key::CtrlLeft, Key::CtrlRight, Key::CtrlPgDn, Key::CtrlPgUp};

std::vector<std::string> storedLines(Database& db) {
  std::vector<std::string> lines;
  // Without an owner there is no set to search, so the list stays empty.
  if (DBCHECK(db.DML_TEST_OWNER("DESCRIPS"), OK_OR_END) != DB_STATUS_OK) return lines;
  DbStatus status = DBCHECK(db.DML_FIND_FIRST("DESCRIPS"), OK_OR_END);
  while (status == DB_STATUS_OK && lines.size() < DESCRIPTION_BUFFER::LINES) {
    lines.push_back(DBCHECK(db.DML_GET_MEMBER_ITEM("DESCTEXT,DESCRIPS"), OK));
    status = DBCHECK(db.DML_FIND_NEXT("DESCRIPS"), OK_OR_END);
  }
  return lines;
}

}  // namespace

void DescriptionEditor::CT_LOAD_TEXT(int topRow, int leftColumn, int bottomRow,
                                     Attribute attribute) {
  // Both edges belong to the window: from column 14 it reaches 14 + 65 - 1 = 78.
  window_ = {topRow, leftColumn, bottomRow, leftColumn + DESCRIPTION_BUFFER::WIDTH - 1};
  attribute_ = attribute;
  buffer_ = DESCRIPTION_BUFFER(storedLines(db_), bottomRow - topRow + 1);
  show();
}

KEY_CODE DescriptionEditor::CT_EDIT_TEXT(const BYTE_SET& terminators) {
  // The editor's own keys win: Enter splits a line even when the caller lists it as a terminator.
  const BYTE_SET endingKeys = terminators - EDITOR_KEYS;
  for (;;) {
    show();
    screen_.DS_CURSOR_ON();
    const KEY_CODE key = keyboard_.KB_GET_KEY(TEXT_CHARACTERS | EDITOR_KEYS | endingKeys);
    screen_.DS_CURSOR_OFF();
    if (endingKeys.contains(key) || (key == Key::Up && buffer_.line() == 1)) return key;
    if (key == Key::F1) {
      showHelp();
      continue;
    }
    const bool done =
        TEXT_CHARACTERS.contains(key) ? buffer_.type(static_cast<char>(key)) : buffer_.edit(key);
    if (!done) screen_.DS_BELL();
  }
}

void DescriptionEditor::CT_STORE_TEXT() {
  if (!buffer_.changed()) return;
  // The stored lines are overwritten as far as they go; then lines are added, or the rest erased.
  DbStatus stored = DBCHECK(db_.DML_FIND_FIRST("DESCRIPS"), OK_OR_END);
  for (int number = 1; number <= buffer_.linesInUse(); ++number) {
    const DESCLINE line{buffer_.lineText(number)};
    if (stored == DB_STATUS_OK) {
      DBCHECK(db_.DML_PUT_MEMBER_ITEM("DESCTEXT,DESCRIPS", line.DESCTEXT), OK);
      stored = DBCHECK(db_.DML_FIND_NEXT("DESCRIPS"), OK_OR_END);
      // Running off the end leaves the last line to be found again before others are connected.
      // `stored` keeps the end status: with 2 lines stored and 3 in use, the third is created, and
      // the loop that erases does not run.
      if (stored != DB_STATUS_OK) DBCHECK(db_.DML_FIND_LAST("DESCRIPS"), OK);
    } else {
      DBCHECK(db_.DML_CREATE_RECORD("DESCLINE", line), OK);
      DBCHECK(db_.DML_CONNECT("DESCRIPS"), OK);
    }
  }
  while (stored == DB_STATUS_OK) {
    // Each deletion's status tells whether another old line is left to erase.
    stored = DBCHECK(db_.DML_DELETE_MEMBER("DESCRIPS"), OK_OR_END | BYTE_SET{DB_STATUS_NO_CURRENT});
  }
}

void DescriptionEditor::show() {
  const int rowOfLineZero = window_.top - buffer_.firstShown();
  for (int row = window_.top; row <= window_.bottom; ++row) {
    // Padding to the full width wipes what a longer line left on the row.
    screen_.DS_WRITE_TEXT(
        row, window_.left, attribute_,
        leftAligned(buffer_.lineText(row - rowOfLineZero), DESCRIPTION_BUFFER::WIDTH));
  }
  screen_.DS_SET_CURSOR(rowOfLineZero + buffer_.line(), window_.left + buffer_.column() - 1);
}

void DescriptionEditor::showHelp() {
  // Lives until the function returns, so the help stays up until Esc.
  const SavedScreen saved(screen_);
  messages_.MS_SHOW(Msg::DescriptionHelp);
  keyboard_.KB_GET_KEY({Key::Esc});
}

}  // namespace talmerion
