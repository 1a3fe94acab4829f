#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/attribute_slots.h"
#include "msgc/source.h"
#include "msgc/words.h"

namespace talmerion::msgc {

// Turns the directives that draw into the strokes of one message.
class Drawing {
 public:
  explicit Drawing(std::vector<Stroke>& strokes) : strokes_(strokes) {}

  void draw(const std::string& name, Words& words);

  // Clears the screen and draws the title bar.
  void titleBar(const Words& words, const std::string& heading);
  void clearRow(int row, int slot);
  // Says where the "|" lines that follow go.
  void openBlock(PlacedText start, int lastRow);

 private:
  void text(Words& words);
  void lines(Words& words);
  void blockLine(Words& words);
  void title(Words& words);
  void rule(Words& words);
  void error(Words& words);
  void keys(Words& words);
  void clear(Words& words);
  void cursor(Words& words);
  void bell(Words& words);
  void choices(Words& words);

  void add(MessageLayout::SCREEN_OP op) { strokes_.emplace_back(op); }
  void write(const Words& words, PlacedText placed, int markedSlot = Slot::Highlight);

  std::vector<Stroke>& strokes_;
  std::optional<PlacedText> block_;  // where the next line of a block goes
  int lastBlockRow_ = 0;
};

}  // namespace talmerion::msgc
