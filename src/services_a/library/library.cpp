/*
 * Wires the modules of one run together and brings them up in order. The constructor only connects
 * them; start then opens the repository, and IN_STARTUP prepares the screen, the keyboard, the
 * system files and the options. The modules share one run state, screen and keyboard, so a change
 * made through one is seen by the others. The tell functions also serve a run without a terminal,
 * where they write a line to the console instead of waiting for a key.
 */
#include "services_a/library/library.h"

#include "base/text.h"
#include "platform/dos/machine.h"
#include "services/system_parameters.h"

namespace talmerion::earlier {
namespace {

constexpr int LONGEST_DIRECTORY = 65;
constexpr int LONGEST_PROFILE_NAME = 8;
constexpr int PARAMETERS_MISSING = 6001;
// This library reads 80 characters of a line, and skips only blanks before the first value.
constexpr AttributeLineRules ATTRIBUTE_LINES{.lineLength = 80, .skippedBeforeFirstValue = " "};

// Past the hot keys, which have no place in the middle of a printout.
KEY_CODE awaitEnterOrEsc(Keyboard& keyboard, Screen& screen) {
  for (;;) {
    const KEY_CODE key = keyboard.KB_READ_KEY().character;
    if (key == Key::Enter || key == Key::Esc) return key;
    screen.DS_BELL();
  }
}

}  // namespace

// Members are built in the order in which the class declares them. Video and editor call
// keyboard.state() while they are built, so keyboard must stay declared before them. A command
// tail with one word leaves the printer profile empty.
Library::Library(const Session& session)
    : machine(session.machine),
      db(session.database),
      state{CO_WORD_OF(session.commandTail, 1, LONGEST_DIRECTORY, BLANK),
            CO_WORD_OF(session.commandTail, 2, LONGEST_PROFILE_NAME, BLANK)},
      screen(machine),
      keyboard(machine, screen),
      legend(screen),
      video(screen, keyboard.state(), legend),
      keys(keyboard, screen, video, legend),
      errors(machine.dos(), state, screen, video, keyboard, keys),
      messages(machine.dos(), state, video, legend, errors),
      help(machine.dos(), state, screen, video, keys),
      options(db, state, video, keys, messages),
      editor(screen, video, keyboard.state(), keys, errors),
      names(screen, errors),
      printer(machine, screen, keyboard) {
  // The actions hold this object's address, which stays right because a Library cannot be copied.
  keys.defineHotKey(Key::F1, [this] { help.HP_SHOW_HELP(); });
  keys.defineHotKey(Key::AltF5, [this] { options.GL_TOGGLE_PROMPT_VARIANT(); });
  keys.defineHotKey(Key::AltF6, [this] { options.GL_OPTION_SCREEN(); });
}

void Library::start() {
  CO_CHECK_STATUS(db.DML_INIT(0), OK);
  IN_STARTUP();
}

void Library::IN_STARTUP() {
  machine.dos().DOS_DISABLE_BREAK();
  CharacterClasses& classes = keyboard.state().classes;
  // The assignment replaces the whole set of name punctuation, whereas path keeps its characters
  // and gains the backslash.
  classes.namePunctuation = BYTE_SET::of(" _{}");
  classes.path.add('\\');
  // Comes before the steps that may draw, since it starts the video and sets the attributes that
  // the slots stand for.
  DS_READ_PARAMS();
  keyboard.KB_UPPER_CASE_ON();
  keyboard.state().insert = false;
  video.DS_CURSOR(Cursor::Off);
  // Until this has run, showing a numbered error would end the program with "Cannot read error".
  errors.ER_OPEN();
  messages.MS_LOAD_INDEX();
  help.HP_OPEN_PAGES();
  options.GL_START();
}

void Library::DS_READ_PARAMS() {
  screen.DS_VIDEO_START();
  video.setHotKeys(true);
  const auto lines = readSystemParameters(machine.dos(), state.systemDirectory);
  // ER_FATAL_SCREEN does not return, so lines is set when it is read below.
  if (!lines) ER_FATAL_SCREEN(PARAMETERS_MISSING, 0, "System parameter file missing");
  applyAttributeLines(screen, *lines, ATTRIBUTE_LINES);
}

void Library::LP_OPEN_PRINTER() {
  // Saves at the call and hands back the function that restores, so the printer decides when the
  // screen returns.
  const auto saveScreen = [this] {
    video.DS_SAVE_WHOLE_SCREEN();
    return [this] { video.DS_RESTORE_WHOLE_SCREEN(); };
  };
  printer.LP_OPEN_PRINTER(state.printerProfile,
                          {.text = WHITE,
                           .boldText = BRIGHT_WHITE,
                           .notReadyPrompt = BRIGHT_WHITE,
                           .banner = BLACK_ON_WHITE,
                           .pagePrompt = BLACK_ON_WHITE,
                           .dateFiller = '/',
                           .awaitEnterOrEsc = [this] { return awaitEnterOrEsc(keyboard, screen); },
                           .saveScreen = saveScreen});
}

KEY_CODE Library::ask(Prompt prompt, const BYTE_SET& answers) {
  messages.MS_SHOW_MESSAGE(prompt);
  return keys.KB_GET_KEY_WITH_HELP(answers);
}

void Library::tell(Prompt prompt) {
  if (machine.bios().hasTerminal()) {
    ask(prompt);
    return;
  }
  // A prompt says what it has to say on its first row; the keys that answer it follow.
  screen.DS_CLEAR_SCREEN(WHITE);
  // The prompt is drawn as usual and then read back from the cells. The screen was cleared first,
  // so the first row with text belongs to the prompt and not to older output. Only that row goes
  // to the console, and a blank screen writes nothing.
  messages.MS_SHOW_MESSAGE(prompt);
  for (const CellRow& row : screen.readCells()) {
    std::string text;
    for (const Cell& cell : row) text += cell.character;
    if (!trimmed(text).empty()) {
      machine.bios().writeConsole(std::string(trimmed(text)) + "\n");
      return;
    }
  }
}

void Library::tell(Error error) {
  // Only the terminal branch rings, waits for Enter and sets the error context.
  if (machine.bios().hasTerminal()) return errors.ER_SHOW_ERROR(error);
  machine.bios().writeConsole(errors.textToRead(error) + "\n");
}

void Library::write(int row, int column, int slot, std::string_view text) {
  screen.DS_WRITE_TEXT(row, column, attribute(slot), text);
}

// The hot keys then ring instead of acting, and Alt no longer changes the last row. The labels
// already on the screen stay there, and a later DS_ADD_LEGEND turns the legend on again.
void Library::switchOffHotKeysAndLegend() {
  video.setHotKeys(false);
  legend.setDefined(false);
}

}  // namespace talmerion::earlier
