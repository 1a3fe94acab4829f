/*
 * Copies or deletes one diagram file at a time through two form screens built on ActionScreen.
 * Both take the diagram in field 1 and refuse one whose file does not exist; the copy screen adds
 * a destination. In each screen validate judges a field, and act does the work and returns which
 * field comes next and which are emptied.
 */
#include "diagcopy/screens.h"
#include "messages/msg.h"

namespace talmerion::diagcopy {
namespace {

// Both screens start with a diagram that exists.
class FileScreen : public ActionScreen {
 protected:
  enum { DIAGRAM = 1 };

  using ActionScreen::ActionScreen;

  std::string path(int field) const { return withExtension(text(field), type); }
  Refusal validateSource() { return unless(files.exists(path(DIAGRAM)), Msg::NoSuchDiagramFile); }
};

class CopyScreen : public FileScreen {
 public:
  explicit CopyScreen(const Workspace& workspace)
      : FileScreen(workspace, {Msg::CopyFileScreen,
                               LIST_BELOW_TWO_ROWS,
                               FM_BUILD_FIELD_TABLE("04,06", "33,33", "10,10", "01,01"),
                               {Holds::Name, Holds::Name}}) {}

 private:
  enum { TO_DIAGRAM = DIAGRAM + 1 };

  Refusal validate(int field) override {
    if (field != TO_DIAGRAM) return validateSource();
    const std::string destination = path(TO_DIAGRAM);
    // Has to come before the next test, which would let the source through as a destination
    // because it exists.
    if (dos.isSameFile(path(DIAGRAM), destination)) return Msg::CopyOntoItself;
    // An existing destination passes without a write test here; act asks before overwriting it.
    return unless(files.exists(destination) || files.FX_TEST_WRITE(destination) == DOS_OK,
                  Msg::DiagramNameUnusable);
  }

  Sequel act() override {
    if (files.exists(path(TO_DIAGRAM)) && !questions.ask("Overwrite existing diagram? (Y/N)")) {
      return {TO_DIAGRAM};
    }
    reportCopy(files.FX_COPY_FILE(path(DIAGRAM), path(TO_DIAGRAM)));
    // Only the destination is emptied, so the same diagram can be copied again under another name.
    return {.current = TO_DIAGRAM, .emptied = {TO_DIAGRAM}};
  }
};

class DeleteScreen : public FileScreen {
 public:
  explicit DeleteScreen(const Workspace& workspace)
      : FileScreen(workspace, {Msg::DeleteFileScreen,
                               LIST_BELOW_ONE_ROW,
                               FM_BUILD_FIELD_TABLE("04", "34", "10", "01"),
                               {Holds::Name}}) {}

 private:
  Refusal validate(int) override { return validateSource(); }

  Sequel act() override {
    if (!questions.confirmDelete(text(DIAGRAM))) return {DIAGRAM};
    reportDelete(files.FX_DELETE_FILE(path(DIAGRAM)));
    return {.current = DIAGRAM, .emptied = {DIAGRAM}};
  }
};

}  // namespace

const ScreenPair SINGLE_FILE_SCREENS{runScreen<CopyScreen>, runScreen<DeleteScreen>};

}  // namespace talmerion::diagcopy
