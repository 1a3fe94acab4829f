/*
 * Runs the whole transaction: starts the services, shows the entry screen, then generates the
 * schema while exceptions go to a report. The stages build on each other, with all records made
 * before any set, because sets look up their owners in the run's table, and areas made last, after
 * every record has been placed.
 */
#include "ldspds/schemabuild.h"

#include "ldspds/areas.h"
#include "ldspds/elements.h"
#include "ldspds/entry_screen.h"
#include "ldspds/generation.h"
#include "ldspds/records.h"
#include "ldspds/sets.h"
#include "messages/msg.h"
#include "services/calendar.h"
#include "services/services.h"
#include "services/words.h"

namespace talmerion::ldspds {
namespace {

constexpr int PROFILE_NAME_LENGTH = 2;

struct RunState {
  std::string printerProfile;
  SchemaRequest request;
};

void SE_START(Services& services, std::string_view directory) {
  services.FM_START(directory);
  services.setUpPickLists(directory);
}

RunState SG_INIT(Services& services, std::string_view commandTail) {
  SE_START(services, CO_WORD_OF(commandTail, 1));
  DBCHECK(services.db.DML_INIT(0), OK);
  // The last diagram used is only a proposal for the entry screen.
  const Name lds = CO_GETDEFAULT(services.db, LAST_DIAGRAM);
  return {CO_WORD_OF(commandTail, 2, PROFILE_NAME_LENGTH), {.lds = lds.str()}};
}

void SG_MAKE_ELEMENTS_AND_SETS(Generation& run, Areas& areas) {
  Database& db = run.db;
  Elements elements(run);
  Sets sets(run, elements, areas);
  for (TableEntry& entry : run.table) {
    // Entity and record are made current together, since the element and set code works on the
    // current members. The three calls that follow make the record the owner of its element and
    // set lists, which may still be empty.
    DBCHECKX(db.DML_FIND_BY_KEY("ENTREFS", entry.entity), OK, 240);
    DBCHECKX(db.DML_FIND_BY_KEY("PDRREFS", entry.record), OK, 241);
    DBCHECKX(db.DML_FIND_FIRST_OF_MEMBER("PDGROUPS,PDRREFS"), OK_OR_END, 255);
    DBCHECKX(db.DML_FIND_FIRST_OF_MEMBER("PDGNAMES,PDRREFS"), OK_OR_END, 265);
    DBCHECKX(db.DML_FIND_FIRST_OF_MEMBER("PDRTO,PDRREFS"), OK_OR_END, 275);
    // Elements come before sets, because the keys of an index set are matched against the elements
    // of the detail's record.
    elements.makeElementsOfEntity(entry.calc);
    const ViaChoice via = sets.makeSetsOfDetail();
    // The VIA choice is collected for every record but used only if the record is not CALC.
    if (entry.calc) {
      areas.SG_PLACE_CALC(entry);
    } else {
      areas.SG_PLACE_VIA(entry, via);
    }
  }
}

// Half a schema would look whole and could not be deleted, so it is stored whole or not at all.
void generate(Services& services, EntryScreen& screen, const SchemaRequest& request,
              ExceptionReport& report) {
  UnitOfWork schema(services.db);
  Generation run(services.db, report, request.transfer == YES);
  Areas areas(run);
  screen.SE_PROGRESS(Msg::CreatingSchema);
  run.store.SG_MAKE_SCHEMA(request.schema, CO_GET_DATE(services.machine));
  screen.SE_PROGRESS(Msg::CreatingRecords);
  Records(run).SG_MAKE_RECORDS();
  screen.SE_PROGRESS(Msg::CreatingElementsAndSets);
  SG_MAKE_ELEMENTS_AND_SETS(run, areas);
  screen.SE_PROGRESS(Msg::CreatingAreas);
  areas.SG_MAKE_AREAS();
  // Has to follow the last thing stored, as only this call marks the unit of work as complete.
  schema.complete();
  services.forms.FM_CLEAR_ROW(MESSAGE_ROW);  // the report may still be on the screen
}

void SG_MAIN(Session& session) {
  Services services(session);
  const RunState state = SG_INIT(services, session.commandTail);
  EntryScreen screen(services, state.request);
  if (screen.SE_ENTRY_SCREEN() == Key::Esc) return;

  // Taken from the screen, not from state, which held only the initial values.
  const SchemaRequest& request = screen.request();
  ExceptionReport report(services.printer);
  // Opened before generating, which writes its exceptions to this report.
  report.SR_OPEN(state.printerProfile, request.lds, request.schema);
  generate(services, screen, request, report);
  report.SR_CLOSE();
}

}  // namespace

// A const at namespace scope is local to its file by default; the extern declaration in the
// included header makes this one visible to main.
const Transaction TRANSACTION{"schemabuild", "PARAMETER_LIST", SG_MAIN};

}  // namespace talmerion::ldspds
