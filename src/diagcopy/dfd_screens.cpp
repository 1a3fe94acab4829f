#include "diagcopy/dfd_sets.h"
#include "diagcopy/process_numbers.h"
#include "diagcopy/screens.h"
#include "messages/msg.h"

namespace talmerion::diagcopy {
namespace {

// Both screens start with a set that exists and, unless all of it is meant, one of its processes.
class DfdScreen : public ActionScreen {
 protected:
  enum { SET = 1, PROCESS };

  using ActionScreen::ActionScreen;

  bool wholeSet() const { return text(PROCESS).empty(); }
  bool setExists(int field) { return sets.FD_SET_EXISTS(text(field)) == DOS_OK; }

  Refusal validateSource(int field) {
    if (field == SET) return unless(setExists(SET), Msg::NoSuchDfdSet);
    if (wholeSet()) return std::nullopt;
    if (FD_CHECK_NUMBER(text(PROCESS)) != 0) return Msg::NotAProcessNumber;
    return unless(sets.FD_PROCESS_EXISTS(text(SET), text(PROCESS)) == DOS_OK, Msg::NoSuchPicture);
  }

  DfdSets sets{dos, forms, files};
};

class CopyScreen : public DfdScreen {
 public:
  explicit CopyScreen(const Workspace& workspace)
      : DfdScreen(workspace,
                  {Msg::CopyDfdScreen,
                   LIST_BELOW_TWO_ROWS,
                   FM_BUILD_FIELD_TABLE("04,04,06,06", "21,57,21,57", "10,16,10,16", "01,00,01,00"),
                   {Holds::Name, Holds::ProcessOfSet, Holds::Name, Holds::ProcessOfSet}}) {}

 private:
  enum { TO_SET = PROCESS + 1, TO_PROCESS };

  Refusal validate(int field) override {
    if (field == TO_PROCESS) return validateToProcess(text(TO_PROCESS));
    if (field != TO_SET) return validateSource(field);
    return unless(setExists(TO_SET) || files.FX_TEST_WRITE(text(TO_SET)) == DOS_OK,
                  Msg::SetNameUnusable);
  }

  Refusal validateToProcess(const std::string& number) {
    if (wholeSet()) return unless(number.empty(), Msg::WholeSetTakesNoProcess);
    if (!setExists(TO_SET)) return unless(FD_IS_TOP(number), Msg::NewSetNeedsTopPicture);
    if (number.empty()) return Msg::FieldMandatory;
    if (FD_CHECK_NUMBER(number) != 0) return Msg::NotAProcessNumber;
    return unless(!dos.isSameFile(FD_PICTURE_PATH(text(SET), text(PROCESS)),
                                  FD_PICTURE_PATH(text(TO_SET), number)),
                  Msg::CopyOntoItself);
  }

  Sequel act() override { return wholeSet() ? copySet() : copyProcess(); }

  Sequel copySet() {
    if (setExists(TO_SET) && !questions.ask("Overwrite existing DFD set? (Y/N)")) {
      return {TO_SET};
    }
    const DosError result = sets.FD_COPY_SET(text(SET), text(TO_SET));
    if (result == TOP_PICTURE_NAME_TAKEN) {
      forms.FM_ERROR_MESSAGE(Msg::OwnDiagramNameTaken);
    } else {
      reportCopy(result);
    }
    return {.current = SET, .emptied = {TO_SET}};
  }

  Sequel copyProcess() {
    if (sets.FD_PROCESS_EXISTS(text(TO_SET), text(TO_PROCESS)) == DOS_OK &&
        !questions.ask("Overwrite existing process? (Y/N)")) {
      return {TO_PROCESS};
    }
    reportCopy(sets.FD_COPY_PROCESS(text(SET), text(PROCESS), text(TO_SET), text(TO_PROCESS)));
    return {.current = TO_PROCESS, .emptied = {TO_PROCESS}};
  }
};

class DeleteScreen : public DfdScreen {
 public:
  explicit DeleteScreen(const Workspace& workspace)
      : DfdScreen(workspace, {Msg::DeleteDfdScreen,
                              LIST_BELOW_ONE_ROW,
                              FM_BUILD_FIELD_TABLE("04,04", "18,55", "10,16", "01,00"),
                              {Holds::Name, Holds::ProcessOfSet}}) {}

 private:
  Refusal validate(int field) override {
    if (field == PROCESS && FD_IS_TOP(text(PROCESS))) return Msg::TopPictureStaysWithSet;
    return validateSource(field);
  }

  Sequel act() override {
    const int doomed = wholeSet() ? SET : PROCESS;
    if (!questions.confirmDelete(text(doomed))) return {doomed};
    reportDelete(wholeSet() ? sets.FD_DELETE_SET(text(SET), true)
                            : sets.FD_DELETE_PROCESS(text(SET), text(PROCESS)));
    return {.current = doomed, .emptied = {doomed}};
  }
};

}  // namespace

const ScreenPair DFD_SCREENS{runScreen<CopyScreen>, runScreen<DeleteScreen>};

}  // namespace talmerion::diagcopy
