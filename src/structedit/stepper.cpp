/*
 * Steps a form between neighbouring objects, keeping its place in the kind's currency slot, so
 * that a step which finds nothing has somewhere to return to.
 */
#include "structedit/stepper.h"

#include "messages/msg.h"
#include "services/repository_access.h"

namespace talmerion::structedit {

void Stepper::offerNeighbours() {
  neighbours_ = probeNeighbours(db_, kind_.nameSet, kind_.slot, {180, 182, 185}, {190, 182, 195});
  if (neighbours_.previous) {
    forms_.FM_SHOW_MESSAGE(neighbours_.next ? Msg::PreviousAndNextKeys : Msg::PreviousKey);
  } else if (neighbours_.next) {
    forms_.FM_SHOW_MESSAGE(Msg::NextKey);
  }
}

void Stepper::step(KEY_CODE key) {
  const bool back = key == Key::F3;
  if (!found(findNeighbour(db_, kind_.nameSet, key), back ? 130 : 139)) {
    // A failed search goes back to the saved member; current_ and the slot stay as they were.
    DBCHECKX(db_.DML_MEMBER_FROM_SLOT(kind_.nameSet, kind_.slot), OK, 140);
    return;
  }
  // The slot follows, or a later failed step would return too far back.
  DBCHECKX(db_.DML_SAVE_MEMBER(kind_.nameSet, kind_.slot), OK, back ? 150 : 152);
  const CALL_SITE_NUMBER readSite = back ? 151 : 153;
  current_ = {DBCHECKX(db_.DML_GET_ITEM(kind_.nameItem), OK, readSite),
              DBCHECKX(db_.DML_GET_ITEM(kind_.referenceItem), OK, readSite)};
}

}  // namespace talmerion::structedit
