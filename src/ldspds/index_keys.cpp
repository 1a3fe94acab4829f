/*
 * Makes the key of an index set from the units of its operational master. Each master unit is
 * matched with an equal unit of the detail entity, first by name and role, then by data item, and
 * the matched unit's element serves as key; for the rest, new elements are added to the record.
 * The matches are kept in the links' element numbers: 0 in a master unit means unmatched, and a
 * negative number in a detail unit means taken. A last walk over the master then creates the key
 * usages in the master's order.
 */
#include "ldspds/index_keys.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "ldspds/name_text.h"
#include "schema/pds.h"
#include "services/transaction.h"

namespace talmerion::ldspds {
namespace {

// Free to carry this meaning, as element numbers start at 1.
constexpr int UNMATCHED = 0;
constexpr CALL_SITE_NUMBER MATCH_SITE = 296;

}  // namespace

void IndexKeys::makeKeys() {
  // The element numbers travel in a 16-bit work item, where a larger one would stand for another
  // element.
  if (elements_.highestUnitNumber() > std::numeric_limits<std::int16_t>::max()) {
    const std::string detail = DBCHECKX(db_.DML_GET_OWNER_ITEM("ENNAME,RELTO"), OK, 306);
    FM_FATAL_ERROR(NUMBERS_USED_UP, 0, "Entity " + detail + " has too many items to index");
  }
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDSK,PDRTO"), OK_OR_END, 291);
  DBCHECKX(db_.DML_SAVE_OWNER("RELFROM", MASTER.entity), OK, 292);
  DBCHECKX(db_.DML_SAVE_OWNER("RELTO", DETAIL.entity), OK, 293);
  // An earlier index on the same entity may have left numbers negative; -4 becomes 4 and the unit
  // can be matched again.
  units_.SG_FOR_EACH_UNIT(DETAIL, [](int number) { return std::abs(number); });
  units_.SG_FOR_EACH_UNIT(MASTER, [](int) { return UNMATCHED; });
  if (!units_.SG_FIRST_UNIT(MASTER.entity, MASTER.unit)) return SG_MASTER_WITHOUT_ITEMS();

  // The pass by name covers the whole master first, so that a match by data item cannot take a
  // unit that another master unit fits by name. The second pass is skipped when nothing is left
  // over, and the report is made when both leave something.
  if (matchUnits(&IndexKeys::nameAndRole) > 0 && matchUnits(&IndexKeys::dataItem) > 0) {
    report(Exception::IndexKeysAdded);
  }
  units_.forEachUnit(MASTER, [&] {
    if (const int number = units_.elementNumber(295); number == UNMATCHED) {
      SG_ADD_KEY_ELEMENTS();
    } else {
      findElement(number);
      takeElementAsKey(175);
    }
    createKeyUsage();
  });
}

std::string IndexKeys::nameAndRole() { return units_.SG_READ_LINK().shown(); }

// Gives the item's reference instead of its name, so two names of one item count as equal. The
// role plays no part here.
std::string IndexKeys::dataItem() {
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("EDISYN,EDIORDER"), OK, 281);
  DBCHECKX(db_.DML_MEMBER_FROM_OWNER("DSLINKS,EDISYN"), OK, 283);
  return DBCHECKX(db_.DML_GET_OWNER_ITEM("DIREF,DSLINKS"), OK, 284);
}

int IndexKeys::matchUnits(Identity identity) {
  int unmatched = 0;
  units_.forEachUnit(MASTER, [&] {
    if (units_.elementNumber(MATCH_SITE) == UNMATCHED && !SG_MATCH_UNIT(identity)) ++unmatched;
  });
  return unmatched;
}

bool IndexKeys::SG_MATCH_UNIT(Identity identity) {
  // A number above 0 means that no other master unit has taken this one.
  const bool matched = units_.findUnit(
      DETAIL, [&] { return units_.elementNumber(MATCH_SITE) > 0 && unitsAreEqual(identity); });
  if (matched) SG_MARK_MATCH();
  return matched;
}

