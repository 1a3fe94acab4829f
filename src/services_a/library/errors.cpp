/*
 * Looks up numbered texts in a copy of ERFILE.VX held in memory and shows them on the status row
 * or as the text of an ErrorStop. ER_OPEN must run before a numbered error can be shown, because
 * textOf stops the program when the text lies outside the copy. The error on show is kept in the
 * run state, where the help viewer reads it.
 */
#include "services_a/library/errors.h"

#include "base/error_stop.h"
#include "base/text.h"
#include "platform/dos/dos.h"
#include "services/transaction.h"

namespace talmerion::earlier {
namespace {

using namespace MessageLayout;

// What stands left of column 35 on the status row is neither overwritten nor cleared.
constexpr Area ERROR_AREA{STATUS_ROW, 35, STATUS_ROW, LAST_COLUMN};
constexpr int ERROR_STOP = 3000;

}  // namespace

void ER_FATAL_SCREEN(int errorCode, int databaseCode, const std::string& description) {
  FM_FATAL_ERROR(errorCode, databaseCode, description);
}

void Errors::ER_OPEN() { texts_ = dos_.readFile(state_.systemFile("ERFILE.VX")).value; }

void Errors::ER_SHOW_ERROR(Error error, ErrorKind kind) {
  // Not in the Video's one saved state: a prompt that Alt-F5 shows meanwhile would overwrite that.
  const CursorState cursor = video_.cursor();
  // Looked up before anything changes: a number without a text throws here, with the screen and
  // the typed keys untouched.
  const std::string text = "A" + textOf(error);
  const Attribute attribute = screen_.DS_GET_ATTRIBUTE(Slot::Error);
  screen_.DS_BELL();
  keyboard_.FM_FLUSH_KEYS();
  state_.errorContext = error;
  if (kind == ErrorKind::Fatal) {
    screen_.DS_CLEAR_SCREEN(attribute);
    screen_.DS_SET_CURSOR(LAST_ROW, 0);
    throw ErrorStop(text, ERROR_STOP);
  }
  screen_.DS_WRITE_TEXT(ERROR_AREA.top, ERROR_AREA.left, attribute, text);
  keys_.KB_GET_KEY_WITH_HELP({Key::Enter});
  // From here on F1 explains the prompt again instead of the error.
  state_.errorContext = NO_ERROR;
  ER_CLEAR_STATUS();
  video_.setCursor(cursor);
}

void Errors::ER_CLEAR_STATUS() {
  screen_.DS_CLEAR_WINDOW(ERROR_AREA, screen_.DS_GET_ATTRIBUTE(Slot::Report));
}

std::string Errors::textToRead(Error error) const {
  const std::string whole = textOf(error);
  std::string_view text = trimmedRight(whole);
  if (text.ends_with(ENTER_SYMBOL)) text.remove_suffix(ENTER_SYMBOL.size());
  return std::string(trimmedRight(text));
}

std::string Errors::textOf(Error error) const {
  if (error == NO_ERROR) {
    return leftAligned("00 That cannot be chosen here. " + std::string(ENTER_SYMBOL),
                       ERROR_TEXT_LENGTH);
  }
  const int number = static_cast<int>(error);
  // Numbers count from 1, so error 3 starts at 2 * ERROR_LINE_SIZE. The check below asks only for
  // the text's own length, not for a whole line.
  const int at = (number - 1) * ERROR_LINE_SIZE;
  if (at < 0 || at + ERROR_TEXT_LENGTH > lengthOf(texts_)) {
    throw ErrorStop(
        "Cannot read error " + std::to_string(number) + " from " + state_.systemFile("ERFILE.VX"),
        ERROR_STOP);
  }
  return texts_.substr(at, ERROR_TEXT_LENGTH);
}

}  // namespace talmerion::earlier
