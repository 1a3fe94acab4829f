#include <gtest/gtest.h>

#include "platform/console/code_page.h"
#include "platform/console/key_decoder.h"
#include "platform/console/row_chooser.h"

namespace talmerion {
namespace {

using Kind = DecodedKey::Kind;

TEST(CodePageTest, EveryGlyphComesBackAndForeignTextIsRefused) {
  for (int code = 1; code < 256; ++code) {
    const std::string character(1, static_cast<char>(code));
    EXPECT_EQ(fromUtf8(toUtf8(character)), character) << code;
  }
  for (const char* text : {"€", "a\xC3", "\xE9t\xE9"}) EXPECT_EQ(fromUtf8(text), std::nullopt);
}

TEST(KeyDecoderTest, UnderstandsOtherTerminalsThanTmux) {
  const struct {
    std::string_view bytes;
    Kind kind;
    KEY_CODE key = 0;
  } cases[] = {
      {"\033[H", Kind::Key, Key::Home},
      {"\033OF", Kind::Key, Key::End},
      {"\033OA", Kind::Key, Key::Up},
      {"\033[7~", Kind::Key, Key::Home},
      {"\033[11~", Kind::Key, Key::F1},
      {"\033[[E", Kind::Key, Key::F5},
      {"\033Od", Kind::Key, Key::CtrlLeft},
      {"\033[6^", Kind::Key, Key::CtrlPgDn},
      {"\033[1;2Z", Kind::Key, Key::ShiftTab},
      {"\033[1;3D", Kind::Unknown},
      {"\033[99999999999999999999;-~", Kind::Unknown},
      {"\033[~", Kind::Unknown},
      {"\033[\033", Kind::CutShort},
      {"\033\r", Kind::CutShort, Key::Esc},
      {"\xE9t", Kind::CutShort},
  };
  for (const auto& [bytes, kind, key] : cases) {
    const DecodedKey decoded = decodeKey(bytes, '\177');
    EXPECT_EQ(decoded.kind, kind) << bytes.substr(1);
    EXPECT_EQ(decoded.key, key) << bytes.substr(1);
  }
  EXPECT_EQ(decodeKey("\b", '\b').key, Key::Backspace);
  EXPECT_EQ(decodeKey("\177", '\b').key, Key::CtrlBackspace);
}

TEST(RowChooserTest, LeavesOutARowThatSaysNothingAndKeepsToIt) {
  Display display;
  for (CellRow& row : display.cells) row[0].character = 'x';
  display.cells[22] = display.cells[21] = display.cells[20] = display.cells[5] = {};
  display.cells[1].fill({'\xC4'});
  display.cells[21][30].attribute = 0x70;  // an empty field
  display.cursorRow = 20;

  RowChooser chooser;
  EXPECT_EQ(chooser.rowToLeaveOut(display), 5);
  display.cursorRow = 21;
  display.cells[22][0].character = 'x';
  EXPECT_EQ(chooser.rowToLeaveOut(display), 5);
  display.cells[5] = display.cells[20] = display.cells[0];
  EXPECT_EQ(chooser.rowToLeaveOut(display), 1);
  display.cells[0] = display.cells[24] = {};  // another screen
  EXPECT_EQ(chooser.rowToLeaveOut(display), 24);
}

}  // namespace
}  // namespace talmerion
