#include "platform/console/curses_screen.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "base/text.h"
#include "platform/console/code_page.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace talmerion {
namespace {

constexpr int FEWEST_ROWS = SCREEN_ROWS - 1;
constexpr Attribute NOTICE_ATTRIBUTE = 0x2F;  // white on green
constexpr int BRIGHT = 8;

// The cursor shapes of the "Ss" capability.
constexpr int BLINKING_BLOCK = 1;
constexpr int BLINKING_UNDERLINE = 3;
constexpr const char* USERS_CURSOR_SHAPE = "\033[0 q";

// Unless told otherwise, xterm sends Alt with a character as a foreign letter, not behind an Esc.
constexpr const char* ALT_SENDS_ESC = "\033[?1036s\033[?1036h";  // saves the mode, then sets it
constexpr const char* USERS_ALT_MODE = "\033[?1036r";

// The codes of a capability of the current terminal, without its delays; empty when it has none.
std::string capability(const char* name) {
  const char* const value = ::tigetstr(name);
  if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1) return "";
  const std::string codes = value;
  return codes.substr(0, codes.find("$<"));
}

bool hasXtermsAltMode() { return capability("smm") == "\033[?1034h"; }

bool canMoveCursor(const char* terminalType) {
  int error = 0;
  if (::setupterm(terminalType, STDOUT_FILENO, &error) != OK) return false;
  const bool can = !capability("cup").empty();
  ::del_curterm(cur_term);
  return can;
}

// The user's locale may not be installed here, as often in a container. Its name still tells what
// the terminal understands.
bool startLocaleAndTellIfUtf8() {
  if (!std::setlocale(LC_CTYPE, "")) {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* const value = std::getenv(variable);
      if (!value || !*value) continue;
      if (upperCase(value).find("UTF") != std::string::npos) std::setlocale(LC_CTYPE, "C.UTF-8");
      break;
    }
  }
  return std::string_view(::nl_langinfo(CODESET)) == "UTF-8";
}

// Makes the Alt keys arrive, and the cursor white: a light terminal's own is lost on our colours.
std::string ourSettings() {
  std::string codes = hasXtermsAltMode() ? ALT_SENDS_ESC : "";
  const std::string setCursorColour = capability("Cs");
  if (setCursorColour.empty() || !::has_colors()) return codes;
  const char* const white = ::tiparm(setCursorColour.c_str(), "#ffffff");
  return white ? codes + white : codes;
}

// Undoes ourSettings, and the cursor's shape.
std::string usersSettings() {
  std::string codes = capability("Cr");
  if (hasXtermsAltMode()) codes += USERS_ALT_MODE;
  if (!capability("Ss").empty()) codes += USERS_CURSOR_SHAPE;
  return codes;
}

// What gives the user the terminal back when ncurses cannot be asked to.
std::string restoringCodes() {
  const std::string codes = capability("sgr0") + capability("cnorm") + usersSettings();
  const std::string leaveScreen = capability("rmcup");
  return codes + (leaveScreen.empty() ? capability("clear") : leaveScreen);
}

// A PC counts blue, green, red from the lowest bit; a terminal red, green, blue.
int terminalColour(int pcColour) {
  return (pcColour & 0b1010) | (pcColour & 0b0001) << 2 | (pcColour & 0b0100) >> 2;
}

struct Style {
  attr_t attributes;
  short pair;
};

Style styleOf(Attribute attribute) {
  int foreground = terminalColour(attribute & 0x0F);
  int background = terminalColour(attribute >> 4);
  attr_t attributes = A_NORMAL;
  if (COLORS < 2 * BRIGHT) {
    const bool darkGrey = foreground == BRIGHT;  // as bold black it would vanish
    if (foreground >= BRIGHT) attributes = darkGrey ? A_DIM : A_BOLD;
    foreground = darkGrey ? COLOR_WHITE : foreground % BRIGHT;
    background %= BRIGHT;
  }
  if (COLORS < BRIGHT) return {background == COLOR_BLACK ? attributes : attributes | A_REVERSE, 0};
  return {attributes, static_cast<short>(std::max(::alloc_pair(foreground, background), 0))};
}

// The notice at the right end of a row.
CellRow withNotice(CellRow cells, const std::string& notice) {
  const std::string text = " " + std::string(cutTo(notice, SCREEN_COLUMNS - 2)) + " ";
  std::ranges::transform(text, cells.end() - text.size(), [](char character) {
    return Cell{character, NOTICE_ATTRIBUTE};
  });
  return cells;
}

// Where the cursor cannot take the shape that tells of Insert, this tag at the end of its row does.
CellRow withInsertTag(CellRow cells, int cursorColumn) {
  constexpr std::string_view TAG = " Insert ";
  constexpr Attribute TAG_ATTRIBUTE = 0x70;  // black on grey
  const bool coversCursor = cursorColumn >= SCREEN_COLUMNS - std::ssize(TAG);
  std::ranges::transform(TAG, coversCursor ? cells.begin() : cells.end() - TAG.size(),
                         [](char character) {
                           return Cell{character, TAG_ATTRIBUTE};
                         });
  return cells;
}

}  // namespace

std::unique_ptr<CursesScreen> CursesScreen::open() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return nullptr;
  // A terminal that is not in the database is almost certainly a descendant of xterm.
  const char* const named = std::getenv("TERM");
  for (const char* type : {named ? named : "", "xterm-256color", "xterm", "vt100"}) {
    if (canMoveCursor(type)) return std::make_unique<CursesScreen>(type);
  }
  return nullptr;
}

