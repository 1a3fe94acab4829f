// A form of one field for the tests in a real terminal. It shows each text that Enter accepts; F9
// is a fatal error and Esc ends it.

#include "companions/launcher/launcher.h"
#include "services/services.h"

namespace talmerion {
namespace {

void editField(Session& session) {
  Services services(session);
  services.FM_START(session.commandTail);
  Forms& forms = services.forms;
  forms.FM_WRITE_TEXT(0, 0, forms.state().text, "First row");
  forms.FM_WRITE_TEXT(LAST_ROW, 0, forms.state().text, "Last row");
  for (;;) {
    const auto typed = forms.FM_INPUT_TEXT({5, 10, 20}, {Key::Enter, Key::Esc, Key::F9}, "");
    if (typed.key == Key::Esc) return;
    if (typed.key == Key::F9) FM_FATAL_ERROR(42, 0, "Asked for");
    forms.FM_WRITE_TEXT(7, 0, forms.state().text, "Accepted <" + typed.value + ">");
  }
}

}  // namespace
}  // namespace talmerion

int main(int argc, char** argv) {
  return talmerion::launch({"form_probe", "TAIL", talmerion::editField}, argc, argv);
}
