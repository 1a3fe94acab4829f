/*
 * Puts yes-or-no questions to the user under a temporary legend, held by a scoped object that
 * restores the row and cursor however the question ends.
 */
#include "diagcopy/questions.h"

#include "messages/msg.h"

namespace talmerion::diagcopy {

PassingLegend::PassingLegend(Services& services, Msg message)
    : screen_(services.screen),
      legend_(screen_.readCells()[LAST_ROW]),
      cursor_(screen_.DS_GET_CURSOR()) {
  services.forms.FM_SHOW_MESSAGE(message);
  screen_.DS_SET_CURSOR(cursor_);
}

PassingLegend::~PassingLegend() {
  screen_.DS_WRITE_ROW(LAST_ROW, legend_);
  screen_.DS_SET_CURSOR(cursor_);
}

bool Questions::ask(std::string_view question) {
  // Named so that it lives until the answer is in; an unnamed temporary would restore the old
  // legend before the question.
  const PassingLegend legend(services_, Msg::ItemQuestionKeys);
  return services_.forms.FM_ASK_YES_NO(question);
}

bool Questions::confirmDelete(std::string_view name) {
  const PassingLegend legend(services_, Msg::ItemQuestionKeys);
  return services_.forms.FM_CONFIRM_DELETE(name);
}

}  // namespace talmerion::diagcopy
