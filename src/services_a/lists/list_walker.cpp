/*
 * Moves the database's current records along the objects of a list, in the way that its layout,
 * set and filter ask for. A walk begins with enter, or with returnTo for a row shown earlier, and
 * goes on with SC_NEXT_CANDIDATE. The position is held in the currency of the sets, not in this
 * class, so each way of reaching an object must also align the sets that the next step or the
 * filter reads. For an entity's relationships, the set in the descriptor also tells which part is
 * being walked.
 */
#include "services_a/lists/list_walker.h"

#include "services_a/lists/relation_filters.h"
#include "services_a/objects/field_list.h"
#include "services_a/objects/navigation.h"

namespace talmerion::earlier {
namespace {

// An entity's relationships come in two parts: those of which it is the master, then the detail.
std::string_view firstPart(Direction direction) {
  // Backward, the parts are taken in reverse order, so that paging back retraces the forward
  // sequence.
  return direction == Direction::Forward ? "RELFROM" : "RELTO";
}
std::string_view lastPart(Direction direction) { return firstPart(opposite(direction)); }

}  // namespace

bool ListWalker::enter(Direction direction) {
  // The first object reached may itself fail the filter, and then the walk goes on to one that
  // passes. If nothing is reached, no step is tried.
  return reachStart(direction) && (SC_FILTER_PASSES() || SC_NEXT_CANDIDATE(direction));
}

bool ListWalker::reachStart(Direction direction) {
  if (list().layout == LIST_LAYOUT::Usage) return enterUser(direction);
  if (list().set == "RLNFROM") return found(findMember(db_, "RLNFROM", start(direction)));
  if (!list().entity.empty()) {
    required(finder_.find(OBJECT_KIND::Entity, NO_PREFIX, Order::ByReference, list().entity));
    // The second part is entered only when the first is empty: an entity that is never a master
    // starts forward in RELTO.
    return SC_ALIGN_RELATIONSHIP(enterPart(firstPart(direction), direction) ||
                                 enterPart(lastPart(direction), direction));
  }
  const bool reached = found(finder_.AC_STEP_OBJECT(list().walk, start(direction)));
  return list().layout == LIST_LAYOUT::Relationships ? SC_ALIGN_RELATIONSHIP(reached) : reached;
}

void ListWalker::returnTo(const Anchor& anchor) {
  const LIST_ROW& row = anchor.row;
  const OBJECT_KIND kind = list().walk.kind;
  if (list().layout == LIST_LAYOUT::Relationships) return returnToRelationship(anchor);
  if (list().layout == LIST_LAYOUT::Usage) return returnToUse(anchor);
  // A field belongs to the open field list of one relation, so the relation of the row's own
  // column is opened before the field is found.
  if (list().layout == LIST_LAYOUT::TwoRelations) openRelation(anchor.owner);

  if (isKnownByName(kind)) {
    required(finder_.find(kind, NO_PREFIX, Order::ByName, row.name));
  } else {
    required(finder_.find(kind, NO_PREFIX, Order::ByReference, row.reference));
  }
  // The walk steps along RLNFROM, so that set must stand on the relation just found by name or
  // reference.
  if (list().set == "RLNFROM") alignMember(db_, "RLNFROM", "RLNREFS");
}

void ListWalker::openRelation(std::string_view reference) {
  required(finder_.AC_FIND_OBJECT(OBJECT_KIND::Relation, NO_PREFIX, reference));
  found(fields_.RF_OPEN_FIELDS());
}

bool ListWalker::SC_NEXT_CANDIDATE(Direction direction) {
  while (SC_STEP_CANDIDATE(direction)) {
    if (SC_FILTER_PASSES()) return true;
  }
  return false;
}

bool ListWalker::SC_STEP_CANDIDATE(Direction direction) {
  if (list().layout == LIST_LAYOUT::Relationships) return stepRelationship(direction);
  if (list().layout == LIST_LAYOUT::Usage) return stepUse(direction);
  if (list().set == "RLNFROM") return found(findMember(db_, "RLNFROM", onward(direction)));
  return found(finder_.AC_STEP_ON(list().walk, direction));
}

bool ListWalker::SC_FILTER_PASSES() {
  switch (list().filter) {
    case FILTER_CODE::None: return true;
    // A relationship of an entity with itself lies in both parts. It passes in RELFROM; in RELTO
    // both owners have the same ENREF, so it is dropped there. This relies on
    // SC_ALIGN_RELATIONSHIP having set both owners.
    case FILTER_CODE::SelfLinksOnce:
      return list().set != "RELTO" ||
             ownerItem(db_, "ENREF", "RELFROM") != ownerItem(db_, "ENREF", "RELTO");
    case FILTER_CODE::OptimisedRelation:
      return ownerItem<char>(db_, "RLNSET", "RFEORDER") == OPTIMISED_RELATIONS;
    default:
      // The tests look at RLNREFS and move RLNFROM, which may be the very set that is walked.
      const CurrencySnapshot walk(db_);
      // The candidate was reached through RLNFROM, so RLNREFS has to be brought to the same
      // relation before the tests look at it.
      if (list().set == "RLNFROM") alignMember(db_, "RLNREFS", "RLNFROM");
      return relationPasses(db_, list().filter);
  }
}

bool ListWalker::stepRelationship(Direction direction) {
  if (list().entity.empty()) {
    return SC_ALIGN_RELATIONSHIP(found(finder_.AC_STEP_ON(list().walk, direction)));
  }
  // At the end of the first part the walk crosses into the other: forward from RELFROM to RELTO,
  // backward from RELTO to RELFROM. At the end of the second part it is over.
  return SC_ALIGN_RELATIONSHIP(
      found(findMember(db_, list().set, onward(direction))) ||
      (list().set == firstPart(direction) && enterPart(lastPart(direction), direction)));
}

bool ListWalker::enterPart(std::string_view set, Direction direction) {
  // Stored before the search because later steps, the alignment and the filter read the set from
  // the descriptor.
  list().set = set;
  return findFirstOwned(db_, set, "ENTITIES") && found(findMember(db_, set, start(direction)));
}

// Makes the master and the detail of the relationship reached the owners of RELFROM and RELTO.
bool ListWalker::SC_ALIGN_RELATIONSHIP(bool reached) {
  for (const std::string_view set : {"RELFROM", "RELTO"}) {
    // The walked set is already in place and serves as the source. In a list walked by another
    // set, both RELFROM and RELTO are aligned.
    if (reached && set != list().set) alignMember(db_, set, list().set);
  }
  return reached;
}

void ListWalker::returnToRelationship(const Anchor& anchor) {
  if (!list().entity.empty()) {
    required(finder_.find(OBJECT_KIND::Entity, NO_PREFIX, Order::ByReference, list().entity));
    // The same relationship can stand in either part, and the anchor's owner tells which: if it is
    // the listed entity, the row came from the part where that entity is the master.
    list().set = anchor.owner == list().entity ? "RELFROM" : "RELTO";
  }
  required(db_.DML_FIND_BY_KEY("RELREFS", anchor.row.reference));
  alignMember(db_, list().set, "RELREFS");
  SC_ALIGN_RELATIONSHIP(true);
}

bool ListWalker::stepUse(Direction direction) {
  const SCREEN_DESCRIPTOR& uses = list();
  // Further uses within the open relation come first. EDISYN is left out because each of its
  // members is a single use.
  if (uses.set != "EDISYN" && found(fields_.RF_FIND_FIELD(uses.walk.startName, direction))) {
    return true;
  }
  while (found(findMember(db_, uses.set, onward(direction)))) {
    // In RLNSYN, relations whose RLNSET differs from the wanted prefix are passed over.
    if (uses.set != "RLNSYN" || memberItem<char>(db_, "RLNSET", uses.set) == uses.walk.keyPrefix) {
      return enterUser(direction);
    }
  }
  return false;
}

// Goes to the first use within the set's current member: an entity item, or a whole relation.
bool ListWalker::enterUser(Direction direction) {
  if (list().set == "EDISYN") {
    alignMember(db_, "EDIORDER", "EDISYN");
    return true;
  }
  // The relation must be current before its fields are opened, and the fields must be open before
  // one can be looked for.
  alignMember(db_, "RLNREFS", list().set);
  fields_.RF_OPEN_FIELDS();
  return found(fields_.RF_FIND_FIELD(list().walk.startName, direction));
}

void ListWalker::returnToUse(const Anchor& anchor) {
  const SCREEN_DESCRIPTOR& uses = list();
  if (uses.set == "EDISYN") {
    required(finder_.AC_FIND_OBJECT(OBJECT_KIND::Entity, NO_PREFIX, anchor.owner));
    required(db_.DML_FIND_FIRST_OF_MEMBER("EDINUM,ENTITIES"));
  } else {
    openRelation(anchor.owner);
    alignMember(db_, uses.set, "RLNREFS");
    required(db_.DML_FIND_FIRST_OWNER(uses.set));
    // A relation can have several owners in this set, so they are gone through until the name
    // whose uses are listed is current. Otherwise the next step would go on among the uses of
    // another name.
    while (ownerItem(db_, "DSNAME", uses.set) != uses.walk.startName) {
      required(db_.DML_FIND_NEXT_OWNER(uses.set));
    }
  }
  required(finder_.find(uses.walk.kind, NO_PREFIX, Order::ByReference, anchor.row.reference));
}

}  // namespace talmerion::earlier