CursesScreen::CursesScreen(const std::string& terminalType)
    : unicode_(startLocaleAndTellIfUtf8()),
      keys_(TerminalKeys::ofEntry(terminalType)),
      output_(::fdopen(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1), "w")) {
  int error = 0;
  if (!output_ || ::tcgetattr(STDOUT_FILENO, &usersModes_) != 0 ||
      ::setupterm(terminalType.c_str(), STDOUT_FILENO, &error) != OK) {
    throw std::runtime_error("cannot use the terminal");
  }
  rescue_.emplace(usersModes_, restoringCodes(), ::fileno(output_));
  ::del_curterm(cur_term);

  // Set before ncurses starts, so that the keyboard stays raw when the screen is left to another
  // process: what is typed between two programs must not be echoed or edited.
  termios rawModes = usersModes_;
  ::cfmakeraw(&rawModes);
  rawModes.c_oflag = usersModes_.c_oflag;
  ::tcsetattr(STDOUT_FILENO, TCSANOW, &rawModes);

  screen_ = ::newterm(terminalType.c_str(), output_, stdin);
  if (!screen_) {
    ::tcsetattr(STDOUT_FILENO, TCSANOW, &usersModes_);
    throw std::runtime_error("cannot use the terminal " + terminalType);
  }
  ::raw();
  ::noecho();
  ::nonl();
  ::typeahead(-1);  // or ncurses would stop drawing while keys are waiting
  ::def_prog_mode();
  if (::has_colors()) ::start_color();
  send(ourSettings());
}

CursesScreen::~CursesScreen() {
  if (::isendwin()) ::doupdate();  // a killed process may have left its own screen up
  leave();
  ::tcsetattr(STDOUT_FILENO, TCSADRAIN, &usersModes_);
  rescue_.reset();
  ::delscreen(screen_);
  std::fclose(output_);
}

void CursesScreen::leave() {
  if (::isendwin()) return;
  send(usersSettings());
  cursorShape_.reset();
  ::endwin();
}

void CursesScreen::paint(const Display& display) {
  if (::isendwin()) {
    send(capability("sgr0") + capability("cnorm"));  // the other process may have been killed
    send(ourSettings());
    forgetContents();
    ::doupdate();
  }
  if (!isLargeEnough()) {
    drawRequestToEnlarge();
  } else {
    drawCells(display);
  }
  ::wrefresh(stdscr);
}

void CursesScreen::forgetContents() { ::clearok(curscr, true); }

void CursesScreen::ringBell() { send(capability("bel")); }

bool CursesScreen::isLargeEnough() {
  followSize();
  return LINES >= FEWEST_ROWS && COLS >= SCREEN_COLUMNS;
}

void CursesScreen::followSize() {
  winsize size{};
  ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  if (size.ws_row == 0 || size.ws_col == 0) return;  // a serial line does not know its size
  if (size.ws_row == LINES && size.ws_col == COLS) return;
  ::resize_term(size.ws_row, size.ws_col);
  ::werase(stdscr);
  forgetContents();
}

void CursesScreen::drawCells(const Display& display) {
  const int leftOut = LINES < SCREEN_ROWS ? rowChooser_.rowToLeaveOut(display) : SCREEN_ROWS;
  const int noticeRow = display.notice.empty() ? -1 : rowForNotice(display, leftOut);
  const auto lineOf = [leftOut](int row) { return row > leftOut ? row - 1 : row; };
  const bool onScreen = display.cursorRow <= LAST_ROW && display.cursorColumn <= LAST_COLUMN;
  const bool tagsInsert =
      onScreen && display.cursor == CursorLook::Block && capability("Ss").empty();
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    if (row == leftOut) continue;
    CellRow cells =
        row == noticeRow ? withNotice(display.cells[row], display.notice) : display.cells[row];
    if (tagsInsert && row == display.cursorRow) cells = withInsertTag(cells, display.cursorColumn);
    drawRow(lineOf(row), cells);
  }
  setCursor(onScreen ? display.cursor : CursorLook::Hidden);
  ::wmove(stdscr, lineOf(display.cursorRow), display.cursorColumn);
}

void CursesScreen::drawRow(int line, const CellRow& cells) const {
  std::array<cchar_t, SCREEN_COLUMNS> drawn{};
  for (int column = 0; column < SCREEN_COLUMNS; ++column) {
    const auto [character, attribute] = cells[column];
    const wchar_t glyph[] = {
        static_cast<wchar_t>(unicode_ ? toUnicode(character) : toAscii(character)), 0};
    const Style style = styleOf(attribute);
    ::setcchar(&drawn[column], glyph, style.attributes, style.pair, nullptr);
  }
  ::mvwadd_wchnstr(stdscr, line, 0, drawn.data(), SCREEN_COLUMNS);
}

void CursesScreen::drawRequestToEnlarge() {
  ::werase(stdscr);
  ::mvwprintw(stdscr, 0, 0, "Please enlarge the terminal\nto at least %d x %d.\nIt is now %d x %d.",
              SCREEN_COLUMNS, FEWEST_ROWS, COLS, LINES);
  setCursor(CursorLook::Hidden);
}

void CursesScreen::setCursor(CursorLook look) {
  ::curs_set(look == CursorLook::Hidden ? 0 : 1);
  if (look == CursorLook::Hidden || look == cursorShape_) return;
  const std::string setShape = capability("Ss");
  if (setShape.empty()) return;
  send(::tiparm(setShape.c_str(), look == CursorLook::Block ? BLINKING_BLOCK : BLINKING_UNDERLINE));
  cursorShape_ = look;
}

void CursesScreen::send(const std::string& codes) {
  std::fputs(codes.c_str(), output_);
  std::fflush(output_);
}

}  // namespace talmerion
