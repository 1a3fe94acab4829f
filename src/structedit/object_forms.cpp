/*
 * Edits the attributes of entities and relationships through one shared form routine. Each edit
 * function ties form items to the fields of a local record and hands editAttributes a load and a
 * store step along with a Stepper. Loading reads the object in its kind's slot and looks up its
 * first description; storing writes the record and the text back and dates the diagram. The slot
 * links the two steps, so it must hold the same object for both.
 */
#include "structedit/object_forms.h"

#include "messages/msg.h"
#include "schema/lds.h"
#include "services/calendar.h"
#include "services/repository_access.h"
#include "structedit/attribute_form.h"
#include "structedit/currency.h"
#include "structedit/heading.h"

namespace talmerion::structedit {
namespace {

constexpr int NAME_COLUMN = 15;
constexpr int REFERENCE_COLUMN = 63;

// Four parallel lists with nine entries each, against the eight items given to the table in
// LDS_EDIT_ENTITY; the relationship form has eight against seven.
constexpr FIELD_TABLE ENTITY_FIELDS =
    FM_BUILD_FIELD_TABLE("04,06,06,07,08,10,12,12,14", "15,15,51,51,51,15,22,58,15",
                         "06,16,08,08,08,08,01,01,20", "00,00,00,00,00,00,01,01,00");

constexpr FIELD_TABLE RELATIONSHIP_FIELDS =
    FM_BUILD_FIELD_TABLE("06,08,08,10,11,12,14,16", "53,22,53,15,15,15,15,15",
                         "17,01,01,08,08,08,65,20", "00,01,01,00,00,00,00,00");

ENTITY loadEntity(Services& services, const Chosen& chosen) {
  Database& db = services.db;
  showHeading(services.forms, chosen, NAME_COLUMN, REFERENCE_COLUMN);
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(ENTITY_SLOT), OK, 17);
  const ENTITY entity = DBCHECKX(db.DML_GET_RUN_UNIT<ENTITY>(), OK, 18);
  // The end of the set is accepted because an entity may have no description.
  DBCHECKX(db.DML_FIND_FIRST_OF_SLOT("DESCRIPS", ENTITY_SLOT), OK_OR_END, 19);
  return entity;
}

// Takes a copy, so the new date goes to the database but not into the caller's record.
void storeEntity(Services& services, ENTITY entity) {
  Database& db = services.db;
  const std::string today = CO_GET_DATE(services.machine);
  entity.ENDATE = today;
  // Set again from the slot, since other database calls may have moved the run unit after loading.
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(ENTITY_SLOT), OK, 20);
  DBCHECKX(db.DML_PUT_RUN_UNIT(entity), OK, 21);
  services.descriptions.CT_STORE_TEXT();
  // Reaches the diagram as the owner of ENTITIES, so the entity must still be a current member of
  // that set.
  DBCHECKX(db.DML_PUT_OWNER_ITEM("LDSAMEND,ENTITIES", today), OK, 22);
}

RELSHIP loadRelationship(Services& services, const Chosen& chosen) {
  constexpr int DETAIL_ROW = 3;
  constexpr int NAME_ROW = 6;
  Database& db = services.db;
  Forms& forms = services.forms;

  // The record does not supply the names of its two entities. Each is read as ENNAME right after
  // the relationship is made current in RELFROM for the master, or in RELTO for the detail.
  DBCHECKX(db.DML_MEMBER_FROM_SLOT("RELFROM", RELATIONSHIP_SLOT), OK, 111);
  const std::string master = DBCHECKX(db.DML_GET_ITEM("ENNAME"), OK, 112);
  // The heading pairs the master's name with the relationship's reference; the relationship's own
  // name goes on row 6.
  showHeading(forms, {master, chosen.reference}, NAME_COLUMN, REFERENCE_COLUMN);
  DBCHECKX(db.DML_MEMBER_FROM_SLOT("RELTO", RELATIONSHIP_SLOT), OK, 113);
  showName(forms, DETAIL_ROW, NAME_COLUMN, DBCHECKX(db.DML_GET_ITEM("ENNAME"), OK, 114));

  // Back to the relationship after the entity names were read: both the record and the first
  // description are taken from the run unit.
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(RELATIONSHIP_SLOT), OK, 115);
  const RELSHIP relationship = DBCHECKX(db.DML_GET_RUN_UNIT<RELSHIP>(), OK, 116);
  showName(forms, NAME_ROW, NAME_COLUMN, relationship.RENAME);
  DBCHECKX(db.DML_FIND_FIRST_OF_RUN_UNIT("DESCRIPS"), OK_OR_END, 117);
  return relationship;
}

void storeRelationship(Services& services, const RELSHIP& relationship) {
  Database& db = services.db;
  DBCHECKX(db.DML_RUN_UNIT_FROM_SLOT(RELATIONSHIP_SLOT), OK, 118);
  DBCHECKX(db.DML_PUT_RUN_UNIT(relationship), OK, 119);
  services.descriptions.CT_STORE_TEXT();
  // Only the diagram is dated here; unlike an entity, the relationship gets no date of its own.
  DBCHECKX(db.DML_PUT_OWNER_ITEM("LDSAMEND,RELNAMES", CO_GET_DATE(services.machine)), OK, 120);
}

}  // namespace

void LDS_EDIT_ENTITY(Services& services, const Chosen& first) {
  Stepper stepper(services, ENTITY_KIND, first);
  ENTITY entity;
  // The items are built before anything is loaded and work on the fields of this one record.
  // Loading therefore assigns into it, and it has to outlive the table. The load step asks the
  // stepper for its current object each time, so the same table serves the neighbours too.
  const AttributeTable table{
      .screen = Msg::EntityForm,
      .fields = ENTITY_FIELDS,
      .items = {numberItem(entity.ENLENGTH), inCapitals(textItem(entity.ENVOLPER)),
                textItem(entity.ENINS, DIGITS), textItem(entity.ENAMEND, DIGITS),
                textItem(entity.ENDELETE, DIGITS), textItem(entity.ENRECS, DIGITS),
                choiceItem(entity.ENOPMAS, YES_OR_NO), choiceItem(entity.entryPoint, YES_OR_NO)},
      .load = [&] { entity = loadEntity(services, stepper.current()); },
      .store = [&] { storeEntity(services, entity); }};
  editAttributes(services, table, stepper);
}

void LDS_EDIT_RELATIONSHIP(Services& services, const Chosen& first) {
  Stepper stepper(services, RELATIONSHIP_KIND, first);
  RELSHIP relationship;
  // The average also takes a point, as in "2.5", while minimum and maximum take digits only.
  const AttributeTable table{
      .screen = Msg::RelationshipForm,
      .fields = RELATIONSHIP_FIELDS,
      .items = {inCapitals(textItem(relationship.role)),
                choiceItem(relationship.optional, YES_OR_NO),
                choiceItem(relationship.RESINGLE, YES_OR_NO),
                textItem(relationship.minimum, DIGITS), textItem(relationship.maximum, DIGITS),
                textItem(relationship.average, DIGITS | BYTE_SET{'.'}),
                textItem(relationship.comment)},
      .load = [&] { relationship = loadRelationship(services, stepper.current()); },
      .store = [&] { storeRelationship(services, relationship); }};
  editAttributes(services, table, stepper);
}

}  // namespace talmerion::structedit
