/*
 * Builds a DFD set in the database from checked pictures and answers questions about what it
 * already holds. The constructor creates the set and makes it the current owner in the sets below
 * it, and the later searches by key rely on that. FL_STORE_PICTURE stores each flow with the
 * objects at its ends, then makes the owners current and creates a flow instance that ties them
 * together. The check methods follow these links backwards, from a process or flow through an
 * instance to the picture it is on.
 */
#include "flowload/temporary_set.h"

#include <algorithm>
#include <array>

#include "schema/dfd.h"
#include "services/picture_names.h"
#include "services/repository_access.h"
#include "services/transaction.h"

namespace talmerion::flowload {
namespace {

// Needed only within storeProcess, so other code may use the same slot number between calls.
constexpr CURRENCY_SLOT NEW_PROCESS_SLOT = 1;
constexpr int LOADER_INCONSISTENCY = 12;

// How the objects that can end a flow are kept.
struct EndRecord {
  ObjectType type;
  // Compared character for character with the owner type that the database returns, so the blank
  // that fills DFDPROC up to eight characters is part of the value.
  std::string_view recordType;
  std::string_view set;
  std::string_view keyItem;
};
constexpr std::array<EndRecord, 3> END_RECORDS{{
    {ObjectType::Process, "DFDPROC ", "DFDPROCS", "DDPREF"},
    {ObjectType::DataStore, "DATASTOR", "DSTORES", "DATASREF"},
    {ObjectType::External, "EXSOURCE", "SOURCES", "EXNAME"},
}};

// Searches the table by whichever field is given. External is found at index 2; a value that is
// not there gives index 3, the table's size, and at() throws instead of reading past the end.
template <class Key>
const EndRecord& endRecordWith(Key EndRecord::*member, Key key) {
  return END_RECORDS.at(std::ranges::find(END_RECORDS, key, member) - END_RECORDS.begin());
}

}  // namespace

TemporarySet::TemporarySet(Database& db, SetOptions options, std::string_view today) : db_(db) {
  HLF_CREATE_SET(TEMPORARY_SET, options, today);
  // The new set has no members, so these finds may end at once. They are made for their side
  // effect: each leaves the new set as the current owner, and later searches by key look in it.
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DDPNAMES,DFDSETS"), OK_OR_END, 27);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DFDPROCS,DFDSETS"), OK_OR_END, 28);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DSTORES,DFDSETS"), OK_OR_END, 29);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DASNAMES,DFDSETS"), OK_OR_END, 30);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("FLOWS,DFDSETS"), OK_OR_END, 31);
}

void TemporarySet::HLF_CREATE_SET(std::string_view name, SetOptions options,
                                  std::string_view today) {
  // Designated initialisers must follow the order in which DFDSET declares its fields, hence
  // option2 before option1.
  const DFDSET set{.DFDNAME = name,
                   .note = "Created by transaction FLOWLOAD",
                   .created = today,
                   .option2 = options.view,
                   .option1 = options.system};
  DBCHECKX(db_.DML_CREATE_RECORD("DFDSET", set), OK, 94);
}

// Reaches the set's record as the owner in FLOWS, which the constructor has made current, so no
// search by the temporary name is needed.
void TemporarySet::rename(std::string_view name) {
  DBCHECKX(db_.DML_PUT_OWNER_ITEM("DFDNAME,FLOWS", name), OK, 32);
}

bool TemporarySet::holdsProcess(std::string_view reference) {
  return found(db_.DML_FIND_BY_KEY("DFDPROCS", reference), 19);
}

// An unknown process and one with the same name both give an empty result. Otherwise one flow
// instance at the process, outgoing if there is one and incoming if not, leads through FLOWON to
// the picture that is reported with the name.
std::optional<ProcessUse> TemporarySet::HLF_CHECK_PROCESS_NAME(std::string_view reference,
                                                               std::string_view name) {
  if (!found(db_.DML_FIND_BY_KEY("DFDPROCS", reference), 73)) return std::nullopt;
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("DFDNPR,DFDPROCS"), OK, 74);
  const std::string nameInUse = DBCHECKX(db_.DML_GET_OWNER_ITEM("DFDPNAME,DFDNPR"), OK, 75);
  if (nameInUse == name) return std::nullopt;

  if (found(db_.DML_FIND_FIRST_OF_MEMBER("FLOWFROM,DFDPROCS"), 76)) {
    DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("FLOWON,FLOWFROM"), OK, 78);
  } else {
    DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("FLOWTO,DFDPROCS"), OK_OR_END, 77);
    DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("FLOWON,FLOWTO"), OK, 79);
  }
  return ProcessUse{nameInUse, DBCHECKX(db_.DML_GET_OWNER_ITEM("DDPREF,FLOWON"), OK, 80)};
}

