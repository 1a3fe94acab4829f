/*
 * Lets the user pick a source entity and then a destination entity, transfers the pair, and starts
 * again with the source list. Before each list is shown its diagram is made the owner of ENTITIES,
 * which decides both what is listed and which entities are accepted. Choices go into the shared
 * context, from which the transfer and the report read them.
 */
#include "attrmove/pair_dialogue.h"

namespace talmerion::attrmove {

void PairDialogue::ATTR_TRANSFER_INTERACTIVE() {
  offerSources();
  while (chooseSource()) {
    if (chooseDestination()) {
      EntityTransfer(library_, context_, report_).ATTR_TRANSFER_ENTITY();
      // While the report has the screen, headings are not written, so it must give the screen back
      // before the source list is drawn.
      report_.pause();
    }
    // Needed after Esc at the destination as well, because by then ENTITIES belongs to the
    // destination diagram.
    offerSources();
  }
}

void PairDialogue::offerSources() {
  enterSide(db_, context_.source);
  highlightDiagram(Row::Source);
  ATTR_SHOW_ENTITY_LIST();
  screen_.show(ScreenMsg::ClearSourceEntity);
  screen_.show(ScreenMsg::ClearDestinationEntity);
}

bool PairDialogue::chooseSource() {
  while (chooseEntity(Prompt::SourceEntity, context_.source)) {
    // Looks at the current member of ENTITIES, which the choice has just left on this entity.
    if (currentEntityHasItems(db_)) {
      screen_.showEntity(Row::Source, context_.source.entity, Slot::Report);
      return true;
    }
    library_.errors.ER_SHOW_ERROR(Error::EntityWithoutItems);
  }
  return false;
}

bool PairDialogue::chooseDestination() {
  enterSide(db_, context_.destination);
  highlightDiagram(Row::Destination);
  ATTR_SHOW_ENTITY_LIST();
  if (!chooseEntity(Prompt::DestinationEntity, context_.destination)) return false;
  highlightDiagram(std::nullopt);
  screen_.showEntity(Row::Destination, context_.destination.entity, Slot::Report);
  return true;
}

// False for Esc.
bool PairDialogue::chooseEntity(Prompt prompt, Side& side) {
  while (true) {
    const auto [key, name] = lists_.selector.GR_SELECT_FROM_LIST(prompt);
    screen_.show(ScreenMsg::WorkDone);
    if (key == Key::Esc) return false;
    if (ATTR_FIND_ENTITY(name, side)) return true;
  }
}

// Takes the entity into the side, or shows why not. Either way the side's diagram owns ENTITIES.
bool PairDialogue::ATTR_FIND_ENTITY(std::string_view nameOrReference, Side& side) {
  // The first check finds the entity, and the second asks whether that one is on the side's
  // diagram.
  if (!lists_.checks.exists(OBJECT_KIND::Entity, nameOrReference) ||
      !lists_.checks.isOnDiagram("ENTITIES", side.diagram)) {
    return false;
  }
  // The user may have given a reference, so the name is taken from the record and not from the
  // input.
  takeCurrentEntity(db_, side);
  return true;
}

// The entities of the owner of ENTITIES.
void PairDialogue::ATTR_SHOW_ENTITY_LIST() {
  screen_.show(ScreenMsg::TransferEntityList);
  screen_.show(ScreenMsg::ClearList);
  screen_.show(ScreenMsg::Working);
  library_.screen.DS_CLEAR_WINDOW(LIST_AREA, library_.attribute(Slot::LegendBlank));
  lists_.showByName(OBJECT_SCREEN, {OBJECT_KIND::Entity});
}

void PairDialogue::highlightDiagram(std::optional<Row> listed) {
  // An empty value equals no row, so both diagrams are then shown without highlight.
  const auto slotOf = [&](Row row) { return row == listed ? Slot::LegendKey : Slot::Report; };
  screen_.showDiagram(Row::Source, context_.source.diagram, slotOf(Row::Source));
  screen_.showDiagram(Row::Destination, context_.destination.diagram, slotOf(Row::Destination));
}

}  // namespace talmerion::attrmove
