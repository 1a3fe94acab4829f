#include "msgc/source.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "base/attribute_slots.h"
#include "base/byte_set.h"
#include "base/text.h"
#include "msgc/words.h"
#include "platform/console/display.h"

namespace talmerion::msgc {
namespace {

using MessageLayout::Opcode;
using MessageLayout::SCREEN_OP;

constexpr char RULE = '\xC4';
constexpr char HIGHLIGHT_MARK = '`';
constexpr int MESSAGE_ROW = 22;

// Builds messages from the lines of a source, one directive at a time.
class Parser {
 public:
  void parse(const std::string& place, std::string_view line);
  std::vector<Message> messages() && { return std::move(messages_); }

 private:
  void message(Words& words);
  void text(Words& words);
  void lines(Words& words);
  void blockLine(Words& words);
  void title(Words& words);
  void rule(Words& words);
  void error(Words& words);
  void keys(Words& words);
  void clear(Words& words);
  void cursor(Words& words);
  void bell(Words& /*words*/) { add({Opcode::Bell}); }
  void choices(Words& words) { add({.opcode = Opcode::DefineChoice, .slot = words.number(0, 26)}); }

  void add(SCREEN_OP op) { messages_.back().strokes.emplace_back(op); }
  void clearRow(int row, int slot) { add({.opcode = Opcode::ClearRow, .row1 = row, .slot = slot}); }
  void write(const Words& words, PlacedText placed, int markedSlot = Slot::Highlight);

  std::vector<Message> messages_;
  std::optional<PlacedText> block_;  // where the next line of a block goes
};

void Parser::parse(const std::string& place, std::string_view line) {
  static const std::map<std::string, void (Parser::*)(Words&)> DIRECTIVES{
      {"message", &Parser::message}, {"text", &Parser::text},       {"lines", &Parser::lines},
      {"|", &Parser::blockLine},     {"title", &Parser::title},     {"rule", &Parser::rule},
      {"error", &Parser::error},     {"keys", &Parser::keys},       {"clear", &Parser::clear},
      {"cursor", &Parser::cursor},   {"choices", &Parser::choices}, {"bell", &Parser::bell}};

  line = trimmed(line);
  if (line.empty() || line.starts_with('#')) return;
  Words words(place, line);
  const std::string name = words.word();
  const auto directive = DIRECTIVES.find(name);
  if (directive == DIRECTIVES.end()) words.fail("there is no directive " + name);
  if (messages_.empty() && name != "message") words.fail("this belongs to no message");
  if (name != "|") block_.reset();
  (this->*directive->second)(words);
  if (!words.atEnd()) words.fail("there is more on the line than " + name + " takes");
}

void Parser::message(Words& words) {
  const int number = words.number(1, MessageLayout::MESSAGES);
  const std::string name = words.word();
  if (!UPPER_CASE_LETTERS.contains(name.front()) || !(LETTERS | DIGITS).containsAll(name)) {
    words.fail(name + " is not a name like NoSuchDiagram");
  }
  messages_.push_back({number, name, words.place(), {}});
}

void Parser::text(Words& words) {
  write(words, {words.row(), words.column(), words.slotOr(Slot::Text), words.text()});
}

void Parser::lines(Words& words) {
  block_ = PlacedText{words.row(), words.column(), words.slotOr(Slot::Text), {}};
}

void Parser::blockLine(Words& words) {
  if (!block_) words.fail("this follows no lines directive");
  if (block_->row > LAST_ROW) words.fail("this line is below the screen");
  block_->text = words.rest().erase(0, 1);
  write(words, *block_);
  ++block_->row;
}

void Parser::title(Words& words) {
  constexpr std::string_view PRODUCT = "Talmerion ";
  add({.opcode = Opcode::ClearScreen, .slot = Slot::Background});
  clearRow(0, Slot::Title);
  write(words, {0, SCREEN_COLUMNS - lengthOf(PRODUCT), Slot::Title, std::string(PRODUCT)});
  write(words, {0, 1, Slot::Title, words.text()});
}

void Parser::rule(Words& words) {
  const int row = words.row();
  std::string line = words.atText() ? repeated(RULE, 2) + " `" + words.text() + "` " : "";
  const int marks = static_cast<int>(std::count(line.begin(), line.end(), HIGHLIGHT_MARK));
  line += repeated(RULE, SCREEN_COLUMNS - lengthOf(line) + marks);
  write(words, {row, 0, Slot::Rule, line}, Slot::Text);
}

void Parser::error(Words& words) {
  constexpr std::string_view HINT = "[any key]";
  constexpr int HINT_COLUMN = SCREEN_COLUMNS - lengthOf(HINT);
  const std::string fault = words.text();
  if (lengthOf(fault) >= HINT_COLUMN) words.fail("an error has at most 70 characters");
  clearRow(MESSAGE_ROW, Slot::Background);
  write(words, {MESSAGE_ROW, HINT_COLUMN, Slot::Rule, std::string(HINT)});
  write(words, {MESSAGE_ROW, 0, Slot::Error, fault});
}

void Parser::keys(Words& words) {
  const int row = words.atNumber() ? words.row() : LAST_ROW;
  clearRow(row, Slot::Background);
  write(words, {row, 1, Slot::Text, words.text()}, Slot::LegendKey);
}

void Parser::clear(Words& words) {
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

void Parser::cursor(Words& words) {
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
void Parser::write(const Words& words, PlacedText placed, int markedSlot) {
  if (std::count(placed.text.begin(), placed.text.end(), HIGHLIGHT_MARK) % 2 != 0) {
    words.fail("a highlight is not closed");
  }
  std::istringstream runs(placed.text);
  bool marked = false;
  for (std::string run; std::getline(runs, run, HIGHLIGHT_MARK); marked = !marked) {
    if (run.empty()) continue;
    messages_.back().strokes.emplace_back(
        PlacedText{placed.row, placed.column, marked ? markedSlot : placed.slot, run});
    placed.column += lengthOf(run);
  }
  if (placed.column > SCREEN_COLUMNS) words.fail("the text passes the right edge of the screen");
}

}  // namespace

std::vector<Message> parseSource(const std::string& fileName, const std::string& source) {
  Parser parser;
  std::istringstream lines(source);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    parser.parse(fileName + ":" + std::to_string(++number), line);
  }
  return std::move(parser).messages();
}

}  // namespace talmerion::msgc
