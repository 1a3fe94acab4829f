#include "diagcopy/name_picker.h"

#include "diagcopy/diagram_types.h"
#include "diagcopy/file_utilities.h"
#include "messages/msg.h"
#include "platform/dos/machine.h"
#include "services/questions.h"

namespace talmerion::diagcopy {
namespace {

constexpr Field DRIVE_FIELD{20, 19};
constexpr BYTE_SET STOP_KEYS{Key::Enter, Key::Esc, 'C', 'D'};
constexpr BYTE_SET BROWSE_KEYS =
    STOP_KEYS | BYTE_SET{Key::Home,    Key::Up,       Key::PgUp,     Key::Left,     Key::Right,
                         Key::End,     Key::Down,     Key::PgDn,     Key::CtrlLeft, Key::CtrlRight,
                         Key::CtrlEnd, Key::CtrlPgDn, Key::CtrlHome, Key::CtrlPgUp};

Msg notReadyMessage(char drive) {
  if (drive == 'A') return Msg::DriveANotReady;
  return drive == 'B' ? Msg::DriveBNotReady : Msg::NoSuchDrive;
}

}  // namespace

// Makes a drive the current one, which is the one that is listed, for as long as it lives.
class NamePicker::DriveVisit {
 public:
  DriveVisit(NamePicker& picker, char drive) : picker_(picker), home_(picker.dos_.DOS_GET_DRIVE()) {
    picker_.DC_SELECT_DRIVE(drive);
  }
  ~DriveVisit() { picker_.DC_SELECT_DRIVE(home_); }
  DriveVisit(const DriveVisit&) = delete;
  DriveVisit& operator=(const DriveVisit&) = delete;

 private:
  NamePicker& picker_;
  char home_;
};

NamePicker::NamePicker(Services& services)
    : services_(services), forms_(services.forms), dos_(services.machine.dos()) {}

bool NamePicker::DC_DRIVE_READY(char drive) { return dos_.DOS_FREE_SPACE(drive).ok(); }

void NamePicker::DC_SELECT_DRIVE(char drive) { dos_.selectDrive(drive); }

std::optional<char> NamePicker::DC_ASK_DRIVE() {
  const PassingLegend question = services_.passingLegend(Msg::AskDrive);
  Edited<char> answer{.value = dos_.DOS_GET_DRIVE()};
  do {
    answer = forms_.FM_INPUT_CHOICE(DRIVE_FIELD, {Key::Enter, Key::Esc}, UPPER_CASE_LETTERS,
                                    answer.value);
  } while (answer.key == Key::Enter && !acceptDrive(answer.value));
  forms_.FM_CLEAR_ROW(DRIVE_FIELD.row);
  if (answer.key == Key::Esc) return std::nullopt;
  return answer.value;
}

// Says why when the drive cannot be listed.
bool NamePicker::acceptDrive(char drive) {
  const DosError error = dos_.DOS_FREE_SPACE(drive).error;
  if (error == DOS_OK) return true;
  forms_.FM_ERROR_MESSAGE(error == DRIVE_NOT_READY ? notReadyMessage(drive) : Msg::NoSuchDrive);
  return false;
}

void NamePicker::prepare(PickRequest& request, std::string_view type, std::string_view set) {
  request.GI_SET_WINDOW(window_);
  if (isSetType(type) && set.empty()) {
    request.GI_INIT_REQUEST(PICK_MODE::DiagramSets, setTypeOf(type));
  } else {
    request.GI_INIT_REQUEST(PICK_MODE::DiagramFiles, type);
  }
  if (!set.empty()) {
    const std::string name(withoutDrive(set));
    request.GI_ADD_RESTRICTION("", type == DFD ? name : withExtension(name, setTypeOf(type)));
  }
  forms_.FM_CLEAR_AREA(window_);
}

std::optional<std::string> NamePicker::DC_PICK_NAME(std::string_view type, std::string_view set) {
  PickRequest request = services_.pickLists.GI_NEW_REQUEST();
  prepare(request, type, set);
  const char setDrive = withoutDrive(set) == set ? dos_.DOS_GET_DRIVE() : set.front();
  const std::optional<char> drive = set.empty() ? DC_ASK_DRIVE() : setDrive;
  if (!drive || !acceptDrive(*drive)) return std::nullopt;

  const bool needsLetter = set.empty() && *drive != dos_.DOS_GET_DRIVE();
  const DriveVisit visit(*this, *drive);
  const PassingLegend legend = services_.passingLegend(Msg::PickDiagramLegend);
  const std::optional<std::string> name = request.choose();
  if (name && needsLetter) return std::string{*drive, ':'} + *name;
  return name;
}

std::optional<KEY_CODE> NamePicker::browse(std::string_view type) {
  PickRequest request = services_.pickLists.GI_NEW_REQUEST();
  prepare(request, type, "");
  const std::optional<char> drive = DC_ASK_DRIVE();
  if (!drive) return std::nullopt;

  const DriveVisit visit(*this, *drive);
  const PassingLegend legend = services_.passingLegend(Msg::BrowseDiagramsLegend);
  const Position cursor = services_.screen.DS_GET_CURSOR();
  KEY_CODE key = Key::F2;
  while (!STOP_KEYS.contains(key)) {
    if (!DC_DRIVE_READY(*drive)) return std::nullopt;
    request.GI_PICK_WITH_KEY(key);
    while (!DC_DRIVE_READY(*drive)) {
      forms_.FM_ERROR_MESSAGE(Msg::DriveLost);
      services_.screen.DS_SET_CURSOR(cursor);
    }
    const UpperCaseInput capitals(forms_);
    key = services_.keyboard.KB_GET_KEY(BROWSE_KEYS);
  }
  return key;
}

}  // namespace talmerion::diagcopy
