/*
 * Compares a DFD set with the one meant to replace it and moves associations across, by navigating
 * a database that remembers a current position in each of its sets. The three CHK methods begin
 * with saveBothSets, walk the old set, look up the same key in the new one and then return to the
 * old place from the saved slots. Two of them only read the database and gather warnings or lists
 * of changes. CHK_CARRY_ASSOCIATIONS alters links, so it has to run while both sets still exist.
 */
#include "flowload/reload_comparison.h"

namespace talmerion::flowload {
namespace {

constexpr CURRENCY_SLOT OLD_SET_SLOT = 1;
constexpr CURRENCY_SLOT NEW_SET_SLOT = 2;
constexpr CURRENCY_SLOT MEMBER_SLOT = 3;  // a store or a process name of the old set
constexpr CURRENCY_SLOT OWNED_SLOT = 4;   // one of its associations or processes

}  // namespace

// The old set is found last and so is the current one on return. Both sets must exist, since only
// OK is accepted. A first site of 39 uses up 39 to 42.
void ReloadComparison::saveBothSets(CALL_SITE_NUMBER firstSite) {
  DBCHECKX(db_.DML_FIND_BY_KEY("DFDSETS", newSet_), OK, firstSite);
  DBCHECKX(db_.DML_SAVE_RUN_UNIT(NEW_SET_SLOT), OK, firstSite + 1);
  DBCHECKX(db_.DML_FIND_BY_KEY("DFDSETS", oldSet_), OK, firstSite + 2);
  DBCHECKX(db_.DML_SAVE_RUN_UNIT(OLD_SET_SLOT), OK, firstSite + 3);
}

bool ReloadComparison::CHK_ASSOCIATIONS_LOST(const Associations& kind, ErrorReport& report,
                                             REPORT_CODE warning) {
  const std::string_view members = kind.memberSet;
  bool warned = false;
  saveBothSets(39);
  for (bool more = found(db_.DML_FIND_FIRST_OF_SLOT(members, OLD_SET_SLOT), 43); more;
       more = found(db_.DML_FIND_NEXT(members), 51)) {
    DBCHECKX(db_.DML_SAVE_MEMBER(members, MEMBER_SLOT), OK, 44);
    const std::string key =
        DBCHECKX(db_.DML_GET_MEMBER_ITEM(pairOf(kind.keyItem, members)), OK, 45);
    // A member without associations is passed over before the new set is visited, so the place in
    // the old set still stands and needs no restoring.
    if (!found(db_.DML_FIND_FIRST_OF_MEMBER(pairOf(kind.associationSet, members)), 46)) continue;

    // An empty new set counts as having no counterpart. The first find has to precede the key
    // search, because it is what moves the search from the old set to the new one.
    if (!found(db_.DML_FIND_FIRST_OF_SLOT(members, NEW_SET_SLOT), 47) ||
        !found(db_.DML_FIND_BY_KEY(members, key), 48)) {
      report.HLF_REPORT_LINE("", oldSet_, {warning, key});
      warned = true;
    }
    // The lookup has moved the position into the new set. Without these two steps the find-next of
    // the loop would go on from there.
    DBCHECKX(db_.DML_FIND_FIRST_OF_SLOT(members, OLD_SET_SLOT), OK, 49);
    DBCHECKX(db_.DML_MEMBER_FROM_SLOT(members, MEMBER_SLOT), OK, 50);
  }
  return warned;
}

ProcessChanges ReloadComparison::CHK_LIST_PROCESS_CHANGES() {
  ProcessChanges changes;
  saveBothSets(501);
  for (bool more = found(db_.DML_FIND_FIRST_OF_SLOT("DDPNAMES", OLD_SET_SLOT), 505); more;
       more = found(db_.DML_FIND_NEXT("DDPNAMES"), 610)) {
    DBCHECKX(db_.DML_SAVE_RUN_UNIT(MEMBER_SLOT), OK, 500);
    compareProcessesOfName(changes);
    DBCHECKX(db_.DML_FIND_FIRST_OF_SLOT("DDPNAMES", OLD_SET_SLOT), OK, 610);
    DBCHECKX(db_.DML_MEMBER_FROM_SLOT("DDPNAMES", MEMBER_SLOT), OK, 620);
  }
  return changes;
}

// Processes are matched by reference, not by name. Old process 1.2 called CHECK ORDER is lost if
// the new set has no 1.2, and renamed if 1.2 is called TEST ORDER there; the same name adds
// nothing. The old name must own at least one process, as the first find accepts only OK.
void ReloadComparison::compareProcessesOfName(ProcessChanges& changes) {
  const std::string oldName = DBCHECKX(db_.DML_GET_MEMBER_ITEM("DFDPNAME,DDPNAMES"), OK, 510);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DFDNPR,DDPNAMES"), OK, 520);
  do {
    DBCHECKX(db_.DML_SAVE_RUN_UNIT(OWNED_SLOT), OK, 525);
    const std::string reference = DBCHECKX(db_.DML_GET_MEMBER_ITEM("DDPREF,DFDNPR"), OK, 530);
    DBCHECKX(db_.DML_MEMBER_FROM_SLOT("DFDSETS", NEW_SET_SLOT), OK, 532);
    DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DFDPROCS,DFDSETS"), OK_OR_END, 540);
    if (found(db_.DML_FIND_BY_KEY("DFDPROCS", reference), 550)) {
      DBCHECKX(db_.DML_FIND_OWNER("DFDNPR"), OK, 560);
      const std::string newName = DBCHECKX(db_.DML_GET_ITEM("DFDPNAME"), OK, 570);
      if (newName != oldName) changes.renamed.push_back({reference, newName});
    } else {
      changes.lost.push_back({reference});
    }
    DBCHECKX(db_.DML_FIND_FIRST_OF_SLOT("DFDNPR", MEMBER_SLOT), OK, 580);
    DBCHECKX(db_.DML_MEMBER_FROM_SLOT("DFDNPR", OWNED_SLOT), OK, 590);
  } while (found(db_.DML_FIND_NEXT("DFDNPR"), 600));
}

void ReloadComparison::CHK_CARRY_ASSOCIATIONS(const Associations& kind) {
  const std::string_view members = kind.memberSet;
  saveBothSets(52);
  if (!found(db_.DML_FIND_FIRST_OF_SLOT(members, OLD_SET_SLOT), 56)) return;
  DBCHECKX(db_.DML_SAVE_MEMBER(members, MEMBER_SLOT), OK, 57);
  for (;;) {
    DBCHECKX(db_.DML_MEMBER_FROM_SLOT(members, MEMBER_SLOT), OK, 58);
    const std::string key =
        DBCHECKX(db_.DML_GET_MEMBER_ITEM(pairOf(kind.keyItem, members)), OK, 59);
    // Takes the first association anew each time, because carryAssociation disconnects it and the
    // next one moves up: three associations mean three rounds.
    while (found(db_.DML_FIND_FIRST_OF_MEMBER(pairOf(kind.associationSet, members)), 60)) {
      carryAssociation(kind, key);
      DBCHECKX(db_.DML_MEMBER_FROM_SLOT("DFDSETS", OLD_SET_SLOT), OK, 69);
      DBCHECKX(db_.DML_MEMBER_FROM_SLOT(members, MEMBER_SLOT), OK, 70);
    }
    if (!found(db_.DML_FIND_NEXT(members), 71)) return;
    DBCHECKX(db_.DML_SAVE_MEMBER(members, MEMBER_SLOT), OK_OR_END, 72);
  }
}

void ReloadComparison::carryAssociation(const Associations& kind, std::string_view key) {
  const std::string_view associations = kind.associationSet;
  DBCHECKX(db_.DML_SAVE_MEMBER(associations, OWNED_SLOT), OK, 61);
  // Disconnected before the counterpart is looked for, so that an association without one leaves
  // the old member too. Otherwise the caller's loop would find it again without end.
  DBCHECKX(db_.DML_DISCONNECT(associations), OK_OR_END, 62);
  if (!found(db_.DML_FIND_FIRST_OF_SLOT(kind.memberSet, NEW_SET_SLOT), 63) ||
      !found(db_.DML_FIND_BY_KEY(kind.memberSet, key), 64)) {
    return;
  }
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER(pairOf(associations, kind.memberSet)), OK_OR_END, 65);
  DBCHECKX(db_.DML_FIND_LAST(associations), OK_OR_END, 66);
  // The finds above have made other records the run unit; the connect needs it to be the
  // association again.
  DBCHECKX(db_.DML_RUN_UNIT_FROM_SLOT(OWNED_SLOT), OK, 67);
  DBCHECKX(db_.DML_CONNECT(associations), OK, 68);
}

}  // namespace talmerion::flowload
