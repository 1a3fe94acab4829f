#pragma once

#include "attrmove/exception_report.h"
#include "attrmove/transfer_context.h"
#include "attrmove/transfer_screen.h"
#include "platform/database/database.h"
#include "services_a/library/library.h"
#include "services_a/lists/list_pager.h"
#include "services_a/lists/lists.h"

namespace talmerion::attrmove {

// The main dialogue: a source diagram, a destination diagram, and one run of transfers between
// them.
class DiagramDialogue {
 public:
  explicit DiagramDialogue(Library& library) : library_(library) {}

  // Runs until Esc at the choice of a source; with fewer than two diagrams, only shows an error.
  void ATTR_SELECT_DIAGRAMS();

 private:
  bool hasTwoDiagrams();
  void showDiagramList(Opening opening);
  bool chooseDiagram(Prompt prompt, Side& side);
  bool ATTR_SOURCE_HAS_ITEMS();
  bool chooseDestination();
  void ATTR_TRANSFER_ALL();
  void transferToNamesakes(ExceptionReport& report);
  void transferToNamesake(ExceptionReport& report);

  Library& library_;
  Database& db_ = library_.db;
  Lists lists_{library_};
  TransferScreen screen_{library_};
  TRANSFER_CONTEXT context_;
};

}  // namespace talmerion::attrmove
