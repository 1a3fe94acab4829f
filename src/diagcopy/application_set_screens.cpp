#include "diagcopy/application_sets.h"
#include "diagcopy/diagram_types.h"
#include "diagcopy/screens.h"
#include "messages/msg.h"
#include "services/file_spec.h"

namespace talmerion::diagcopy {
namespace {

// Both screens start with a set that exists and, unless all of it is meant, one of its diagrams.
// TDS diagrams are guests in IDS sets: they are taken one at a time, and make no set.
class SetScreen : public ActionScreen {
 protected:
  enum { SET = 1, NAME };

  using ActionScreen::ActionScreen;

  // What a set's field and the one after it name.
  DiagramInSet diagramAt(int setField) const { return {text(setField), text(setField + 1)}; }

  Refusal validateSource(int field) {
    if (field == SET) return validateSet(text(SET));
    if (text(NAME).empty()) return unless(type != TDS, Msg::FieldMandatory);
    return unless(files.exists(sets.pathOf(type, diagramAt(SET))), Msg::NoSuchDiagramInSet);
  }

  ApplicationSets sets{setTypeOf(type), dos, forms, files, questions};
  AadSets aadSets{dos, forms, files, questions};

 private:
  Refusal validateSet(const std::string& set) {
    if (!sets.DC_SET_DIR_EXISTS(set)) return type == AAD ? Msg::NoSuchAadSet : Msg::NoSuchIdsSet;
    if (type == IDS || files.exists(sets.pathOf(type, {set, ""}))) return std::nullopt;
    return type == AAD ? Msg::NoAadDiagramsInSet : Msg::NoTdsDiagramsInSet;
  }
};

class CopyScreen : public SetScreen {
 public:
  explicit CopyScreen(const Workspace& workspace)
      : SetScreen(workspace,
                  {Msg::CopyInSetScreen,
                   LIST_BELOW_TWO_ROWS,
                   FM_BUILD_FIELD_TABLE("04,04,06,06", "21,57,21,57", "10,08,10,08", "01,00,01,00"),
                   {Holds::Name, Holds::DiagramOfSet, Holds::Name, Holds::DiagramOfSet}}) {}

 private:
  enum { TO_SET = NAME + 1, TO_NAME };

  Refusal validate(int field) override {
    if (field == TO_NAME) return validateToName(diagramAt(SET), diagramAt(TO_SET));
    if (field != TO_SET) return validateSource(field);
    if (sets.DC_SET_DIR_EXISTS(text(TO_SET))) return std::nullopt;
    if (type == TDS) return Msg::NoSuchIdsSet;
    // A new set's directory cannot be made on a drive that does not answer, nor where anything
    // that is not a set has its name.
    const ParsedSpec spec = FS_PARSE(text(TO_SET));
    return unless(spec.valid() && dos.DOS_FREE_SPACE(spec.parts.drive).ok() &&
                      !dos.isNameTaken(sets.directoryOf(text(TO_SET))),
                  Msg::SetNameUnusable);
  }

  Refusal validateToName(const DiagramInSet& from, const DiagramInSet& to) {
    if (to.name == from.name &&
        dos.isSameFile(sets.directoryOf(from.set), sets.directoryOf(to.set))) {
      return Msg::CopyOntoItself;
    }
    if (to.name.empty() != from.name.empty()) return Msg::FieldMandatory;
    if (to.name.empty() || sets.DC_SET_DIR_EXISTS(to.set)) return std::nullopt;
    return unless(to.name == withoutDrive(to.set), Msg::NewSetNeedsOwnDiagram);
  }

  Sequel act() override {
    const DiagramInSet from = diagramAt(SET);
    const DiagramInSet to = diagramAt(TO_SET);
    if (type == AAD) {
      aadSets.AS_COPY(from, to);
    } else {
      const bool withTds = type == IDS && from.name.empty() && files.exists(sets.pathOf(TDS, from));
      if (sets.IS_COPY(type, from, to) && withTds) sets.IS_COPY(TDS, from, to);
    }
    return {.current = SET, .emptied = {SET, NAME, TO_SET, TO_NAME}};
  }
};

class DeleteScreen : public SetScreen {
 public:
  explicit DeleteScreen(const Workspace& workspace)
      : SetScreen(workspace, {Msg::DeleteInSetScreen,
                              LIST_BELOW_ONE_ROW,
                              FM_BUILD_FIELD_TABLE("04,04", "23,55", "10,08", "01,00"),
                              {Holds::Name, Holds::DiagramOfSet}}) {}

 private:
  Refusal validate(int field) override { return validateSource(field); }

  Sequel act() override {
    if (type != TDS && text(NAME) == withoutDrive(text(SET))) {
      forms.FM_ERROR_MESSAGE(Msg::OwnDiagramStaysWithSet);
    } else if (type == AAD) {
      aadSets.AS_DELETE(diagramAt(SET));
    } else {
      sets.IS_DELETE(type, diagramAt(SET));
    }
    return {.current = SET, .emptied = {SET, NAME}};
  }
};

}  // namespace

const ScreenPair APPLICATION_SET_SCREENS{runScreen<CopyScreen>, runScreen<DeleteScreen>};

}  // namespace talmerion::diagcopy
