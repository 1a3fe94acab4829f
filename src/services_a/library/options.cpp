/*
 * Moves the user's switches between the shared RunState and a string of digits in the repository,
 * and lets the user flip them on a screen or by a single toggle. Changes take effect in RunState
 * at once and are then saved. If the prompt form has changed, the prompt last shown is drawn again
 * in its new form.
 */
#include "services_a/library/options.h"

#include "services/repository_access.h"

namespace talmerion::earlier {
namespace {

constexpr std::string_view OPTIONS_KEY = "DGLOB";
constexpr int RUN_OPTION_ON = 103;
constexpr int RUN_OPTION_OFF = 3;

struct Switch {
  ScreenMsg on;
  ScreenMsg off;
  // The stored digit then means the opposite: '0' is on.
  bool storedInverted = false;
};

// The position in this table is the option's number in USER_OPTIONS, its place in the stored
// string and, plus one, its key on the option screen. All of them must keep the same order.
constexpr std::array<Switch, USER_OPTIONS::COUNT> SWITCHES{{
    {ScreenMsg::Option1On, ScreenMsg::Option1Off},
    {ScreenMsg::Option2On, ScreenMsg::Option2Off},
    {ScreenMsg::Option3On, ScreenMsg::Option3Off},
    {ScreenMsg::Option4On, ScreenMsg::Option4Off, true},
    {ScreenMsg::Option5On, ScreenMsg::Option5Off},
    {ScreenMsg::StandardPrompts, ScreenMsg::TersePrompts},
}};

}  // namespace

void Options::GL_LOAD_OPTIONS() {
  const std::string stored = CO_GETDEFAULT(db_, OPTIONS_KEY);
  // A string of any other length, an empty one included, is replaced by the defaults, which are
  // saved at once.
  if (stored.size() != SWITCHES.size()) {
    state_.options = {};
    GL_SAVE_OPTIONS();
    return;
  }
  for (int option = 0; option < USER_OPTIONS::COUNT; ++option) {
    // For the fourth option '0' gives false, which differs from storedInverted, so the option is
    // on.
    state_.options.on[option] = (stored[option] > '0') != SWITCHES[option].storedInverted;
  }
}

// A report reads a repository that has a second name, but may not write it; the options then hold
// until it ends.
void Options::GL_SAVE_OPTIONS() {
  if (db_.isReadOnly()) return;
  // A hot key can come between any two commands of a dialogue, which must not notice.
  const CurrencySnapshot currency(db_);
  std::string stored;
  for (int option = 0; option < USER_OPTIONS::COUNT; ++option) {
    // The exact reverse of loading: the defaults, off three times and then on three times, are
    // stored as "000011".
    stored += state_.options.on[option] != SWITCHES[option].storedInverted ? '1' : '0';
  }
  CO_SETDEFAULT(db_, stored, OPTIONS_KEY);
}

void Options::GL_OPTION_SCREEN() {
  constexpr BYTE_SET KEYS = BYTE_SET::range('1', '0' + USER_OPTIONS::COUNT) | BYTE_SET{Key::Esc};
  auto& on = state_.options.on;
  // Compared after the dialogue, so pressing the prompt option's key twice does not redraw the
  // prompt.
  const bool standardBefore = on[USER_OPTIONS::STANDARD_PROMPTS];
  video_.DS_SAVE_WHOLE_SCREEN();
  messages_.MS_SHOW_MESSAGE(ScreenMsg::Options);
  for (int option = 0; option < USER_OPTIONS::COUNT; ++option) showOption(option);
  for (KEY_CODE key = 0; (key = keys_.KB_GET_KEY_WITH_HELP(KEYS)) != Key::Esc;) {
    // '1' is option 0 and '6' is option 5; KEYS lets no other digit through.
    const int option = key - '1';
    on[option] = !on[option];
    showOption(option);
  }
  video_.DS_RESTORE_WHOLE_SCREEN();
  GL_SAVE_OPTIONS();
  // This must follow the restore, which brings back the prompt in its old form. The option screen
  // is not itself a prompt, so promptContext still names the one beneath it.
  if (on[USER_OPTIONS::STANDARD_PROMPTS] != standardBefore) showPromptAgain();
}

void Options::GL_TOGGLE_PROMPT_VARIANT() {
  bool& standard = state_.options.on[USER_OPTIONS::STANDARD_PROMPTS];
  standard = !standard;
  GL_SAVE_OPTIONS();
  showPromptAgain();
}

DbStatus Options::GL_SET_RUN_OPTION(bool flag) {
  return db_.DML_SET_RUN_OPTION(flag ? RUN_OPTION_ON : RUN_OPTION_OFF);
}

void Options::showOption(int option) {
  messages_.MS_SHOW_MESSAGE(state_.options.on[option] ? SWITCHES[option].on : SWITCHES[option].off);
}

void Options::showPromptAgain() {
  if (state_.promptContext == NO_PROMPT) return;
  // Held in a local because showing the message overwrites the one cursor that Video remembers.
  const CursorState cursor = video_.cursor();
  messages_.MS_SHOW_MESSAGE(state_.promptContext);
  video_.setCursor(cursor);
}

}  // namespace talmerion::earlier
