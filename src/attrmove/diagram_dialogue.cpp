/*
 * Leads the user from a source diagram to a destination diagram and then transfers entities,
 * either all to their namesakes or pair by pair. The chosen names and references travel in the
 * shared context, while the database's current positions, above all the owner of ENTITIES, tell
 * the helpers what to look at. Methods that move to the other diagram must therefore be followed
 * by a return to the source before its entities are walked further.
 */
#include "attrmove/diagram_dialogue.h"

#include "attrmove/entity_transfer.h"
#include "attrmove/pair_dialogue.h"

namespace talmerion::attrmove {

void DiagramDialogue::ATTR_SELECT_DIAGRAMS() {
  screen_.show(ScreenMsg::TransferTitle);
  if (!hasTwoDiagrams()) return;
  showDiagramList(Opening::New);

  while (chooseDiagram(Prompt::SourceDiagram, context_.source)) {
    // The order counts: the first check finds the diagram, and the later ones look at its entities
    // through the current position.
    if (lists_.checks.exists(OBJECT_KIND::Diagram, context_.source.diagram) &&
        lists_.checks.diagramHasEntities() && ATTR_SOURCE_HAS_ITEMS()) {
      screen_.showDiagram(Row::Source, context_.source.diagram, Slot::Banner);
      if (chooseDestination()) ATTR_TRANSFER_ALL();
    }
    for (const ScreenMsg clearing :
         {ScreenMsg::ClearSourceDiagram, ScreenMsg::ClearDestinationDiagram,
          ScreenMsg::ClearSourceEntity, ScreenMsg::ClearDestinationEntity,
          ScreenMsg::ClearStatusRow}) {
      screen_.show(clearing);
    }
  }
}

bool DiagramDialogue::hasTwoDiagrams() {
  // Source and destination must differ, so a single diagram is not enough. Two finds settle this
  // without a count.
  const bool hasOne = found(db_.DML_FIND_FIRST("LDSDIAGS"));
  if (hasOne && found(db_.DML_FIND_NEXT("LDSDIAGS"))) return true;
  library_.errors.ER_SHOW_ERROR(hasOne ? Error::OnlyOneDiagram : Error::NoDiagrams);
  return false;
}

void DiagramDialogue::showDiagramList(Opening opening) {
  for (const ScreenMsg part : {ScreenMsg::TransferTitle, ScreenMsg::DiagramList,
                               ScreenMsg::ClearList, ScreenMsg::TransferLabels}) {
    screen_.show(part);
  }
  // A new list is built by name. Restoring only reopens and redraws the diagram list, which the
  // pair dialogue has covered with entities.
  if (opening == Opening::New) return lists_.showByName(DIAGRAM_SCREEN, {OBJECT_KIND::Diagram});
  lists_.pager.SC_OPEN_SCREEN(DIAGRAM_SCREEN, {}, Opening::Restore);
  lists_.view.SC_REDRAW_LIST();
}

// False for Esc.
bool DiagramDialogue::chooseDiagram(Prompt prompt, Side& side) {
  const auto [key, name] = lists_.selector.GR_SELECT_FROM_LIST(prompt);
  screen_.show(ScreenMsg::WorkDone);
  // The name is stored even for Esc, so the side is meaningful only after a result of true.
  side.diagram = name;
  return key == Key::Enter;
}

bool DiagramDialogue::ATTR_SOURCE_HAS_ITEMS() {
  // One entity with items is enough. Entities without any are dealt with singly later.
  for (bool more = found(db_.DML_FIND_FIRST("ENTITIES")); more;
       more = found(db_.DML_FIND_NEXT("ENTITIES"))) {
    if (currentEntityHasItems(db_)) return true;
  }
  library_.errors.ER_SHOW_ERROR(Error::DiagramWithoutItems);
  return false;
}

// False for Esc.
bool DiagramDialogue::chooseDestination() {
  Side& destination = context_.destination;
  while (chooseDiagram(Prompt::DestinationDiagram, destination)) {
    if (destination.diagram == context_.source.diagram) {
      library_.errors.ER_SHOW_ERROR(Error::SameDiagram);
    } else if (lists_.checks.exists(OBJECT_KIND::Diagram, destination.diagram)) {
      screen_.showDiagram(Row::Destination, destination.diagram, Slot::Banner);
      if (lists_.checks.diagramHasEntities()) return true;
      screen_.show(ScreenMsg::ClearDestinationDiagram);
    }
  }
  return false;
}

void DiagramDialogue::ATTR_TRANSFER_ALL() {
  library_.messages.MS_SHOW_MESSAGE(Legend::TransferMode);
  // Only N chooses the transfer to namesakes; both other keys lead to the pair dialogue.
  const bool allAtOnce = library_.ask(Prompt::OneByOne, {Key::Esc, 'N', 'Y'}) == 'N';

  ExceptionReport report(library_, context_);
  if (allAtOnce) {
    transferToNamesakes(report);
    report.ATTR_CLOSE_REPORT();
  } else {
    PairDialogue(library_, lists_, context_, report).ATTR_TRANSFER_INTERACTIVE();
    report.ATTR_CLOSE_REPORT();
    showDiagramList(Opening::Restore);
  }
}

void DiagramDialogue::transferToNamesakes(ExceptionReport& report) {
  screen_.show(ScreenMsg::Working);
  enterSide(db_, context_.source);
  do {
    takeCurrentEntity(db_, context_.source);
    screen_.show(ScreenMsg::ClearSourceEntity);
    screen_.showEntity(Row::Source, context_.source.entity, Slot::Banner);
    transferToNamesake(report);
    // The transfer may have left ENTITIES on the destination diagram. Finding the source entity by
    // its reference and aligning ENTITIES with it lets the next find go on from there.
    enterEntity(db_, context_.source);
    alignMember(db_, "ENTITIES", "ENTREFS");
  } while (found(db_.DML_FIND_NEXT("ENTITIES")));
}

void DiagramDialogue::transferToNamesake(ExceptionReport& report) {
  Side& destination = context_.destination;
  // Set before any check, because an exception about both entities prints this name too.
  destination.entity = context_.source.entity;
  if (!currentEntityHasItems(db_)) {
    return report.ATTR_REPORT_EXCEPTION(TRANSFER_EXCEPTION::SourceWithoutItems);
  }
  enterSide(db_, destination);
  if (!found(db_.DML_FIND_BY_KEY("ENTITIES", destination.entity))) {
    return report.ATTR_REPORT_EXCEPTION(TRANSFER_EXCEPTION::NoNamesake);
  }
  // Besides the name this takes the reference, by which the transfer finds the entity again.
  takeCurrentEntity(db_, destination);
  EntityTransfer(library_, context_, report).ATTR_TRANSFER_ENTITY();
}

}  // namespace talmerion::attrmove
