#pragma once

#include <string_view>

#include "services_a/library/library.h"

namespace talmerion::attrmove {

using namespace earlier;

// The rows above the list that name the two ends of the transfer.
enum class Row { Source = 1, Destination = 2 };

// Writes the dialogues' headings and progress, except while the exception report has the screen.
class TransferScreen {
 public:
  explicit TransferScreen(Library& library) : library_(library) {}

  void show(ScreenMsg message) {
    if (!library_.printer.isOnScreen()) library_.messages.MS_SHOW_MESSAGE(message);
  }
  void showDiagram(Row row, std::string_view name, int slot) {
    write(row, DIAGRAM_COLUMN, slot, name);
  }
  void showEntity(Row row, std::string_view name, int slot) {
    write(row, ENTITY_COLUMN, slot, name);
  }

 private:
  static constexpr int DIAGRAM_COLUMN = 15;
  static constexpr int ENTITY_COLUMN = 48;

  void write(Row row, int column, int slot, std::string_view text) {
    if (!library_.printer.isOnScreen()) library_.write(static_cast<int>(row), column, slot, text);
  }

  Library& library_;
};

}  // namespace talmerion::attrmove
