#include "structedit/stepper.h"

#include "messages/msg.h"
#include "structedit/form_keys.h"

namespace talmerion::structedit {

struct Stepper::Direction {
  DbStatus (Database::*find)(Database::Name);
  DbStatus (Database::*findBack)(Database::Name);
  CALL_SITE_NUMBER probeSite;
  CALL_SITE_NUMBER probeEndSite;
  CALL_SITE_NUMBER stepSite;
  CALL_SITE_NUMBER saveSite;
  CALL_SITE_NUMBER readSite;
};

const Stepper::Direction Stepper::BACK{
    &Database::DML_FIND_PRIOR, &Database::DML_FIND_NEXT, 180, 185, 130, 150, 151};
const Stepper::Direction Stepper::ON{
    &Database::DML_FIND_NEXT, &Database::DML_FIND_PRIOR, 190, 195, 139, 152, 153};

void Stepper::offerNeighbours() {
  hasPrevious_ = hasNeighbour(BACK);
  hasNext_ = hasNeighbour(ON);
  if (hasPrevious_) {
    forms_.FM_SHOW_MESSAGE(hasNext_ ? Msg::PreviousAndNextKeys : Msg::PreviousKey);
  } else if (hasNext_) {
    forms_.FM_SHOW_MESSAGE(Msg::NextKey);
  }
}

bool Stepper::canStep(KEY_CODE key) const {
  return (key == Key::F3 && hasPrevious_) || (key == Key::F4 && hasNext_);
}

void Stepper::step(KEY_CODE key) {
  if (!STEPPING_KEYS.contains(key)) return;
  const Direction& direction = key == Key::F3 ? BACK : ON;
  if (!found((db_.*direction.find)(kind_.nameSet), direction.stepSite)) {
    DBCHECKX(db_.DML_MEMBER_FROM_SLOT(kind_.nameSet, kind_.slot), OK, 140);
    return;
  }
  DBCHECKX(db_.DML_SAVE_MEMBER(kind_.nameSet, kind_.slot), OK, direction.saveSite);
  current_ = {DBCHECKX(db_.DML_GET_ITEM(kind_.nameItem), OK, direction.readSite),
              DBCHECKX(db_.DML_GET_ITEM(kind_.referenceItem), OK, direction.readSite)};
}

// Looks one step away, and comes back.
bool Stepper::hasNeighbour(const Direction& direction) {
  if (found((db_.*direction.find)(kind_.nameSet), direction.probeSite)) {
    DBCHECKX((db_.*direction.findBack)(kind_.nameSet), OK, 182);
    return true;
  }
  DBCHECKX(db_.DML_MEMBER_FROM_SLOT(kind_.nameSet, kind_.slot), OK, direction.probeEndSite);
  return false;
}

}  // namespace talmerion::structedit
