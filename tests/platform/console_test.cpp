/*
 * Checks what stands between a terminal and the PC screen: converting characters to and from
 * UTF-8, decoding key bytes, and choosing a screen row to leave out. The key table is run through
 * keysOf once for each terminal entry. That helper feeds the decoder byte by byte, so its verdicts
 * on incomplete input are tested along with the keys. The table's columns and the list of entries
 * belong together by position alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/console/code_page.h"
#include "platform/console/key_decoder.h"
#include "platform/console/row_chooser.h"

namespace talmerion {
namespace {

using Kind = DecodedKey::Kind;

TEST(CodePageTest, EveryGlyphComesBackAndForeignTextIsRefused) {
  // The counter is an int because a byte could never reach 256 and end the loop. Code 0 is left
  // out.
  for (int code = 1; code < 256; ++code) {
    const std::string character(1, static_cast<char>(code));
    EXPECT_EQ(fromUtf8(toUtf8(character)), character) << code;
  }
  // The first text has no glyph in the code page, the second breaks off inside a two-byte
  // character, and the third holds Latin-1 bytes. One bad character refuses the whole text, though
  // the a and the t are fine.
  for (const char* text : {"€", "a\xC3", "\xE9t\xE9"}) EXPECT_EQ(fromUtf8(text), std::nullopt);
}

// The codes of the keys in bytes, as a terminal's reader finds them; 0 for what is no key.
std::vector<int> keysOf(std::string_view bytes, const TerminalKeys& terminal) {
  std::vector<int> keys;
  while (!bytes.empty()) {
    std::size_t length = 1;
    DecodedKey decoded = decodeKey(bytes.substr(0, length), terminal);
    // A longer piece is tried as long as the bytes so far may be the start of a key. When they run
    // out, the key given with Unfinished counts, which is how a lone Esc becomes Esc.
    while (decoded.kind == Kind::Unfinished && length < bytes.size()) {
      decoded = decodeKey(bytes.substr(0, ++length), terminal);
    }
    keys.push_back(decoded.key);
    // Bytes looked at beyond the key go back. In Esc [ Esc [ A the second Esc breaks off the first
    // sequence and is needed again to make Up. At least one byte has to go each time, or the loop
    // would not end.
    bytes.remove_prefix(length - decoded.ahead);
  }
  return keys;
}

// These names are looked up in the terminal database, so each has to be installed where the test
// runs. A new entry needs a string at the same position in each row of KEY_ROWS.
constexpr const char* ENTRIES[] = {"xterm-256color",        "vte-256color",   "konsole-256color",
                                   "rxvt-unicode-256color", "putty-256color", "linux",
                                   "screen-256color",       "tmux-256color"};

// What each terminal sends for the keys that the screens use, in the order of ENTRIES; screen
// and tmux run inside xterm. Nothing: the terminal or its desktop keeps the key. 0: no key.
struct KeyRow {
  const char* name;
  int key;
  // A row with too few strings still compiles; the missing ones are empty and are skipped
  // silently. An octal escape takes three digits at most, so \0331 is Esc followed by the
  // character 1.
  std::array<std::string_view, std::size(ENTRIES)> bytes;
};

// clang-format off
const KeyRow KEY_ROWS[] = {
  {"a", 'a', {"a", "a", "a", "a", "a", "a", "a", "a"}},
  {"Enter", Key::Enter, {"\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r"}},
  {"Tab", Key::Tab, {"\t", "\t", "\t", "\t", "\t", "\t", "\t", "\t"}},
  {"Esc", Key::Esc, {"\033", "\033", "\033", "\033", "\033", "\033", "\033", "\033"}},
  {"Backspace", Key::Backspace, {"\177", "\177", "\177", "\177", "\177", "\177", "\177", "\177"}},
  {"Ctrl-Backspace", Key::CtrlBackspace, {"\b", "\b", "\b", "\b", "\b", "\b", "\b", "\b"}},
  {"Ctrl-C", Key::CtrlBreak, {"\3", "\3", "\3", "\3", "\3", "\3", "\3", "\3"}},
  {"Ctrl-F", Key::CtrlF, {"\6", "\6", "\6", "\6", "\6", "\6", "\6", "\6"}},
  {"Ctrl-L", Key::CtrlL, {"\f", "\f", "\f", "\f", "\f", "\f", "\f", "\f"}},
  {"Shift-Tab", Key::ShiftTab, {"\033[Z", "\033[Z", "\033[Z", "\033[Z", "\033[Z", "\033\t", "\033[Z", "\033[Z"}},
  {"Up", Key::Up, {"\033[A", "\033[A", "\033[A", "\033[A", "\033[A", "\033[A", "\033[A", "\033[A"}},
  {"Down", Key::Down, {"\033[B", "\033[B", "\033[B", "\033[B", "\033[B", "\033[B", "\033[B", "\033[B"}},
  {"Left", Key::Left, {"\033[D", "\033[D", "\033[D", "\033[D", "\033[D", "\033[D", "\033[D", "\033[D"}},
  {"Right", Key::Right, {"\033[C", "\033[C", "\033[C", "\033[C", "\033[C", "\033[C", "\033[C", "\033[C"}},
  {"Shift-Left", Key::Left, {"\033[1;2D", "\033[1;2D", "\033[1;2D", "\033[d", "", "", "\033[1;2D", "\033[1;2D"}},
  {"Shift-Right", Key::Right, {"\033[1;2C", "\033[1;2C", "\033[1;2C", "\033[c", "", "", "\033[1;2C", "\033[1;2C"}},
  {"Home", Key::Home, {"\033[H", "\033[H", "\033[H", "\033[7~", "\033[1~", "\033[1~", "\033[1~", "\033[1~"}},
  {"Shift-Home", Key::Home, {"\033[1;2H", "\033[1;2H", "\033[1;2H", "\033[7$", "", "", "\033[1;2H", "\033[1;2H"}},
  {"End", Key::End, {"\033[F", "\033[F", "\033[F", "\033[8~", "\033[4~", "\033[4~", "\033[4~", "\033[4~"}},
  {"PgUp", Key::PgUp, {"\033[5~", "\033[5~", "\033[5~", "\033[5~", "\033[5~", "\033[5~", "\033[5~", "\033[5~"}},
  {"PgDn", Key::PgDn, {"\033[6~", "\033[6~", "\033[6~", "\033[6~", "\033[6~", "\033[6~", "\033[6~", "\033[6~"}},
  {"Ins", Key::Ins, {"\033[2~", "\033[2~", "\033[2~", "\033[2~", "\033[2~", "\033[2~", "\033[2~", "\033[2~"}},
  {"Del", Key::Del, {"\033[3~", "\033[3~", "\033[3~", "\033[3~", "\033[3~", "\033[3~", "\033[3~", "\033[3~"}},
  {"Shift-Del", Key::Del, {"\033[3;2~", "\033[3;2~", "\033[3;2~", "\033[3$", "", "", "\033[3;2~", "\033[3;2~"}},
  {"Ctrl-Left", Key::CtrlLeft, {"\033[1;5D", "\033[1;5D", "\033[1;5D", "\033Od", "", "", "\033[1;5D", "\033[1;5D"}},
  {"Ctrl-Right", Key::CtrlRight, {"\033[1;5C", "\033[1;5C", "\033[1;5C", "\033Oc", "", "", "\033[1;5C", "\033[1;5C"}},
  {"Ctrl-Home", Key::CtrlHome, {"\033[1;5H", "\033[1;5H", "\033[1;5H", "\033[7^", "", "", "\033[1;5H", "\033[1;5H"}},
  {"Ctrl-End", Key::CtrlEnd, {"\033[1;5F", "\033[1;5F", "\033[1;5F", "\033[8^", "", "", "\033[1;5F", "\033[1;5F"}},
  {"Ctrl-PgUp", Key::CtrlPgUp, {"\033[5;5~", "\033[5;5~", "\033[5;5~", "\033[5^", "", "", "\033[5;5~", "\033[5;5~"}},
  {"Ctrl-PgDn", Key::CtrlPgDn, {"\033[6;5~", "\033[6;5~", "\033[6;5~", "\033[6^", "", "", "\033[6;5~", "\033[6;5~"}},
  {"F1", Key::F1, {"\033OP", "\033OP", "\033OP", "\033[11~", "\033[11~", "\033[[A", "\033OP", "\033OP"}},
  {"F2", Key::F2, {"\033OQ", "\033OQ", "\033OQ", "\033[12~", "\033[12~", "\033[[B", "\033OQ", "\033OQ"}},
  {"F3", Key::F3, {"\033OR", "\033OR", "\033OR", "\033[13~", "\033[13~", "\033[[C", "\033OR", "\033OR"}},
  {"F4", Key::F4, {"\033OS", "\033OS", "\033OS", "\033[14~", "\033[14~", "\033[[D", "\033OS", "\033OS"}},
  {"F5", Key::F5, {"\033[15~", "\033[15~", "\033[15~", "\033[15~", "\033[15~", "\033[[E", "\033[15~", "\033[15~"}},
  {"F6", Key::F6, {"\033[17~", "\033[17~", "\033[17~", "\033[17~", "\033[17~", "\033[17~", "\033[17~", "\033[17~"}},
  {"F7", Key::F7, {"\033[18~", "\033[18~", "\033[18~", "\033[18~", "\033[18~", "\033[18~", "\033[18~", "\033[18~"}},
  {"F8", Key::F8, {"\033[19~", "\033[19~", "\033[19~", "\033[19~", "\033[19~", "\033[19~", "\033[19~", "\033[19~"}},
  {"F9", Key::F9, {"\033[20~", "\033[20~", "\033[20~", "\033[20~", "\033[20~", "\033[20~", "\033[20~", "\033[20~"}},
  {"F10", Key::F10, {"\033[21~", "\033[21~", "\033[21~", "\033[21~", "\033[21~", "\033[21~", "\033[21~", "\033[21~"}},
  {"Shift-F1", Key::ShiftF1, {"\033[1;2P", "\033[1;2P", "\033O2P", "\033[23~", "\033[23~", "\033[23~", "\033[1;2P", "\033[1;2P"}},
  {"Shift-F3", Key::ShiftF1 + 2, {"\033[1;2R", "\033[1;2R", "\033O2R", "\033[25~", "\033[25~", "\033[25~", "\033[1;2R", "\033[1;2R"}},
  {"Shift-F10", Key::ShiftF1 + 9, {"\033[21;2~", "\033[21;2~", "\033[21;2~", "\033[34~", "\033[34~", "\033[34~", "\033[21;2~", "\033[21;2~"}},
  {"Ctrl-F1", Key::ShiftF1 + 10, {"\033[1;5P", "\033[1;5P", "\033O5P", "\033[11^", "", "", "\033[1;5P", "\033[1;5P"}},
  {"Alt-F1", Key::ShiftF1 + 20, {"\033[1;3P", "\033[1;3P", "\033O3P", "\033\033[11~", "\033\033[11~", "", "\033[1;3P", "\033[1;3P"}},
  {"Alt-F5", Key::AltF5, {"\033[15;3~", "\033[15;3~", "\033[15;3~", "\033\033[15~", "\033\033[15~", "", "\033[15;3~", "\033[15;3~"}},
  {"Alt-F6", Key::AltF6, {"\033[17;3~", "\033[17;3~", "\033[17;3~", "\033\033[17~", "\033\033[17~", "", "\033[17;3~", "\033[17;3~"}},
  {"Alt-F9", Key::AltF9, {"\033[20;3~", "\033[20;3~", "\033[20;3~", "\033\033[20~", "\033\033[20~", "", "\033[20;3~", "\033[20;3~"}},
  {"Alt-F10", Key::AltF10, {"\033[21;3~", "\033[21;3~", "\033[21;3~", "\033\033[21~", "\033\033[21~", "", "\033[21;3~", "\033[21;3~"}},
  // The stand-ins, for where a key does not arrive.
  {"Alt-1", Key::F1, {"\0331", "\0331", "\0331", "\0331", "\0331", "\0331", "\0331", "\0331"}},
  {"Alt-0", Key::F10, {"\0330", "\0330", "\0330", "\0330", "\0330", "\0330", "\0330", "\0330"}},
  {"Alt-P", Key::AltF5, {"\033p", "\033p", "\033p", "\033p", "\033p", "\033p", "\033p", "\033p"}},
  {"Alt-O", Key::AltF6, {"\033o", "\033o", "\033o", "\033o", "\033o", "\033o", "\033o", "\033o"}},
  {"Alt-V", Key::AltF9, {"\033v", "\033v", "\033v", "\033v", "\033v", "\033v", "\033v", "\033v"}},
  {"Alt-C", Key::AltF10, {"\033c", "\033c", "\033c", "\033c", "\033c", "\033c", "\033c", "\033c"}},
  {"Alt-A", Key::CtrlLeft, {"\033a", "\033a", "\033a", "\033a", "\033a", "\033a", "\033a", "\033a"}},
  {"Alt-Z", Key::CtrlRight, {"\033z", "\033z", "\033z", "\033z", "\033z", "\033z", "\033z", "\033z"}},
  {"Alt-U", Key::CtrlPgUp, {"\033u", "\033u", "\033u", "\033u", "\033u", "\033u", "\033u", "\033u"}},
  {"Alt-D", Key::CtrlPgDn, {"\033d", "\033d", "\033d", "\033d", "\033d", "\033d", "\033d", "\033d"}},
  {"Alt-H", Key::CtrlHome, {"\033h", "\033h", "\033h", "\033h", "\033h", "\033h", "\033h", "\033h"}},
  {"Alt-E", Key::CtrlEnd, {"\033e", "\033e", "\033e", "\033e", "\033e", "\033e", "\033e", "\033e"}},
  // Characters of Latin-1 under every entry: less their eighth bit, they would be Alt-D and Alt-9.
  {"ä", 0, {"\xC3\xA4", "\xC3\xA4", "\xC3\xA4", "\xC3\xA4", "\xC3\xA4", "\xC3\xA4", "\xC3\xA4", "\xC3\xA4"}},
  {"¹", 0, {"\xC2\xB9", "\xC2\xB9", "\xC2\xB9", "\xC2\xB9", "\xC2\xB9", "\xC2\xB9", "\xC2\xB9", "\xC2\xB9"}},
};
// clang-format on

// What an Esc before a key's own sequence gives: the function keys with Alt, and else no key.
int altOf(int key) {
  // The function keys have consecutive codes, and so do their Alt forms, with Alt-F1 four below
  // Alt-F5. F6 is 5 above F1 and gives AltF5 + 1, which is AltF6.
  return key >= Key::F1 && key <= Key::F10 ? key - Key::F1 + Key::AltF5 - 4 : 0;
}

TEST(KeyDecoderTest, EveryKeyAndItsAltFormArriveFromEveryTerminal) {
  for (std::size_t terminal = 0; terminal < std::size(ENTRIES); ++terminal) {
    const TerminalKeys keys = TerminalKeys::ofEntry(ENTRIES[terminal]);
    // A missing entry stops the test here. The decoder knows common forms without any entry, so
    // many rows could otherwise pass and prove nothing about this terminal.
    ASSERT_FALSE(keys.sequences.empty()) << ENTRIES[terminal] << " is not in the database";
    for (const auto& [name, key, sent] : KEY_ROWS) {
      const std::string_view bytes = sent[terminal];
      if (bytes.empty()) continue;
      // The whole list is compared, so bytes left over behind the key fail too.
      EXPECT_EQ(keysOf(bytes, keys), std::vector{key}) << name << " in " << ENTRIES[terminal];
      // An Esc before a key's sequence is Alt with it; before an Alt key that starts with an Esc
      // of its own, it was typed ahead of that key.
      const std::string esc = "\033" + std::string(bytes);
      // Up is Esc [ A, and one more Esc makes it a single 0. The Alt-F1 of rxvt has two Escs
      // already, so a third gives Esc and then Alt-F1. Plain characters are left out because Esc
      // with one can be an Alt key of its own, such as Alt-P.
      if (bytes.starts_with("\033[") || bytes.starts_with("\033O")) {
        EXPECT_EQ(keysOf(esc, keys), std::vector{altOf(key)})
            << "Esc " << name << " in " << ENTRIES[terminal];
      } else if (bytes.starts_with("\033") && bytes != "\033") {
        EXPECT_EQ(keysOf(esc, keys), (std::vector<int>{Key::Esc, key}))
            << "Esc " << name << " in " << ENTRIES[terminal];
      }
    }
    // Alt with Enter, a Ctrl key and a foreign letter; Alt-Tab is Shift-Tab where both send the
    // same.
    const bool tabIsShiftTab = std::string_view(ENTRIES[terminal]) == "linux";
    for (const std::string_view bytes : {"\033\r", "\033\x18", "\033\xC3\xA4"}) {
      // A single 0 means that the Esc was taken together with what follows and not reported as a
      // key.
      EXPECT_EQ(keysOf(bytes, keys), std::vector{0}) << bytes.substr(1) << ENTRIES[terminal];
    }
    EXPECT_EQ(keysOf("\033\t", keys), std::vector<int>{tabIsShiftTab ? Key::ShiftTab : 0});
    // Two Escs are two, also when they come together.
    EXPECT_EQ(keysOf("\033\033", keys), (std::vector<int>{Key::Esc, Key::Esc}))
        << ENTRIES[terminal];
  }
}

TEST(KeyDecoderTest, TheTerminalsEntryDecidesWhereTerminalsDisagree) {
  // The same bytes are one key to xterm and another to rxvt, so their meaning has to come from the
  // entry. The last check is rxvt's Shift-Left, which arrives as plain Left.
  const TerminalKeys xterm = TerminalKeys::ofEntry("xterm-256color");
  const TerminalKeys rxvt = TerminalKeys::ofEntry("rxvt-unicode-256color");
  EXPECT_EQ(keysOf("\033[23~", xterm), std::vector{0});  // F11, which a PC program never had
  EXPECT_EQ(keysOf("\033[23~", rxvt), std::vector<int>{Key::ShiftF1});
  EXPECT_EQ(keysOf("\033[d", rxvt), std::vector<int>{Key::Left});
}

TEST(KeyDecoderTest, UnderstandsCommonFormsWhatEverTheEntrySays) {
  // Each string runs several sequences together, so a key that takes a byte too many or too few
  // spoils those behind it. Sequences that are no key must still be swallowed whole: the oversized
  // number gives one 0 and no stray digits. Esc O is Alt-O when another Esc follows, but part of a
  // keypad key when p does.
  const struct {
    std::string_view bytes;
    std::vector<int> keys;
  } cases[] = {
      {"\033[H\033OF\033OA\033[7~\033[11~\033[[E",
       {Key::Home, Key::End, Key::Up, Key::Home, Key::F1, Key::F5}},
      {"\033Od\033[6^\033[1;2Z\033O2P\033[7$",
       {Key::CtrlLeft, Key::CtrlPgDn, Key::ShiftTab, Key::ShiftF1, Key::Home}},
      {"\033[1;3D\033[99999999999999999999;9~\033[~", {0, 0, 0}},
      {"\033Op\033Oq\033Os\033Om\033OM", {0, 0, 0, 0, Key::Enter}},  // keypad 0, 1, 3, -, Enter
      {"\033[\033[A", {0, Key::Up}},
      {"\033\033[1;5D\033\033\033x\033O\033[B", {0, Key::Esc, Key::Esc, 0, Key::AltF6, Key::Down}},
      {"\033\033O\033\033p\033\033\033\033O",
       {Key::Esc, Key::AltF6, Key::Esc, Key::AltF5, Key::Esc, Key::Esc, Key::Esc, Key::AltF6}},
      {"\xE9t", {0, 't'}},
  };
  // Without an entry there are no sequences to look up, so what is recognised here comes from the
  // decoder's own forms.
  const TerminalKeys unknown;
  for (const auto& [bytes, keys] : cases) EXPECT_EQ(keysOf(bytes, unknown), keys) << bytes;
  // The terminal's erase character decides which of the two bytes is Backspace, and the other
  // becomes Ctrl-Backspace. In the key table it is the other way round.
  EXPECT_EQ(keysOf("\b\177", {.erase = '\b'}),
            (std::vector<int>{Key::Backspace, Key::CtrlBackspace}));
}

TEST(RowChooserTest, LeavesOutARowThatSaysNothingAndKeepsToIt) {
  Display display;
  for (CellRow& row : display.cells) row[0].character = 'x';
  // Four rows are blank after this, but row 20 gets the cursor and row 21 a field, so neither may
  // be left out.
  display.cells[22] = display.cells[21] = display.cells[20] = display.cells[5] = {};
  display.cells[1].fill({'\xC4'});
  display.cells[21][30].attribute = 0x70;  // an empty field
  display.cursorRow = 20;

  // One chooser serves all four calls, because an earlier choice may bear on the next. By the
  // second call row 20 is blank and free of the cursor, yet row 5 is still expected.
  RowChooser chooser;
  EXPECT_EQ(chooser.rowToLeaveOut(display), 5);
  display.cursorRow = 21;
  display.cells[22][0].character = 'x';
  EXPECT_EQ(chooser.rowToLeaveOut(display), 5);
  // Now row 21 is the one row without text, and it has both the field and the cursor. The row that
  // holds nothing but a line, row 1, has to serve instead.
  display.cells[5] = display.cells[20] = display.cells[0];
  EXPECT_EQ(chooser.rowToLeaveOut(display), 1);
  display.cells[0] = display.cells[24] = {};  // another screen
  // Row 1 still holds just its line, but a blank row is now to be had and goes before it. Row 0 is
  // blank as well; the last row is the one expected.
  EXPECT_EQ(chooser.rowToLeaveOut(display), 24);
}

}  // namespace
}  // namespace talmerion