// Looks the store up by reference and by name, each time with the caller's own values. If the set
// has D1 CUSTOMERS and D2 ORDERS, then D1 ORDERS gives back D2 and CUSTOMERS. A store that is new
// in both respects stays equal to itself and gives an empty result.
std::optional<StoreKeys> TemporarySet::HLF_CHECK_DATA_STORE(const StoreKeys& store) {
  StoreKeys stored = store;
  if (found(db_.DML_FIND_BY_KEY("DSTORES", store.reference), 81)) {
    stored.name = DBCHECKX(db_.DML_GET_MEMBER_ITEM("DASNAME,DSTORES"), OK, 82);
  }
  if (found(db_.DML_FIND_BY_KEY("DASNAMES", store.name), 83)) {
    stored.reference = DBCHECKX(db_.DML_GET_MEMBER_ITEM("DATASREF,DASNAMES"), OK, 84);
  }
  if (stored == store) return std::nullopt;
  return stored;
}

std::optional<FlowUse> TemporarySet::HLF_FLOW_LAST_USE(std::string_view name) {
  if (!found(db_.DML_FIND_BY_KEY("FLOWS", name), 86)) return std::nullopt;
  // A stored flow has at least one instance, because FL_STORE_PICTURE creates both; so only OK is
  // accepted. The instance is then made current in the three other sets it belongs to, whose
  // owners are the two ends and the picture.
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DFINSTS,FLOWS"), OK, 87);
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("FLOWFROM,DFINSTS"), OK, 88);
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("FLOWTO,DFINSTS"), OK, 89);
  DBCHECKX(db_.DML_MEMBER_FROM_MEMBER("FLOWON,FLOWTO"), OK, 90);
  const std::string picture = DBCHECKX(db_.DML_GET_OWNER_ITEM("DDPREF,FLOWON"), OK, 91);
  const std::string sourceType = DBCHECKX(db_.DML_GET_OWNER_TYPE("FLOWFROM"), OK, 92);
  const std::string targetType = DBCHECKX(db_.DML_GET_OWNER_TYPE("FLOWTO"), OK, 93);
  return FlowUse{{HLF_OWNER_KEY("FLOWFROM", sourceType), HLF_OWNER_KEY("FLOWTO", targetType)},
                 picture};
}

// A flow can end at three types of record, each with its own key item, so the owner's type has to
// be known before its key can be read.
FlowEnd TemporarySet::HLF_OWNER_KEY(std::string_view endSet, std::string_view recordType) {
  const EndRecord& end = endRecordWith(&EndRecord::recordType, recordType);
  return {end.type, DBCHECKX(db_.DML_GET_OWNER_ITEM(pairOf(end.keyItem, endSet)), OK, 85)};
}

void TemporarySet::FL_STORE_PICTURE(std::string_view processNumber, const DFD_PICTURE& picture) {
  // The top process appears as an object in no picture above it, so it is created here, with its
  // reference as its name as well.
  if (processNumber == TOP_PROCESS && !holdsProcess(TOP_PROCESS)) {
    const std::string top(TOP_PROCESS);
    FL_STORE_OBJECT({.type = ObjectType::Process, .reference = top, .nameLine1 = top});
  }
  // Objects are stored only as ends of flows; one that no flow touches is not stored.
  for (const FLOW_ENTRY& flow : picture.flows) {
    const OBJECT_ENTRY& source = picture.objects.at(flow.source.value());
    const OBJECT_ENTRY& target = picture.objects.at(flow.target.value());
    // Flow and objects are stored before the owners are made current, as the searches and
    // creations involved move the same positions.
    FL_STORE_FLOW(flow);
    FL_STORE_OBJECT(source);
    FL_STORE_OBJECT(target);

    // A new instance joins the current owners of its four sets.
    DBCHECKX(db_.DML_FIND_BY_KEY("DFDPROCS", processNumber), OK, 20);
    DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("FLOWON,DFDPROCS"), OK_OR_END, 21);
    FL_JOIN_FLOW_END(source, "FLOWFROM");
    FL_JOIN_FLOW_END(target, "FLOWTO");
    DBCHECKX(db_.DML_FIND_BY_KEY("FLOWS", flow.name), OK, 22);
    DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DFINSTS,FLOWS"), OK_OR_END, 23);
    DBCHECKX(db_.DML_CREATE_RECORD("FLOWINST", FLOWINST{}), OK, 24);
  }
}

