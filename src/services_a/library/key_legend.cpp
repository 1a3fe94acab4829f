/*
 * Builds the last screen row for the function keys in two versions, normal and Alt, and puts one
 * of them on the screen. DS_CLEAR_LEGEND lays down the numbers and DS_ADD_LEGEND writes labels
 * beside them.
 */
#include "services_a/library/key_legend.h"

#include <string>

#include "base/message_layout.h"
#include "base/text.h"

namespace talmerion::earlier {
namespace {

using MessageLayout::LEGEND_KEYS;

// On a row of 80 columns each of ten keys gets 8. Key 10 has its number at 72 and its label at 74
// to 79, so a wider label would not fit.
constexpr int SLOT_WIDTH = SCREEN_COLUMNS / LEGEND_KEYS;

int numberColumn(int key) { return SLOT_WIDTH * (key - 1); }
int labelColumn(int key) { return numberColumn(key) + lengthOf(std::to_string(key)); }

void put(CellRow& row, int column, Attribute attribute, std::string_view text) {
  for (const char character : text) row[column++] = {character, attribute};
}

}  // namespace

void KeyLegend::DS_CLEAR_LEGEND() {
  normal_.fill({' ', screen_.DS_GET_ATTRIBUTE(Slot::LegendBlank)});
  for (int key = 1; key <= LEGEND_KEYS; ++key) {
    put(normal_, numberColumn(key), screen_.DS_GET_ATTRIBUTE(Slot::LegendKey), std::to_string(key));
  }
  alt_ = normal_;
  show(false);
}

void KeyLegend::DS_ADD_LEGEND(char letter, std::string_view labels) {
  using MessageLayout::LEGEND_LABEL_WIDTH;
  CellRow& legend = letter == MessageLayout::ALT_LEGEND ? alt_ : normal_;
  for (int key = 1; key <= LEGEND_KEYS; ++key) {
    // "Help,,Quit" labels keys 1 and 3. Key 2 and those after the list get blanks, which wipe any
    // earlier label.
    const std::string_view label = cutTo(labels.substr(0, labels.find(',')), LEGEND_LABEL_WIDTH);
    put(legend, labelColumn(key), screen_.DS_GET_ATTRIBUTE(Slot::LegendLabel),
        leftAligned(label, LEGEND_LABEL_WIDTH));
    labels.remove_prefix(label.size());
    if (labels.size() > 1) labels.remove_prefix(1);
  }
  defined_ = true;
  show(false);
}

}  // namespace talmerion::earlier
