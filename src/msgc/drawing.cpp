#include "msgc/drawing.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "base/text.h"
#include "platform/console/display.h"

namespace talmerion::msgc {
namespace {

using MessageLayout::Opcode;
using MessageLayout::SCREEN_OP;

constexpr char RULE = '\xC4';
constexpr char HIGHLIGHT_MARK = '`';
constexpr int MOST_CHOICES = 'Z' - 'A' + 1;

}  // namespace

void Drawing::draw(const std::string& name, Words& words) {
  static const std::map<std::string, void (Drawing::*)(Words&)> DIRECTIVES{
      {"text", &Drawing::text},       {"lines", &Drawing::lines}, {"|", &Drawing::blockLine},
      {"title", &Drawing::title},     {"rule", &Drawing::rule},   {"error", &Drawing::error},
      {"keys", &Drawing::keys},       {"clear", &Drawing::clear}, {"cursor", &Drawing::cursor},
      {"choices", &Drawing::choices}, {"bell", &Drawing::bell}};

  const auto directive = DIRECTIVES.find(name);
  if (directive == DIRECTIVES.end()) words.fail("there is no directive " + name);
  if (name != "|") block_.reset();
  (this->*directive->second)(words);
}

void Drawing::bell(Words& /*words*/) { add({Opcode::Bell}); }

void Drawing::choices(Words& words) {
  add({.opcode = Opcode::DefineChoice, .slot = words.number(0, MOST_CHOICES)});
}

void Drawing::clearRow(int row, int slot) {
  add({.opcode = Opcode::ClearRow, .row1 = row, .slot = slot});
}

void Drawing::text(Words& words) {
  write(words, {words.row(), words.column(), words.slotOr(Slot::Text), words.text()});
}

void Drawing::lines(Words& words) {
  openBlock({words.row(), words.column(), words.slotOr(Slot::Text), {}}, LAST_ROW);
}

void Drawing::openBlock(PlacedText start, int lastRow) {
  block_ = std::move(start);
  lastBlockRow_ = lastRow;
}

void Drawing::blockLine(Words& words) {
  if (!block_) words.fail("this follows no lines directive");
  if (block_->row > lastBlockRow_) words.fail("there is no room for this line");
  block_->text = words.rest().erase(0, 1);
  write(words, *block_);
  ++block_->row;
}

void Drawing::title(Words& words) { titleBar(words, words.text()); }

void Drawing::titleBar(const Words& words, const std::string& heading) {
  constexpr std::string_view PRODUCT = "Talmerion ";
  add({.opcode = Opcode::ClearScreen, .slot = Slot::Background});
  clearRow(0, Slot::Title);
  write(words, {0, SCREEN_COLUMNS - lengthOf(PRODUCT), Slot::Title, std::string(PRODUCT)});
  write(words, {0, 1, Slot::Title, heading});
}

void Drawing::rule(Words& words) {
  const int row = words.row();
  std::string line = words.atText() ? repeated(RULE, 2) + " `" + words.text() + "` " : "";
  const int marks = static_cast<int>(std::count(line.begin(), line.end(), HIGHLIGHT_MARK));
  line += repeated(RULE, SCREEN_COLUMNS - lengthOf(line) + marks);
  write(words, {row, 0, Slot::Rule, line}, Slot::Text);
}

void Drawing::error(Words& words) {
  constexpr std::string_view HINT = "[any key]";
  constexpr int HINT_COLUMN = SCREEN_COLUMNS - lengthOf(HINT);
  const std::string fault = words.text();
  if (lengthOf(fault) >= HINT_COLUMN) words.fail("an error has at most 70 characters");
  clearRow(MESSAGE_ROW, Slot::Background);
  write(words, {MESSAGE_ROW, HINT_COLUMN, Slot::Rule, std::string(HINT)});
  write(words, {MESSAGE_ROW, 0, Slot::Error, fault});
}

void Drawing::keys(Words& words) {
  const int row = words.atNumber() ? words.row() : LAST_ROW;
  clearRow(row, Slot::Background);
  write(words, {row, 1, Slot::Text, words.text()}, Slot::LegendKey);
}

void Drawing::clear(Words& words) {
  const std::string what = words.word();
  SCREEN_OP op;
  if (what == "screen") {
    op = {Opcode::ClearScreen};
  } else if (what == "row") {
    op = {Opcode::ClearRow, words.row()};
  } else if (what == "window") {
    op = {Opcode::ClearWindow, words.row(), words.column(), words.row(), words.column()};
  } else if (what == "line-from") {
    op = {Opcode::ClearToLineEnd, words.row(), words.column()};
  } else if (what == "screen-from") {
    op = {Opcode::ClearToScreenEnd, words.row(), words.column()};
  } else if (what == "status") {
    op = {Opcode::ClearStatus};
  } else {
    words.fail("there is no way to clear " + what);
  }
  op.slot = words.slotOr(Slot::Background);
  add(op);
}

void Drawing::cursor(Words& words) {
  static const std::map<std::string, Opcode> ACTIONS{{"on", Opcode::CursorOn},
                                                     {"off", Opcode::CursorOff},
                                                     {"save", Opcode::SaveCursor},
                                                     {"restore", Opcode::RestoreCursor}};
  if (words.atNumber()) return add({Opcode::MoveCursor, words.row(), words.column()});
  const auto action = ACTIONS.find(words.word());
  if (action == ACTIONS.end()) words.fail("cursor takes on, off, save, restore or a place");
  add({action->second});
}

// What stands between two highlight marks gets the marked slot.
void Drawing::write(const Words& words, PlacedText placed, int markedSlot) {
  if (std::count(placed.text.begin(), placed.text.end(), HIGHLIGHT_MARK) % 2 != 0) {
    words.fail("a highlight is not closed");
  }
  std::istringstream runs(placed.text);
  bool marked = false;
  for (std::string run; std::getline(runs, run, HIGHLIGHT_MARK); marked = !marked) {
    if (run.empty()) continue;
    strokes_.emplace_back(
        PlacedText{placed.row, placed.column, marked ? markedSlot : placed.slot, run});
    placed.column += lengthOf(run);
  }
  if (placed.column > SCREEN_COLUMNS) words.fail("the text passes the right edge of the screen");
}

}  // namespace talmerion::msgc
