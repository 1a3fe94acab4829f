/*
 * Decides whether a relation satisfies a list filter and, if not, which error explains the
 * refusal. RV_CHECK_RELATION makes the relation current by its reference, and relationPasses then
 * looks up its links and level from that current member of RLNREFS.
 */
#include "services_a/lists/relation_filters.h"

#include "schema/relations.h"
#include "services_a/library/errors.h"
#include "services_a/objects/navigation.h"

namespace talmerion::earlier {
namespace {

using enum FILTER_CODE;

constexpr int INVALID_LIST_TYPE = 1000;
constexpr int FINAL_LEVEL = 7;

bool hasLinks(Database& db, std::string_view set) { return findFirstOwned(db, set, "RLNREFS"); }

bool hasSeveralLinks(Database& db, std::string_view set) {
  // Members are counted only once a first one has been found, so a relation without links answers
  // false at once.
  return hasLinks(db, set) && required(db.DML_COUNT_MEMBERS(set)) > 1;
}

Error refusalUnder(FILTER_CODE filter) {
  if (filter == LinkedOn) return Error::RelationNotLinked;
  if (filter == NotLinkedOn) return Error::RelationLinked;
  return filter == ManyLinks ? Error::NotAvailable : NO_ERROR;
}

}  // namespace

bool relationPasses(Database& db, FILTER_CODE filter) {
  switch (filter) {
    case None: return true;
    case LinkedOn:
    // One lookup serves both filters: a relation with a member in RLNTO gives true == true under
    // LinkedOn and true == false under NotLinkedOn.
    case NotLinkedOn: return hasLinks(db, "RLNTO") == (filter == LinkedOn);
    case NotFinalLevel:
    case FinalLevel:
      return (memberItem<int>(db, "RLNORMLV", "RLNREFS") == FINAL_LEVEL) == (filter == FinalLevel);
    case ManyLinks: return hasSeveralLinks(db, "RLNTO") && hasSeveralLinks(db, "RLNFROM");
    default: ER_FATAL_SCREEN(INVALID_LIST_TYPE, static_cast<int>(filter), "Invalid LIST TYPE");
  }
}

std::optional<Error> RV_CHECK_RELATION(Database& db, FILTER_CODE filter,
                                       std::string_view reference) {
  if (filter == None) return std::nullopt;
  required(db.DML_FIND_BY_KEY("RLNREFS", reference));
  const bool mustBeRaw = filter == LinkedOn || filter == NotLinkedOn;
  if (mustBeRaw && memberItem<char>(db, "RLNSET", "RLNREFS") != RAW_RELATIONS) {
    return Error::RelationNotRaw;
  }
  if (relationPasses(db, filter)) return std::nullopt;
  // Under the two level filters this is NO_ERROR, yet the optional is filled and so still means a
  // refusal.
  return refusalUnder(filter);
}

}  // namespace talmerion::earlier