bool IndexKeys::unitsAreEqual(Identity identity) {
  const auto identityOf = [&](CURRENCY_SLOT link) {
    units_.makeCurrent(link);
    return (this->*identity)();
  };
  bool inMaster = units_.SG_COPY_SLOT(MASTER.unit, MASTER.link);
  bool inDetail = units_.SG_COPY_SLOT(DETAIL.unit, DETAIL.link);
  while (inMaster && inDetail) {
    if (identityOf(MASTER.link) != identityOf(DETAIL.link)) return false;
    inMaster = units_.SG_NEXT_IN_UNIT(MASTER.link);
    inDetail = units_.SG_NEXT_IN_UNIT(DETAIL.link);
  }
  // Both units must end together: two links do not equal the first two of three. The links must
  // also be in the same order.
  return inMaster == inDetail;
}

void IndexKeys::SG_MARK_MATCH() {
  // The comparison has moved the current link, so each unit is made current again before its
  // number is touched. A match with element 4 leaves -4 in the detail and 4 in the master.
  units_.makeCurrent(DETAIL.unit);
  const int number = units_.elementNumber(MATCH_SITE);
  units_.setElementNumber(-number, MATCH_SITE);
  units_.makeCurrent(MASTER.unit);
  units_.setElementNumber(number, MATCH_SITE);
}

// The key is the one element of a single link, or the group over those of a composite unit.
void IndexKeys::SG_ADD_KEY_ELEMENTS() {
  const Link first = units_.SG_READ_LINK();
  if (!first.isComposite()) {
    elements_.makeElementOfLink(first, TOP_LEVEL, true);
    return takeElementAsKey(301);
  }
  const std::string group = elements_.makeCompositeGroup(first, TOP_LEVEL);
  // Has to come before the links' elements are made, since each of those becomes the current
  // member of PDGROUPS in place of the group.
  takeElementAsKey(301);
  run_.report.SR_MESSAGE(Exception::AddedElementLine, {.element = group});
  units_.forEachLink(
      MASTER, [&](const Link& link) { elements_.makeElementOfLink(link, TOP_LEVEL + 1, true); });
}

// Such a master is taken to be named after the item that it indexes.
void IndexKeys::SG_MASTER_WITHOUT_ITEMS() {
  const bool matched = units_.findUnit(DETAIL, [&] {
    const Link link = units_.SG_READ_LINK();
    return !link.isComposite() && SS_JOIN(link.name, LDS_SEPARATOR, link.record.EDROLE) == master_;
  });
  if (matched) {
    // The number is positive, as makeKeys has reset the signs and no matching has been done on
    // this path.
    findElement(units_.elementNumber(295));
  } else {
    // The placeholder is made before the report is written and stays current in PDGROUPS, where
    // takeElementAsKey picks it up.
    report(Exception::IndexKeyInvented, elements_.makePlaceholder(hyphenated(master_)));
  }
  takeElementAsKey(175);
  createKeyUsage();
}

// Counts from 1: for 3 it takes the first element and moves on twice. This relies on elements
// being added at the end of the record.
void IndexKeys::findElement(int number) {
  DBCHECKX(db_.DML_FIND_FIRST("PDGROUPS"), OK, 297);
  while (--number > 0) DBCHECKX(db_.DML_FIND_NEXT("PDGROUPS"), OK, 298);
}

void IndexKeys::takeElementAsKey(CALL_SITE_NUMBER site) {
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDGK,PDGROUPS"), OK_OR_END, site);
}

// The record is created without values; what it stands for lies in the positions of PDSK, chosen
// in makeKeys, and PDGK, which takeElementAsKey must have set just before.
void IndexKeys::createKeyUsage() {
  DBCHECKX(db_.DML_CREATE_RECORD("PDKUSAGE", PDKUSAGE{}), OK, 176);
}

void IndexKeys::report(Exception code, std::string_view element) {
  run_.report.SR_MESSAGE(code,
                         {.entity = DBCHECKX(db_.DML_GET_OWNER_ITEM("ENNAME,RELTO"), OK, 306),
                          .record = DBCHECKX(db_.DML_GET_OWNER_ITEM("PDRNAME,PDRTO"), OK, 307),
                          .element = element,
                          .master = master_,
                          .set = set_});
}

}  // namespace talmerion::ldspds
