/*
 * Builds the library's modules on one session's machine and database, and starts them in the order
 * they depend on each other. The colours travel from the parameter file into the screen's
 * attribute slots, from there into the forms' state, and from there to the pick lists.
 */
#include "services/services.h"

#include "platform/dos/machine.h"
#include "services/system_parameters.h"

namespace talmerion {

Services::Services(const Session& session)
    : machine(session.machine),
      db(session.database),
      screen(machine),
      keyboard(machine, screen),
      messages(machine.dos(), screen, keyboard),
      editor(screen, keyboard),
      forms(screen, keyboard, messages, editor),
      numbers(forms),
      questions(screen, forms),
      pickLists(machine, screen),
      descriptions(db, screen, keyboard, messages),
      printer(machine, screen, keyboard) {}

void Services::FM_START(std::string_view directory) {
  keyboard.KB_UPPER_CASE_OFF();
  machine.dos().DOS_DISABLE_BREAK();
  screen.DS_VIDEO_START();
  // Has to run before the forms' state is filled below, which copies the slots that this sets.
  FM_READ_PARAMS(directory);
  forms.state() = {.field = screen.DS_GET_ATTRIBUTE(Slot::Field),
                   .background = screen.DS_GET_ATTRIBUTE(Slot::Background),
                   .text = screen.DS_GET_ATTRIBUTE(Slot::Text),
                   .highlight = screen.DS_GET_ATTRIBUTE(Slot::Highlight),
                   .prompt = screen.DS_GET_ATTRIBUTE(Slot::Prompt)};
  messages.MS_OPEN(directory);
}

void Services::FM_READ_PARAMS(std::string_view directory) {
  constexpr int PARAMETERS_MISSING = 16;
  const auto lines = readSystemParameters(machine.dos(), directory);
  // Throws, so the lines are there to be read below.
  if (!lines) FM_FATAL_ERROR(PARAMETERS_MISSING, 0, "System parameter file missing");
  applyAttributeLines(screen, *lines);
}

void Services::setUpPickLists(std::string_view directory) {
  // Useful only after FM_START, which gives the forms these colours.
  const FORM_STATE& form = forms.state();
  pickLists.GI_SETUP(directory, {form.highlight, form.background, form.field});
}

}  // namespace talmerion
