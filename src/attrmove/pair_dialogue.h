#pragma once

#include <optional>
#include <string_view>

#include "attrmove/entity_transfer.h"
#include "attrmove/exception_report.h"
#include "attrmove/transfer_context.h"
#include "attrmove/transfer_screen.h"
#include "platform/database/database.h"
#include "services_a/library/library.h"
#include "services_a/lists/lists.h"

namespace talmerion::attrmove {

// Transfers entities one at a time, each to any entity of the destination that the user chooses.
class PairDialogue {
 public:
  PairDialogue(Library& library, Lists& lists, TRANSFER_CONTEXT& context, ExceptionReport& report)
      : library_(library), lists_(lists), context_(context), report_(report) {}

  // Runs until Esc at the choice of a source entity. Leaves an entity list on the screen.
  void ATTR_TRANSFER_INTERACTIVE();

 private:
  void offerSources();
  bool chooseSource();
  bool chooseDestination();
  bool chooseEntity(Prompt prompt, Side& side);
  bool ATTR_FIND_ENTITY(std::string_view nameOrReference, Side& side);
  void ATTR_SHOW_ENTITY_LIST();
  void highlightDiagram(std::optional<Row> listed);

  Library& library_;
  Lists& lists_;
  TRANSFER_CONTEXT& context_;
  ExceptionReport& report_;
  Database& db_ = library_.db;
  TransferScreen screen_{library_};
};

}  // namespace talmerion::attrmove
