/*
 * Validates what is entered on the selection forms and leaves the database positioned on it. A
 * diagram is checked first: it goes into DIAGRAM_SLOT and its name set is opened, and the object
 * checks depend on both. An object is then found by reference or by name, completed with the other
 * of the two, and saved in its kind's slot. One set of functions serves both kinds, with a Search
 * supplying the sets, messages and call sites.
 */
#include "structedit/selection_checks.h"

#include "messages/msg.h"
#include "services/repository_access.h"
#include "structedit/currency.h"

namespace talmerion::structedit {
namespace {

// How one kind of object is looked for.
struct Search {
  ObjectKind kind;
  Msg noSuchObject;
  Msg onAnotherDiagram;
  CALL_SITE_NUMBER firstSite;

  // Offsets run from 0 to 12, so entities use sites 4 to 16 and relationships 98 to 110.
  CALL_SITE_NUMBER site(int offset) const { return firstSite + offset; }
};

constexpr Search ENTITY_SEARCH{ENTITY_KIND, Msg::NoSuchEntity, Msg::EntityOnAnotherDiagram, 4};
constexpr Search RELATIONSHIP_SEARCH{RELATIONSHIP_KIND, Msg::NoSuchRelationship,
                                     Msg::RelationshipOnAnotherDiagram, 98};

void openDiagram(Database& db, const ObjectKind& kind, CALL_SITE_NUMBER site) {
  DBCHECKX(db.DML_FIND_FIRST_OF_MEMBER(pairOf(kind.nameSet, "LDSDIAGS")), OK_OR_END, site);
}

std::optional<Msg> checkDiagram(Database& db, const Search& search, std::string_view diagram) {
  if (diagram.empty()) return Msg::FieldMandatory;
  if (!found(db.DML_FIND_BY_KEY("LDSDIAGS", diagram), search.site(0))) return Msg::NoSuchDiagram;
  DBCHECKX(db.DML_SAVE_RUN_UNIT(DIAGRAM_SLOT), OK, search.site(1));
  openDiagram(db, search.kind, search.site(2));
  return std::nullopt;
}

std::optional<Msg> findByReference(Database& db, const Search& search, const Reference& reference,
                                   Chosen& object) {
  const ObjectKind& kind = search.kind;
  // This set spans all diagrams, so a hit may still belong to another one.
  if (!found(db.DML_FIND_BY_KEY(kind.referenceSet, reference), search.site(3))) {
    return search.noSuchObject;
  }
  DBCHECKX(db.DML_SAVE_MEMBER("LDSDIAGS", DIAGRAM_SLOT), OK, search.site(4));
  // Moves the name set to the object found, and with it to the diagram that owns the object.
  DBCHECKX(db.DML_MEMBER_FROM_MEMBER(pairOf(kind.nameSet, kind.referenceSet)), OK, search.site(5));
  if (!found(db.DML_TEST_SLOT_OWNER(DIAGRAM_SLOT), search.site(6))) {
    // Returns the name set to the chosen diagram; otherwise the next search by name would look
    // through the other one.
    openDiagram(db, kind, search.site(7));
    return search.onAnotherDiagram;
  }
  object.name =
      DBCHECKX(db.DML_GET_MEMBER_ITEM(pairOf(kind.nameItem, kind.nameSet)), OK, search.site(8));
  // Name and reference are filled in only after the diagram test, so a refused entry keeps the
  // text as typed.
  object.reference = reference;
  DBCHECKX(db.DML_SAVE_MEMBER(kind.nameSet, kind.slot), OK, search.site(9));
  return std::nullopt;
}

std::optional<Msg> findByName(Database& db, const Search& search, Chosen& object) {
  const ObjectKind& kind = search.kind;
  // Searches just the opened diagram, so an object elsewhere counts as not existing.
  if (!found(db.DML_FIND_BY_KEY(kind.nameSet, object.name), search.site(10))) {
    return search.noSuchObject;
  }
  object.reference = DBCHECKX(db.DML_GET_ITEM(kind.referenceItem), OK, search.site(11));
  DBCHECKX(db.DML_SAVE_RUN_UNIT(kind.slot), OK, search.site(12));
  return std::nullopt;
}

std::optional<Msg> checkObject(Database& db, const Search& search, Chosen& object) {
  if (object.name.empty()) return Msg::FieldMandatory;
  // Text that passes as a reference is looked up only as one; there is no second try by name.
  const std::optional<Reference> reference = CO_CHECK_REFERENCE(object.name);
  return reference ? findByReference(db, search, *reference, object)
                   : findByName(db, search, object);
}

}  // namespace

std::optional<Msg> LDS_CHECK_DIAGRAM(Database& db, std::string_view diagram) {
  return checkDiagram(db, ENTITY_SEARCH, diagram);
}

std::optional<Msg> LDS_CHECK_REL_DIAGRAM(Database& db, std::string_view diagram) {
  return checkDiagram(db, RELATIONSHIP_SEARCH, diagram);
}

std::optional<Msg> LDS_CHECK_ENTITY(Database& db, Chosen& object) {
  return checkObject(db, ENTITY_SEARCH, object);
}

std::optional<Msg> LDS_CHECK_RELATIONSHIP(Database& db, Chosen& object) {
  return checkObject(db, RELATIONSHIP_SEARCH, object);
}

}  // namespace talmerion::structedit
