#pragma once

// Interruptions of a form, during which other keys work than its legend says.

#include <string_view>

#include "services/forms.h"
#include "services/message_file.h"
#include "services/screen.h"

namespace talmerion {

// Shows a message with a legend of its own; the form's legend and cursor come back afterwards.
class PassingLegend {
 public:
  PassingLegend(Screen& screen, Forms& forms, Msg message);
  ~PassingLegend();
  PassingLegend(const PassingLegend&) = delete;
  PassingLegend& operator=(const PassingLegend&) = delete;

 private:
  void DI_SAVE_ROW24();
  void DI_RESTORE_ROW24() { screen_.DS_WRITE_ROW(LAST_ROW, legend_); }

  Screen& screen_;
  Position cursor_;
  CellRow legend_;
};

// Yes-or-no questions, with a legend of the keys that answer them.
class Questions {
 public:
  Questions(Screen& screen, Forms& forms) : screen_(screen), forms_(forms) {}

  bool ask(std::string_view question);
  bool confirmDelete(std::string_view name);

 private:
  Screen& screen_;
  Forms& forms_;
};

}  // namespace talmerion
