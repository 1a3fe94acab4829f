/*
 * Starts a library on the session, runs the diagram dialogue on it, and makes this available as a
 * transaction.
 */
#include "attrmove/attrmove.h"

#include "attrmove/diagram_dialogue.h"

namespace talmerion::attrmove {
namespace {

void ATTRMOVE(Session& session) {
  earlier::Library library(session);
  library.start();
  DiagramDialogue(library).ATTR_SELECT_DIAGRAMS();
}

}  // namespace

const Transaction TRANSACTION = earlier::transaction("attrmove", ATTRMOVE);

}  // namespace talmerion::attrmove
