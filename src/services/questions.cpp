/*
 * Puts yes-or-no questions to the user while the last row shows the keys that answer them. Each
 * question holds a PassingLegend on the stack, whose destructor puts the row and the cursor back,
 * even when an exception ends the question.
 */
#include "services/questions.h"

#include "messages/msg.h"

namespace talmerion {

PassingLegend::PassingLegend(Screen& screen, Forms& forms, Msg message)
    : screen_(screen), cursor_(screen.DS_GET_CURSOR()) {
  // The row must be saved before the message overwrites it.
  DI_SAVE_ROW24();
  forms.FM_SHOW_MESSAGE(message);
  screen_.DS_SET_CURSOR(cursor_);
}

PassingLegend::~PassingLegend() {
  DI_RESTORE_ROW24();
  screen_.DS_SET_CURSOR(cursor_);
}

void PassingLegend::DI_SAVE_ROW24() {
  for (int column = 0; column < SCREEN_COLUMNS; ++column) {
    legend_[column] = screen_.DS_READ_CELL(LAST_ROW, column);
  }
}

bool Questions::ask(std::string_view question) {
  const PassingLegend legend(screen_, forms_, Msg::QuestionKeys);
  return forms_.FM_ASK_YES_NO(question);
}

bool Questions::confirmDelete(std::string_view name) {
  const PassingLegend legend(screen_, forms_, Msg::QuestionKeys);
  return forms_.FM_CONFIRM_DELETE(name);
}

}  // namespace talmerion
