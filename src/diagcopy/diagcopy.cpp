#include "diagcopy/diagcopy.h"

#include "base/text.h"
#include "diagcopy/diagram_types.h"
#include "diagcopy/screens.h"
#include "messages/msg.h"
#include "platform/dos/file_name.h"
#include "platform/dos/machine.h"
#include "services/file_spec.h"
#include "services/words.h"

namespace talmerion::diagcopy {
namespace {

constexpr int INVALID_TYPE = 999;
constexpr int TYPE_LENGTH = 3;

constexpr char COPY = 'C';
constexpr char DELETE = 'D';
constexpr BYTE_SET CHOICES{COPY, DELETE};
constexpr BYTE_SET MENU_KEYS = FORWARD_KEYS | BYTE_SET{Key::Esc, Key::F1, Key::F2};
constexpr Field ANSWER_FIELD{4, 47};
constexpr int TYPE_COLUMN = 45;

// Its being there makes a type known; what it holds is the graphics editor's business.
std::string DIAGRAM_TYPE_FILE(const std::string& systemDirectory, const std::string& type) {
  return FS_JOIN({.directory = systemDirectory, .name = type, .extension = "VWF"});
}

// A type is the extension of its files, so it holds no wildcard that could find another's file.
bool DC_CHECK_TYPE(FileUtilities& files, const std::string& systemDirectory,
                   const std::string& type) {
  return lengthOf(type) == TYPE_LENGTH && DOS_NAME_CHARACTERS.containsAll(type) &&
         files.exists(DIAGRAM_TYPE_FILE(systemDirectory, type));
}

const ScreenPair& screensOf(std::string_view type) {
  if (type == DFD) return DFD_SCREENS;
  return isSetType(type) ? APPLICATION_SET_SCREENS : SINGLE_FILE_SCREENS;
}

// COPY or DELETE; nothing when the user leaves.
std::optional<char> askChoice(const Workspace& workspace) {
  Forms& forms = workspace.forms;
  workspace.picker.setWindowTop(LIST_BELOW_ONE_ROW);
  forms.state().keys = MENU_KEYS;
  forms.FM_SHOW_MESSAGE(Msg::CopyOrDeleteMenu);
  forms.FM_WRITE_TEXT(TYPE_ROW, TYPE_COLUMN, forms.state().highlight, workspace.type);

  char answer = ' ';
  bool entered = false;
  for (;;) {
    KEY_CODE key = forms.FM_INPUT_CHOICE(ANSWER_FIELD, MENU_KEYS, CHOICES, answer).into(answer);
    entered = entered || FORWARD_KEYS.contains(key);
    if (key == Key::F1) forms.FM_HELP_PAGE(Msg::CopyOrDeleteMenu);
    if (key == Key::F2) key = workspace.picker.browse(workspace.type).value_or(key);
    if (key == Key::Esc) return std::nullopt;
    if (CHOICES.contains(key)) answer = static_cast<char>(key);
    if (!entered) continue;
    if (CHOICES.contains(answer)) return answer;
    forms.FM_ERROR_MESSAGE(Msg::FieldMandatory);
  }
}

void DC_MENU(const Workspace& workspace) {
  const ScreenPair& screens = screensOf(workspace.type);
  while (const std::optional<char> choice = askChoice(workspace)) {
    (*choice == COPY ? screens.copy : screens.remove)(workspace);
  }
}

void run(Session& session) {
  const std::string systemDirectory = CO_WORD_OF(session.commandTail, 1);
  // A file name has no case, so a type typed in lower case finds its file; in capitals it is also
  // the type that picks the screens, and DFD sets are never taken for single files.
  const std::string type = upperCase(CO_WORD_OF(session.commandTail, 2));
  Services services(session);
  services.FM_START(systemDirectory);
  services.setUpPickLists(systemDirectory);
  Dos& dos = session.machine.dos();
  dos.endProgramTailsWithReturn();

  FileUtilities files(dos, services.forms);
  if (!DC_CHECK_TYPE(files, systemDirectory, type)) {
    FM_FATAL_ERROR(INVALID_TYPE, 0, "INVALID DIAGRAM TYPE PASSED.");
  }
  NamePicker picker(services);
  DC_MENU({type, services.forms, dos, files, picker, services.questions});
  services.forms.FM_CLOSE_MESSAGES();
}

}  // namespace

const Transaction TRANSACTION{
    .name = "diagcopy",
    .parameterName = "PROG_TAIL",
    .body = run,
    .fatalStyle = {.banner = "*****     B00  QUILL-BOX FATAL ERROR      *****",
                   .stopText = "Quill-Box error"},
};

}  // namespace talmerion::diagcopy
