#include "ldspds/units.h"

#include "ldspds/name_text.h"
#include "schema/inventory.h"

namespace talmerion::ldspds {
namespace {

constexpr CALL_SITE_NUMBER WALK_SITE = 290;
constexpr CALL_SITE_NUMBER RENUMBER_SITE = 294;

}  // namespace

std::string Link::shown() const { return SS_COMPOSE_ROLE(name, record.EDROLE); }

bool Units::SG_FIRST_UNIT(CURRENCY_SLOT entity, CURRENCY_SLOT unit) {
  return keepIf(found(db_.DML_FIND_FIRST_OF_SLOT("EDIORDER", entity), WALK_SITE), unit);
}

bool Units::SG_NEXT_UNIT(CURRENCY_SLOT unit) {
  makeCurrent(unit);
  const char group = currentGroup();
  bool onLink = stepToNextLink();
  while (onLink && group != NO_GROUP && currentGroup() == group) onLink = stepToNextLink();
  return keepIf(onLink, unit);
}

bool Units::SG_COPY_SLOT(CURRENCY_SLOT unit, CURRENCY_SLOT link) {
  const bool filled = found(db_.DML_TEST_SLOT(unit), WALK_SITE);
  if (filled) makeCurrent(unit);
  return keepIf(filled, link);
}

bool Units::SG_NEXT_IN_UNIT(CURRENCY_SLOT link) {
  makeCurrent(link);
  const char group = currentGroup();
  return keepIf(group != NO_GROUP && stepToNextLink() && currentGroup() == group, link);
}

void Units::makeCurrent(CURRENCY_SLOT link) {
  DBCHECKX(db_.DML_MEMBER_FROM_SLOT("EDIORDER", link), OK, WALK_SITE);
}

Link Units::SG_READ_LINK() {
  const EDIXR link = DBCHECKX(db_.DML_GET_MEMBER<EDIXR>("EDIORDER"), OK, 280);
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("EDISYN,EDIORDER"), OK, 281);
  return {link, DBCHECKX(db_.DML_GET_OWNER<DSYNONYM>("EDISYN"), OK, 282).DSNAME};
}

int Units::elementNumber(CALL_SITE_NUMBER site) {
  return DBCHECKX(db_.DML_GET_MEMBER_ITEM<int>("EDWORK1,EDIORDER"), OK, site);
}

void Units::setElementNumber(int number, CALL_SITE_NUMBER site) {
  DBCHECKX(db_.DML_PUT_MEMBER_ITEM("EDWORK1,EDIORDER", number), OK, site);
}

void Units::SG_FOR_EACH_UNIT(UnitSlots slots, int (*action)(int)) {
  forEachUnit(slots,
              [&] { setElementNumber(action(elementNumber(RENUMBER_SITE)), RENUMBER_SITE); });
}

char Units::currentGroup() {
  return DBCHECKX(db_.DML_GET_MEMBER_ITEM<char>("EDCOMP,EDIORDER"), OK, WALK_SITE);
}

bool Units::stepToNextLink() { return found(db_.DML_FIND_NEXT("EDIORDER"), WALK_SITE); }

bool Units::keepIf(bool onLink, CURRENCY_SLOT slot) {
  DBCHECKX(onLink ? db_.DML_SAVE_MEMBER("EDIORDER", slot) : db_.DML_CLEAR_SLOT(slot), OK,
           WALK_SITE);
  return onLink;
}

}  // namespace talmerion::ldspds
