/*
 * Erases a DFD set and what hangs on it, either at once or in two halves with a hand-over between
 * them. requestDelete shows the losses, asks, and passes the set's processes to FollowUpFiles;
 * finishDelete later finds the set again and erases it. Each of these paths starts with findSet,
 * because the private routines work on whichever set is current. Both ways of erasing share
 * eraseSet and run it inside a unit of work.
 */
#include "flowload/set_deleter.h"

#include "flowload/dialogue.h"
#include "messages/msg.h"

namespace talmerion::flowload {

void SetDeleter::HLF_DELETE_SET(std::string_view setName) {
  if (!findSet(setName)) return;
  forms_.FM_SHOW_MESSAGE(Msg::Working);
  UnitOfWork work(db_);
  eraseSet();
  work.complete();
}

// False stands for a missing set, a refusal or files that could not be written; only the last
// shows an error message. Nothing is erased here.
bool SetDeleter::requestDelete(std::string_view setName) {
  constexpr Field SET_NAME{3, 14};
  if (!findSet(setName)) return false;
  forms_.FM_SHOW_MESSAGE(Msg::DfdDeleteScreen);
  forms_.showFixed(SET_NAME, setName);
  if (!HLF_DELETE_PREVIEW(setName)) return false;
  forms_.FM_SHOW_MESSAGE(Msg::Working);
  if (HLF_WRITE_DELETE_FILES(setName)) return true;
  forms_.FM_ERROR_MESSAGE(Msg::DfdFollowUpNotWritten);
  return false;
}

void SetDeleter::finishDelete(std::string_view setName) {
  if (!findSet(setName)) return;
  showProgress(forms_, "Deleting DFD sets from database....");
  UnitOfWork work(db_);
  // Changed within the same unit of work as the erasure, so that both are completed together.
  CO_SETDEFAULT(db_, "", LAST_DFD_SET);
  eraseSet();
  work.complete();
}

bool SetDeleter::findSet(std::string_view setName) {
  return found(db_.DML_FIND_BY_KEY("DFDSETS", setName), 110);
}

bool SetDeleter::HLF_DELETE_PREVIEW(std::string_view setName) {
  forms_.FM_SHOW_MESSAGE(Msg::DfdDeleteContents);
  if (anyOwns("DSTORES", "DSENXRF", 95)) {
    forms_.FM_SHOW_MESSAGE(Msg::DfdDeleteLosesEntities);
    forms_.FM_BELL();
  }
  previewProcessAssociations();
  if (anyOwns("DDPNAMES", "DESCRIPS", 102)) forms_.FM_SHOW_MESSAGE(Msg::DfdDeleteLosesDescriptions);
  forms_.FM_SHOW_MESSAGE(Msg::DfdAnswerKeys);
  return forms_.FM_CONFIRM_DELETE(setName);
}

void SetDeleter::previewProcessAssociations() {
  bool events = false;
  bool functions = false;
  // Stops once both kinds have been seen. The messages wait until after the loop, so each appears
  // at most once however many processes have such associations.
  for (bool more = found(db_.DML_FIND_FIRST_OF_MEMBER("DFDPROCS,DFDSETS"), 98);
       more && !(events && functions); more = found(db_.DML_FIND_NEXT("DFDPROCS"), 101)) {
    events |= found(db_.DML_FIND_FIRST_OF_MEMBER("PREVENTS,DFDPROCS"), 99);
    functions |= found(db_.DML_FIND_FIRST_OF_MEMBER("DFNXREF,DFDPROCS"), 100);
  }
  if (events) forms_.FM_SHOW_MESSAGE(Msg::DfdDeleteLosesEvents);
  if (functions) forms_.FM_SHOW_MESSAGE(Msg::DfdDeleteLosesFunctions);
}

// The sites number the first find, the ownership test and the find-next, in the order 95, 97, 96
// of the loop's text when firstSite is 95. The search ends at the first member that owns
// something.
bool SetDeleter::anyOwns(std::string_view members, std::string_view owned,
                         CALL_SITE_NUMBER firstSite) {
  for (bool more = found(db_.DML_FIND_FIRST_OF_MEMBER(pairOf(members, "DFDSETS")), firstSite); more;
       more = found(db_.DML_FIND_NEXT(members), firstSite + 2)) {
    if (found(db_.DML_FIND_FIRST_OF_MEMBER(pairOf(owned, members)), firstSite + 1)) return true;
  }
  return false;
}

// Starts again from the first process, whatever position the preview has left. A set without
// processes hands over an empty list.
bool SetDeleter::HLF_WRITE_DELETE_FILES(std::string_view setName) {
  std::vector<ProcessChange> processes;
  for (bool more = found(db_.DML_FIND_FIRST_OF_MEMBER("DFDPROCS,DFDSETS"), 801); more;
       more = found(db_.DML_FIND_NEXT("DFDPROCS"), 805)) {
    processes.push_back({DBCHECKX(db_.DML_GET_MEMBER_ITEM("DDPREF,DFDPROCS"), OK, 803)});
  }
  return followUp_.handOver({Work::Delete, std::string(setName)}, processes);
}

// Works from the bottom up: what a flow or a process name owns goes before its owner, and the set
// itself goes last, because its members are reached through it.
void SetDeleter::eraseSet() {
  // The delete also answers whether there is a next member, so the loop has no find-next.
  for (bool more = found(db_.DML_FIND_FIRST_OF_MEMBER("FLOWS,DFDSETS"), 111); more;
       more = found(db_.DML_DELETE_MEMBER("FLOWS"), 114)) {
    eraseMembers(db_, "DFINSTS", "FLOWS", 112);
  }
  for (bool more = found(db_.DML_FIND_FIRST_OF_MEMBER("DDPNAMES,DFDSETS"), 115); more;
       more = found(db_.DML_DELETE_MEMBER("DDPNAMES"), 120)) {
    eraseMembers(db_, "DESCRIPS", "DDPNAMES", 116);
    eraseMembers(db_, "DFDNPR", "DDPNAMES", 118);
  }
  eraseMembers(db_, "DSTORES", "DFDSETS", 121);
  // Has to come after the flows: while an instance still hangs on an external, that external
  // counts as used.
  HLF_ERASE_UNUSED_SOURCES();
  DBCHECKX(db_.DML_DELETE_MEMBER("DFDSETS"), OK_OR_END, 123);
}

// Goes through all externals, not just those of the set being erased. One is kept if it is the
// source or the target of at least one flow instance.
void SetDeleter::HLF_ERASE_UNUSED_SOURCES() {
  bool more = found(db_.DML_FIND_FIRST("SOURCES"), 105);
  while (more) {
    const bool used = found(db_.DML_FIND_FIRST_OF_MEMBER("FLOWFROM,SOURCES"), 106) ||
                      found(db_.DML_FIND_FIRST_OF_MEMBER("FLOWTO,SOURCES"), 107);
    more = used ? found(db_.DML_FIND_NEXT("SOURCES"), 109)
                : found(db_.DML_DELETE_MEMBER("SOURCES"), 108);
  }
}

}  // namespace talmerion::flowload
