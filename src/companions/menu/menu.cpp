#include "companions/menu/menu.h"

#include <algorithm>
#include <sstream>

#include "base/text.h"
#include "companions/launcher/project.h"
#include "messages/msg.h"
#include "services/parameter_block.h"
#include "services/repository_access.h"

namespace talmerion::menu {
namespace {

constexpr int MARGIN = 2;
constexpr int TEXT_WIDTH = SCREEN_COLUMNS - 2 * MARGIN;
constexpr int PROJECT_ROW = 20;
constexpr int PRINTER_ROW = 21;
constexpr int VALUE_COLUMN = 11;

constexpr KEY_CODE PRINTER_KEY = 'P';
constexpr KEY_CODE QUIT_KEY = 'Q';

constexpr const char* BLOCK_ADDRESS = "[0000:0500]";  // in the memory that the programs share

bool isEmpty(Database& db) {
  return std::ranges::all_of(std::array{"DSNAMES", "LDSDIAGS", "DFDSETS"}, [&](const char* set) {
    return DBCHECK(db.DML_FIND_FIRST(set), OK_OR_END) != DB_STATUS_OK;
  });
}

// Of a long path the end says most.
std::string endOf(const std::string& path, int width) {
  return lengthOf(path) <= width ? path : "..." + path.substr(path.size() - (width - 3));
}

// A run's printouts are numbered one after the other. A program that stopped may have been cut
// off in the middle of one.
std::string newsOfPrintouts(const std::vector<std::string>& before, std::vector<std::string> now,
                            bool ranToItsEnd) {
  std::erase_if(now, [&](const std::string& name) { return std::ranges::count(before, name) > 0; });
  if (now.empty()) return {};
  const std::string printed = ranToItsEnd ? "Printed " : "Printed until the stop: ";
  if (now.size() == 1) return printed + now.front();
  return printed + now.front() + (now.size() == 2 ? " and " : " to ") +
         HostPath(now.back()).filename().string();
}

std::string howItEnded(const ChildOutcome& outcome) {
  const std::string code = std::to_string(outcome.code);
  switch (outcome.end) {
    case ChildOutcome::End::NotStarted: return "could not be started";
    case ChildOutcome::End::Killed: return "was ended by signal " + code;
    default: return outcome.code == 0 ? "stopped with an error" : "failed with exit status " + code;
  }
}

std::vector<std::string> screenLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    line = shownSafely(trimmedRight(line));
    while (lengthOf(line) > TEXT_WIDTH) {
      const std::size_t blank = line.rfind(' ', TEXT_WIDTH);
      const std::size_t end = blank == std::string::npos ? TEXT_WIDTH : blank;
      lines.push_back(line.substr(0, end));
      line = std::string(trimmedLeft(std::string_view(line).substr(end)));
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

Menu::Menu(const Session& session, Starter starter)
    : services_(session),
      dos_(session.machine.dos()),
      starter_(std::move(starter)),
      project_(session.machine.settings().drives.at('C')),
      choices_(workbenchFunctions(dos_)),
      printsToFiles_(session.machine.settings().printerOn),
      hint_(isEmpty(session.database) ? Msg::MenuWelcomeToEmptyProject : Msg::MenuWelcome) {
  session.database.DML_TERMINATE();
}

void Menu::run() {
  services_.FM_START(SYSTEM_DIRECTORY);
  services_.keyboard.KB_UPPER_CASE_ON();
  for (;;) {
    draw();
    const KEY_CODE key = services_.keyboard.KB_GET_KEY(BYTE_SET::range(0, UINT8_MAX));
    if (key == Key::Esc || key == QUIT_KEY || key == Key::CtrlBreak) return;
    if (key == Key::F1) {
      services_.forms.FM_HELP_PAGE(Msg::MainMenu);
    } else if (key == PRINTER_KEY) {
      printsToFiles_ = !printsToFiles_;
    } else if (key == Key::Enter || choices_.select(key)) {
      start(choices_.current());
    } else if (choices_.move(key)) {
      hint_.reset();
    } else {
      services_.forms.FM_BELL();
    }
  }
}

void Menu::draw() {
  Forms& forms = services_.forms;
  const FORM_STATE& look = forms.state();
  forms.FM_SHOW_MESSAGE(Msg::MainMenu);
  choices_.draw(services_.screen);
  forms.FM_WRITE_TEXT(
      PROJECT_ROW, VALUE_COLUMN, look.highlight,
      endOf(shownSafely(project_.string()), SCREEN_COLUMNS - MARGIN - VALUE_COLUMN));
  forms.FM_WRITE_TEXT(PRINTER_ROW, VALUE_COLUMN, look.highlight,
                      printsToFiles_ ? "File: each report becomes a text file in printouts/"
                                     : "Screen: each report is offered on the screen");
  if (hint_) forms.FM_SHOW_MESSAGE(*hint_);
  forms.FM_WRITE_TEXT(MESSAGE_ROW, MARGIN, look.prompt, cutWithMark(news_, TEXT_WIDTH));
}

// A program that cannot have the repository stops before it begins, and its stop screen would
// have the user look for work that it never did.
void Menu::start(const Function& function) {
  hint_.reset();
  if (usesRepository(function) && Database::isInUse(repositoryFile(project_))) {
    hint_ = Msg::ProjectInUse;
    news_.clear();
    return;
  }
  const std::vector<std::string> printouts = dos_.printouts();
  const bool ranToItsEnd =
      function.program == FLOWLOAD ? runFlowLoad(function) : runProgram(function);
  news_ = shownSafely(newsOfPrintouts(printouts, dos_.printouts(), ranToItsEnd));
}

// FLOWLOAD does not drop processes in one run. It lists them in its follow-up files and leaves its
// slot set, so that other tools can delete what they keep about them; a continuation run then
// finishes the work. No tool here keeps anything, so the files go to that run as they are.
// Files that are there before a run were left by one that was stopped with its slot still set, or
// by a menu that was stopped between the two runs, so they are finished first.
bool Menu::runFlowLoad(const Function& function) {
  const std::vector<std::string> interactive = {"-", "1", BLOCK_ADDRESS};
  const std::vector<std::string> continuation = {"-", "3", BLOCK_ADDRESS};
  CALLER_PARAMETER_BLOCK block(services_.machine.memory());
  if (!block.MNU_SET_BLOCK_ADDRESS(BLOCK_ADDRESS)) return false;
  if (hasFollowUpFiles() && !runFlowLoadOnce(function, continuation, block)) return false;

  block.MNU_PUT_SLOT(FOLLOW_UP_SLOT, "");
  const bool ranToItsEnd = runFlowLoadOnce(function, interactive, block);
  if (block.MNU_GET_SLOT(FOLLOW_UP_SLOT).empty()) return ranToItsEnd;
  return runFlowLoadOnce(function, continuation, block) && ranToItsEnd;
}

// A run that ends in order and empties its slot hands nothing over, also when it was left with Esc
// while follow-up files were there: those files go, so that no later start carries out work that
// nobody handed over, such as a delete that nobody confirmed.
bool Menu::runFlowLoadOnce(const Function& function, const std::vector<std::string>& tail,
                           const CALLER_PARAMETER_BLOCK& block) {
  const bool ranToItsEnd = runProgram(function, tail);
  if (ranToItsEnd && block.MNU_GET_SLOT(FOLLOW_UP_SLOT).empty()) {
    for (const std::string_view file : {PROCESS_LIST_FILE, PENDING_WORK_FILE}) {
      dos_.DOS_DELETE_FILE(file);
    }
  }
  return ranToItsEnd;
}

bool Menu::hasFollowUpFiles() {
  const auto exists = [&](std::string_view file) {
    return dos_.findFiles(file, FileAttribute::Normal).error == DOS_OK;
  };
  return exists(PROCESS_LIST_FILE) || exists(PENDING_WORK_FILE);
}

bool Menu::runProgram(const Function& function, const std::vector<std::string>& moreArguments) {
  ChildCommand command{.program = function.program,
                       .arguments = {std::string(SYSTEM_DIRECTORY), function.argument},
                       .directory = project_,
                       .environment = {{"TALMERION_PRINTER", printsToFiles_ ? "on" : "off"}}};
  command.arguments.insert(command.arguments.end(), moreArguments.begin(), moreArguments.end());
  const ChildOutcome outcome = starter_(command);
  // An error stop leaves the exit status 0.
  if (outcome.succeeded() && outcome.standardError.empty()) return true;
  showStop(function, outcome);
  return false;
}

void Menu::showStop(const Function& function, const ChildOutcome& outcome) {
  constexpr int HEADLINE_ROW = 2;
  constexpr int LAST_TEXT_ROW = 19;
  Forms& forms = services_.forms;
  forms.FM_SHOW_MESSAGE(Msg::ProgramStopped);
  forms.FM_WRITE_TEXT(HEADLINE_ROW, MARGIN, services_.screen.DS_GET_ATTRIBUTE(Slot::Error),
                      function.label + " (" + function.program + ") " + howItEnded(outcome) + ".");
  int row = HEADLINE_ROW + 2;
  for (const std::string& line : screenLinesOf(outcome.standardError)) {
    if (row > LAST_TEXT_ROW) break;
    forms.FM_WRITE_TEXT(row++, MARGIN, forms.state().highlight, line);
  }
  forms.FM_FLUSH_KEYS();
  services_.keyboard.KB_GET_KEY({Key::Enter, Key::Esc});
}

}  // namespace talmerion::menu
