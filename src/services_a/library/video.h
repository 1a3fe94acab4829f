#pragma once

#include "services/keyboard.h"
#include "services/message_records.h"
#include "services/screen.h"
#include "services_a/library/key_legend.h"

namespace talmerion::earlier {

// A letter between two of these acts as the next higher one.
enum class Cursor : char {
  Block = 'B',
  Line = 'L',
  Off = 'N',
  Restore = 'R',
  Save = 'S',
  On = 'Y',  // a block while Insert is on
};

struct CursorState {
  Position position;
  bool visible = false;
};

// What this generation adds to the Screen: the cursor's look, and the save of the whole screen.
class Video {
 public:
  Video(Screen& screen, const KEY_STATE& keys, KeyLegend& legend)
      : screen_(screen), keys_(keys), legend_(legend) {}

  // One cursor state is remembered, and every message overwrites it.
  void DS_CURSOR(Cursor kind);
  // Does nothing when the start line is below the character cell.
  void DS_SET_CURSOR_SHAPE(int endLine, int startLine);
  CursorState cursor();
  void setCursor(CursorState state);

  // From the cursor to the end of the screen for 'P', else to the end of the line.
  void DS_CLEAR_TO_END(char kind, Attribute attribute);
  // The whole screen by one line: up for 'U', else down.
  void DS_SCROLL(Attribute attribute, char direction);

  // One screen is remembered. The hot keys and the Alt legend are off until it is restored.
  void DS_SAVE_WHOLE_SCREEN();
  void DS_RESTORE_WHOLE_SCREEN();

  // Whether F1, Alt-F5 and Alt-F6 act.
  bool hotKeys() const { return hotKeys_; }
  void setHotKeys(bool on) { hotKeys_ = on; }

  // Draws a record of a message or a help page that holds a text or screen operations.
  void draw(const MESSAGE_RECORD& record);

 private:
  struct WholeScreen {
    Cells cells{};
    CursorState cursor;
    bool legendDefined = false;
  };

  void run(const MessageLayout::SCREEN_OP& op);

  Screen& screen_;
  const KEY_STATE& keys_;
  KeyLegend& legend_;
  CursorState savedCursor_;
  WholeScreen saved_;
  bool hotKeys_ = false;
};

}  // namespace talmerion::earlier