// Flows of the same name share one record, in this picture or across several, and each use adds an
// instance. A new reference number is drawn only for a new name.
void TemporarySet::FL_STORE_FLOW(const FLOW_ENTRY& flow) {
  if (found(db_.DML_FIND_BY_KEY("FLOWS", flow.name), 15)) return;
  const IOFLOW record{.IOREF = CO_NEXTREF(db_, "FLOWREFS", "IOREF"), .name = flow.name};
  DBCHECKX(db_.DML_CREATE_RECORD("IOFLOW", record), OK, 16);
}

void TemporarySet::FL_STORE_OBJECT(const OBJECT_ENTRY& object) {
  if (object.type == ObjectType::Process) storeProcess(object);
  if (object.type == ObjectType::DataStore) storeDataStore(object);
  if (object.type == ObjectType::External) storeExternal(object);
}

void TemporarySet::storeProcess(const OBJECT_ENTRY& process) {
  const std::string name = fullName(process);
  const bool nameKnown = found(db_.DML_FIND_BY_KEY("DDPNAMES", name), 1);
  if (found(db_.DML_FIND_BY_KEY("DFDPROCS", process.reference), 2)) {
    // A process that is already there must have come with a known name. FL_LOAD_PICTURE stores
    // only pictures that have passed FL_CHECK_PICTURE, so an unknown name here is treated as
    // fatal.
    if (!nameKnown) FM_FATAL_ERROR(LOADER_INCONSISTENCY, 0, "DFD loader inconsistency");
    return;
  }
  if (!nameKnown) DBCHECKX(db_.DML_CREATE_RECORD("DDPRNAME", DDPRNAME{name}), OK, 3);

  // The level is the number of dots: 0 for "4" and 2 for "2.1.3".
  const auto level = static_cast<std::int16_t>(std::ranges::count(process.reference, '.'));
  const DFDPROC record{process.reference, level, process.textB};
  DBCHECKX(db_.DML_CREATE_RECORD("DFDPROC", record), OK, 4);
  // Finding the name makes another record the run unit. The new process is kept in the slot and
  // brought back, so that the connect links the process, and not the name, into DFDNPR.
  DBCHECKX(db_.DML_SAVE_RUN_UNIT(NEW_PROCESS_SLOT), OK, 5);
  DBCHECKX(db_.DML_FIND_BY_KEY("DDPNAMES", name), OK, 6);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER("DFDNPR,DDPNAMES"), OK_OR_END, 7);
  DBCHECKX(db_.DML_RUN_UNIT_FROM_SLOT(NEW_PROCESS_SLOT), OK, 8);
  DBCHECKX(db_.DML_CONNECT("DFDNPR"), OK, 9);
}

// A match on either the reference or the name is enough to use the existing store. The reference
// must not be empty, because its first character is stored as well: "D3" gives 'D'.
void TemporarySet::storeDataStore(const OBJECT_ENTRY& store) {
  if (found(db_.DML_FIND_BY_KEY("DSTORES", store.reference), 10)) return;
  if (found(db_.DML_FIND_BY_KEY("DASNAMES", fullName(store)), 11)) return;
  const DATASTOR record{store.reference, fullName(store), store.reference.at(0)};
  DBCHECKX(db_.DML_CREATE_RECORD("DATASTOR", record), OK, 12);
}

// SOURCES does not belong to one DFD set, so an external that another set has brought is found
// here and used again.
void TemporarySet::storeExternal(const OBJECT_ENTRY& external) {
  const EXSOURCE record{fullName(external), "External source or recipient"};
  if (found(db_.DML_FIND_BY_KEY("SOURCES", record.EXNAME), 13)) return;
  DBCHECKX(db_.DML_CREATE_RECORD("EXSOURCE", record), OK, 14);
}

// Makes the object the current owner in endSet. For a flow between two processes the second call
// moves the position in DFDPROCS, but FLOWFROM keeps the source while FLOWTO gets the target. An
// object without flows at that end is accepted.
void TemporarySet::FL_JOIN_FLOW_END(const OBJECT_ENTRY& object, std::string_view endSet) {
  const std::string_view set = endRecordWith(&EndRecord::type, object.type).set;
  DBCHECKX(db_.DML_FIND_BY_KEY(set, FL_OBJECT_KEY(object)), OK, 17);
  DBCHECKX(db_.DML_FIND_FIRST_OF_MEMBER(pairOf(endSet, set)), OK_OR_END, 18);
}

}  // namespace talmerion::flowload
