#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/key_code.h"
#include "services/services.h"

namespace talmerion::diagcopy {

// The first row of the list's window: below the fields of the menu or of a delete screen, or below
// those of a copy screen.
inline constexpr int LIST_BELOW_ONE_ROW = 7;
inline constexpr int LIST_BELOW_TWO_ROWS = 9;

// Lists the diagrams of a type, on any drive. The current drive is the same afterwards.
class NamePicker {
 public:
  explicit NamePicker(Services& services);

  void setWindowTop(int row) { window_.top = row; }

  bool DC_DRIVE_READY(char drive);
  void DC_SELECT_DRIVE(char drive);
  // Asks until the answer is a drive that is ready; nothing after Esc.
  std::optional<char> DC_ASK_DRIVE();

  // Lets the user choose a diagram of a set. Without a set it asks for a drive and offers the sets
  // there, or the files of a type that has no sets; a name on another drive comes with its letter.
  std::optional<std::string> DC_PICK_NAME(std::string_view type, std::string_view set);
  // Shows that same list of a drive and moves through it until Enter, Esc, "C" or "D", which it
  // returns. The list stays on the screen. Nothing when no list was shown.
  std::optional<KEY_CODE> browse(std::string_view type);

 private:
  class DriveVisit;

  void prepare(PickRequest& request, std::string_view type, std::string_view set);
  bool acceptDrive(char drive);

  Services& services_;
  Forms& forms_;
  Dos& dos_;
  Area window_{.top = LIST_BELOW_ONE_ROW, .left = 22, .bottom = 20, .right = 56};
};

}  // namespace talmerion::diagcopy
