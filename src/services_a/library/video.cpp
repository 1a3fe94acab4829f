/*
 * Controls the cursor's shape and visibility, saves and restores the whole screen, and draws
 * message records. Cursor requests, including those inside screen operations, go through
 * DS_CURSOR, which also keeps the single remembered state. Saving the screen records the cursor
 * and the legend before it switches them off, so that the restore can bring them back.
 */
#include "services_a/library/video.h"

namespace talmerion::earlier {

using namespace MessageLayout;

void Video::DS_CURSOR(Cursor kind) {
  constexpr int BLOCK_START = 2;
  const int limit = screen_.lastScanLine();
  // The order of these tests is what maps letters in between: 'K' fails the first and acts as
  // Line. A letter above 'Y' matches nothing and has no effect.
  if (kind <= Cursor::Block) {
    DS_SET_CURSOR_SHAPE(limit - 2, BLOCK_START);
  } else if (kind <= Cursor::Line) {
    DS_SET_CURSOR_SHAPE(limit - 1, limit - 2);
  } else if (kind <= Cursor::Off) {
    screen_.DS_CURSOR_OFF();
  } else if (kind <= Cursor::Restore) {
    setCursor(savedCursor_);
  } else if (kind == Cursor::Save) {
    savedCursor_ = cursor();
  } else if (kind <= Cursor::On) {
    // The shape comes from the Insert state at this moment, so a restored cursor may look
    // different from the one that was saved.
    DS_CURSOR(keys_.insert ? Cursor::Block : Cursor::Line);
    screen_.DS_CURSOR_ON();
  }
}

void Video::DS_SET_CURSOR_SHAPE(int endLine, int startLine) {
  if (startLine <= screen_.lastScanLine()) screen_.setCursorLines(startLine, endLine);
}

CursorState Video::cursor() {
  return {screen_.DS_GET_CURSOR(), screen_.videoState().cursorVisible};
}

void Video::setCursor(CursorState state) {
  screen_.DS_SET_CURSOR(state.position);
  DS_CURSOR(state.visible ? Cursor::On : Cursor::Off);
}

void Video::DS_CLEAR_TO_END(char kind, Attribute attribute) {
  if (kind == 'P') {
    screen_.DS_CLEAR_TO_SCREEN_END(attribute);
  } else {
    screen_.DS_CLEAR_TO_LINE_END(attribute);
  }
}

void Video::DS_SCROLL(Attribute attribute, char direction) {
  screen_.DS_SCROLL_WINDOW(direction != 'U', WHOLE_SCREEN, attribute);
}

void Video::DS_SAVE_WHOLE_SCREEN() {
  // All three are read before the lines below change the legend and the cursor.
  saved_ = {screen_.readCells(), cursor(), legend_.defined()};
  hotKeys_ = false;
  legend_.setDefined(false);
  DS_CURSOR(Cursor::Off);
}

void Video::DS_RESTORE_WHOLE_SCREEN() {
  screen_.writeCells(saved_.cells);
  setCursor(saved_.cursor);
  // A legend that was already off before the save stays off.
  if (saved_.legendDefined) legend_.setDefined(true);
  hotKeys_ = true;
}

void Video::draw(const MESSAGE_RECORD& record) {
  // Records of other kinds draw nothing here; Messages passes legends to the KeyLegend itself.
  if (record.kind() == Kind::Text) {
    record.writeText(screen_);
  } else if (record.kind() == Kind::ScreenOps) {
    for (const SCREEN_OP& op : record.screenOps()) run(op);
  }
}

void Video::run(const SCREEN_OP& op) {
  switch (op.opcode) {
    case Opcode::CursorOn: DS_CURSOR(Cursor::On); break;
    case Opcode::CursorOff: DS_CURSOR(Cursor::Off); break;
    case Opcode::SaveCursor: DS_CURSOR(Cursor::Save); break;
    case Opcode::RestoreCursor: DS_CURSOR(Cursor::Restore); break;
    default: paint(screen_, op);
  }
}

}  // namespace talmerion::earlier
