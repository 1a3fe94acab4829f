/*
 * Turns the items of an entity into the elements of its record type, each with a level, a usage
 * and a picture. makeElementsOfEntity starts the record: a key group where one is needed, then the
 * elements of one unit after another, with each unit's element number left in its first link.
 * IndexKeys later finds elements by those numbers and appends more through the other public
 * methods. New elements go through SG_MAKE_ELEMENT, which keeps the count that the numbers rest
 * on.
 */
#include "ldspds/elements.h"

#include "base/text.h"
#include "ldspds/name_text.h"
#include "schema/pds.h"

namespace talmerion::ldspds {
namespace {

// 25 characters and the 7 of -KEY-KK make 32, which is LONGEST_ELEMENT_NAME.
constexpr int LONGEST_INVENTED_STEM = 25;  // leaves room for -KEY-KK

// The role goes into the name to tell apart links that share an item name; what still clashes is
// left to SG_UNIQUE_NAME.
std::string baseName(const Link& link) {
  const std::string words = SS_JOIN(link.name, SCHEMA_SEPARATOR, link.record.EDROLE);
  return hyphenated(SS_REPLACE_CHAR(words, ' ', SCHEMA_SEPARATOR));
}

}  // namespace

void Elements::makeElementsOfEntity(bool calc) {
  names_.restart();
  count_ = 0;
  highestUnitNumber_ = 0;
  DBCHECKX(db_.DML_SAVE_MEMBER("ENTREFS", DETAIL.entity), OK_OR_END, 62);
  Units& units = run_.units;
  // Without items, a CALC record gets an invented key, and a VIA record is left with no elements
  // for now.
  if (!units.SG_FIRST_UNIT(DETAIL.entity, DETAIL.unit)) {
    if (calc) inventKey();
    return;
  }

  // A CALC record cannot do without a key, so its first unit serves if it has none.
  const Link first = units.SG_READ_LINK();
  const bool hasKey = first.isKey() || calc;
  if (hasKey) SG_KEY_GROUP(first);
  if (hasKey && !first.isKey()) reportAssumedKey(first);
  // The first unit goes by hasKey, since it may serve as key without being marked as one. The
  // later units go by their own mark.
  makeElementsOfUnit(hasKey);
  while (units.SG_NEXT_UNIT(DETAIL.unit)) makeElementsOfUnit(units.SG_READ_LINK().isKey());
}

std::string Elements::makeCompositeGroup(const Link& first, int level) {
  const std::string name = names_.SG_UNIQUE_NAME(baseName(first), "-CC").text;
  SG_MAKE_ELEMENT(name, level);
  return name;
}

void Elements::makeElementOfLink(const Link& link, int level, bool listed) {
  const UniqueName name = names_.SG_UNIQUE_NAME(baseName(link));
  const ElementFormat format = SG_USAGE_PICTURE(db_);
  SG_MAKE_ELEMENT(name.text, level, format);
  if (listed) run_.report.SR_MESSAGE(Exception::AddedElementLine, {.element = name.text});
  if (name.changed) reportRenamed(link, name.text);
  if (format.insufficient) SG_REPORT_USAGE(link, name.text);
}

std::string Elements::makePlaceholder(std::string_view base) {
  const std::string name = names_.SG_UNIQUE_NAME(base).text;
  SG_MAKE_ELEMENT(name, TOP_LEVEL, defaultFormat());
  return name;
}

void Elements::SG_MAKE_ELEMENT(std::string_view name, int level, const ElementFormat& format) {
  const PDGROUP element{.PDGREF = CO_NEXTREF(db_, "PDGREFS", "PDGREF"), .PDGNAME = name};
  // The new element has to go in after the last one, because element numbers are positions counted
  // from the first. The end of the set is accepted here, as a new record has no elements yet.
  DBCHECKX(db_.DML_FIND_LAST("PDGROUPS"), OK_OR_END, 287);
  DBCHECKX(db_.DML_CREATE_RECORD("PDGROUP", element), OK, 50);
  ++count_;
  DBCHECKX(db_.DML_FIND_FIRST_OF_RUN_UNIT("PDEXTENS"), OK_OR_END, 51);
  SchemaStore& store = run_.store;
  store.SG_PUT_EXTENSION("IDGLEVL", rightAligned(level, 2, '0'), 86);
  store.SG_PUT_EXTENSION("IDGUSE", format.usage, 88);
  store.SG_PUT_EXTENSION("IDGPIC", format.picture, 89);
  store.SG_PUT_EXTENSION("IDGSYNC", format.synchronisation, 90);
  store.SG_PUT_EXTENSION("IDGJUST", format.justification, 91);
}

void Elements::SG_KEY_GROUP(const Link& first) {
  const std::string_view suffix = first.isComposite() ? "-CC-KK" : "-KK";
  SG_MAKE_ELEMENT(names_.SG_UNIQUE_NAME(baseName(first), suffix).text, TOP_LEVEL);
}

void Elements::reportAssumedKey(const Link& first) {
  run_.report.SR_MESSAGE(Exception::FirstUnitAsKey,
                         {.entity = DBCHECKX(db_.DML_GET_MEMBER_ITEM("ENNAME,ENTREFS"), OK, 288),
                          .record = DBCHECKX(db_.DML_GET_MEMBER_ITEM("PDRNAME,PDRREFS"), OK, 289),
                          .item = first.shown(),
                          .detail = first.isComposite() ? "composite item" : "item"});
}

// The names need no check for duplicates, because the record has no other elements at this point.
// No unit is numbered either, so highestUnitNumber_ stays 0.
void Elements::inventKey() {
  const std::string entity = DBCHECKX(db_.DML_GET_MEMBER_ITEM("ENNAME,ENTREFS"), OK, 288);
  const std::string record = DBCHECKX(db_.DML_GET_MEMBER_ITEM("PDRNAME,PDRREFS"), OK, 289);
  const std::string key =
      std::string(SS_TRUNCATE(hyphenated(entity), LONGEST_INVENTED_STEM, SCHEMA_SEPARATOR)) +
      "-KEY";
  const std::string group = key + "-KK";
  run_.report.SR_MESSAGE(Exception::KeyInvented,
                         {.entity = entity, .record = record, .element = key, .group = group});
  // The text of KeyInvented states levels 02 and 03 outright, so it has to change along with these
  // two.
  SG_MAKE_ELEMENT(group, TOP_LEVEL);
  SG_MAKE_ELEMENT(key, TOP_LEVEL + 1, defaultFormat());
}

// The key group and a composite group each put what is under them one level down.
void Elements::makeElementsOfUnit(bool inKey) {
  Units& units = run_.units;
  // This is the number of the element about to be made: the composite group if there is one,
  // otherwise the link's own. After a key group the first unit gets 2; if that is a composite of
  // three links it fills 2 to 5, and the next unit gets 6. It is stored first, while the unit's
  // first link is still current.
  highestUnitNumber_ = count_ + 1;
  units.setElementNumber(highestUnitNumber_, 299);
  // In a key, a composite unit gives 02 for the key group, 03 for the composite group and 04 for
  // its links. Outside a key, a single link stands at 02.
  int level = inKey ? TOP_LEVEL + 1 : TOP_LEVEL;
  if (const Link first = units.SG_READ_LINK(); first.isComposite()) {
    makeCompositeGroup(first, level++);
  }
  units.forEachLink(DETAIL, [&](const Link& link) {
    makeElementOfLink(link, level, false);
    if (run_.copiesDescriptions) copyItemDescription();
  });
}

// Works on the current item and the current element, so it has to run right after the element of
// the same link is made.
void Elements::copyItemDescription() {
  DBCHECKX(db_.DML_SAVE_MEMBER("DIREFS", ITEM_SLOT), OK, 244);
  DBCHECKX(db_.DML_SAVE_MEMBER("PDGROUPS", ELEMENT_SLOT), OK, 245);
  run_.store.SG_COPY_DESCRIPTION(ITEM_SLOT, ELEMENT_SLOT, 1000);
}

// The entity comes from the link's own EDIORDER and the record from PDGROUPS. For an added index
// key these differ: the link belongs to the master, the element to the detail's record.
void Elements::reportRenamed(const Link& link, std::string_view element) {
  run_.report.SR_MESSAGE(Exception::ElementRenamed,
                         {.entity = DBCHECKX(db_.DML_GET_OWNER_ITEM("ENNAME,EDIORDER"), OK, 286),
                          .record = DBCHECKX(db_.DML_GET_OWNER_ITEM("PDRNAME,PDGROUPS"), OK, 286),
                          .item = link.shown(),
                          .element = element});
}

void Elements::SG_REPORT_USAGE(const Link& link, std::string_view element) {
  const std::string entity = DBCHECKX(db_.DML_GET_OWNER_ITEM("ENNAME,EDIORDER"), OK, 286);
  const std::string record = DBCHECKX(db_.DML_GET_OWNER_ITEM("PDRNAME,PDGROUPS"), OK, 286);
  // Usage and picture are read back from what was stored, so the element must already exist and be
  // current in PDGROUPS.
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("PDEXTENS,PDGROUPS"), OK, 286);
  const std::string usage = run_.store.SG_GET_EXTENSION("IDGUSE", 286);
  const std::string picture = run_.store.SG_GET_EXTENSION("IDGPIC", 286);
  run_.report.SR_MESSAGE(Exception::UsageGuessed, {.entity = entity,
                                                   .record = record,
                                                   .item = link.name,
                                                   .element = element,
                                                   .detail = usage + "/" + picture});
}

}  // namespace talmerion::ldspds
