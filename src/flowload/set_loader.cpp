/*
 * Loads a directory of pictures into a temporary DFD set and then gives that set its real name, or
 * puts it in the place of an existing set. FL_LOAD_SET asks for the options, has each picture
 * read, checked and stored, and erases the temporary set if something fails. A reload goes on to
 * compare the two sets and to ask about losses. It then finishes at once or, when processes are
 * lost or renamed, hands the rest over, and finishReload does the exchange.
 */
#include "flowload/set_loader.h"

#include "flowload/picture_checks.h"
#include "flowload/picture_reader.h"
#include "flowload/reload_comparison.h"
#include "messages/msg.h"
#include "platform/dos/machine.h"
#include "schema/dfd.h"
#include "services/calendar.h"
#include "services/picture_names.h"

namespace talmerion::flowload {
namespace {

constexpr Field WARNING_LINE{15, 0};

// A file that cannot be read gives an empty picture with one fault, such as "DOS error 2" and the
// path, so the caller handles it like a damaged one.
PictureReading readPictureFile(Dos& dos, const std::string& path) {
  const auto [error, lines] = dos.readLines(path);
  if (error == DOS_OK) return readPicture(lines, path);
  return {{}, {{REPORT_CODE::UnreadablePicture, "DOS error " + std::to_string(error), path}}};
}

}  // namespace

SetLoader::SetLoader(Services& services, SetDeleter& deleter, FollowUpFiles& followUp)
    : services_(services),
      db_(services.db),
      forms_(services.forms),
      deleter_(deleter),
      followUp_(followUp),
      report_(services.printer) {}

Outcome SetLoader::FL_LOAD_SET(const Command& command) {
  const bool isReload = command.letter == RELOAD;
  // A reload offers the options of the existing set. They are read before the temporary set is
  // created, because visiting another DFD set afterwards would move the current position away from
  // it.
  const std::optional<SetOptions> options = HLF_SET_OPTIONS_FORM(
      services_, command.setName, isReload ? optionsOf(command.setName) : SetOptions{});
  if (!options) return Outcome::Abandoned;

  forms_.FM_SHOW_MESSAGE(Msg::Working);
  const auto pictures = UT_LIST_PICTURES(services_.machine.dos(), command.directory);
  TemporarySet set(db_, *options, CO_GET_DATE(services_.machine));
  if (!loadPictures(pictures, command.directory, set)) {
    deleter_.HLF_DELETE_SET(TEMPORARY_SET);
    forms_.FM_SHOW_MESSAGE(Msg::WorkDone);
    report_.end();
    return Outcome::Abandoned;
  }
  if (!isReload) {
    report_.end();
    set.rename(command.setName);
    return Outcome::Finished;
  }
  const Outcome outcome = reload(command.setName);
  // After a hand-over the outcome is Finished and the temporary set stays, since finishReload
  // still needs it.
  if (outcome == Outcome::Abandoned) deleter_.HLF_DELETE_SET(TEMPORARY_SET);
  return outcome;
}

// The set must exist, as the find accepts only OK.
SetOptions SetLoader::optionsOf(std::string_view setName) {
  DBCHECKX(db_.DML_FIND_BY_KEY("DFDSETS", setName), OK, 25);
  const auto set = DBCHECKX(db_.DML_GET_MEMBER<DFDSET>("DFDSETS"), OK, 26);
  return {.system = set.option1, .view = set.option2};
}

bool SetLoader::loadPictures(const std::vector<PICTURE_ENTRY>& pictures, std::string_view directory,
                             TemporarySet& set) {
  unnamedFlows_ = 0;
  bool sound = true;
  for (const PICTURE_ENTRY& entry : pictures) {
    // A picture is stored under its own process, which an earlier picture must have brought. After
    // an error nothing is stored any more, and the rest are only checked.
    const std::string& number = entry.processNumber;
    if (entry.used && (!sound || number == TOP_PROCESS || set.holdsProcess(number))) {
      // The picture is stored only if all those before it passed; its own result affects the later
      // ones. Once false, the result stays false, but the checks go on so that the report covers
      // the remaining pictures too.
      sound &= FL_LOAD_PICTURE(entry, directory, set, sound);
    } else {
      report_.HLF_REPORT_LINE(number, directory, {REPORT_CODE::UnusedPicture});
    }
  }
  return sound;
}

bool SetLoader::FL_LOAD_PICTURE(const PICTURE_ENTRY& entry, std::string_view directory,
                                TemporarySet& set, bool store) {
  const auto report = [&](const ReportEntry& failure) {
    report_.HLF_REPORT_LINE(entry.processNumber, directory, failure);
  };
  showProgress(forms_, "Loading " + entry.processNumber + " ...");
  auto [picture, faults] = readPictureFile(services_.machine.dos(), entry.path);
  for (const ReportEntry& fault : faults) report(fault);
  // Comes before the checks and the storing, which both work with flow names.
  nameUnnamedFlows(picture);
  const bool ok = faults.empty() && FL_CHECK_PICTURE(entry.processNumber, picture, set, report);
  if (ok && store) set.FL_STORE_PICTURE(entry.processNumber, picture);
  forms_.FM_CLEAR_ROW(MESSAGE_ROW);
  return ok;
}

// The count runs on from picture to picture. If the first has two unnamed flows, they become
// FLOW_1 and FLOW_2, and the next picture starts with FLOW_3. Starting afresh would make different
// flows share one record, as the set keeps one per name.
void SetLoader::nameUnnamedFlows(DFD_PICTURE& picture) {
  for (FLOW_ENTRY& flow : picture.flows) {
    if (flow.name.empty()) flow.name = "FLOW_" + std::to_string(++unnamedFlows_);
  }
}

Outcome SetLoader::reload(const std::string& setName) {
  ReloadComparison comparison(db_, setName, TEMPORARY_SET);
  const bool warned =
      comparison.CHK_ASSOCIATIONS_LOST(STORE_ENTITIES, report_, REPORT_CODE::EntityAssociationLost);
  const auto [lost, renamed] = comparison.CHK_LIST_PROCESS_CHANGES();
  // The comparison above may still have written warnings, so the report ends only here, before the
  // user is asked.
  report_.end();
  if (!confirmLosses(!lost.empty(), warned)) return Outcome::Abandoned;
  // Lost associations alone need no hand-over. Renamed processes do, although they raise no
  // question.
  if (lost.empty() && renamed.empty()) {
    finishReload(setName);
    return Outcome::Finished;
  }

  std::vector<ProcessChange> changes = lost;
  changes.insert(changes.end(), renamed.begin(), renamed.end());
  db_.commit();  // the files must never speak of a temporary set that is not there
  if (followUp_.handOver({Work::Reload, setName}, changes)) return Outcome::Finished;
  forms_.FM_ERROR_MESSAGE(Msg::DfdFollowUpNotWritten);
  // The caller answers this by deleting the temporary set, which has already been committed.
  return Outcome::Abandoned;
}

// Asks only if there is something to lose; otherwise the reload goes ahead without a question.
bool SetLoader::confirmLosses(bool processes, bool associations) {
  if (!processes && !associations) return true;
  if (processes) {
    forms_.showFixed(WARNING_LINE, "Warning : One or more processes will be lost in reloading !");
  }
  if (associations) forms_.FM_SHOW_MESSAGE(Msg::DfdReloadLosesEntities);
  forms_.FM_SHOW_MESSAGE(Msg::DfdAnswerKeys);
  forms_.FM_BELL();
  return forms_.FM_ASK_YES_NO("Do you wish to proceed (Y/N) ? ");
}

// The order matters: the associations leave the old stores before these are erased, and the old
// set is gone before its name is given to the new one. Externals that both sets use survive the
// deletion, because flow instances of the temporary set still hang on them.
void SetLoader::finishReload(std::string_view setName) {
  forms_.FM_SHOW_MESSAGE(Msg::Working);
  UnitOfWork work(db_);
  ReloadComparison(db_, setName, TEMPORARY_SET).CHK_CARRY_ASSOCIATIONS(STORE_ENTITIES);
  deleter_.HLF_DELETE_SET(setName);
  // The deletion has moved the current position, so the temporary set must be found again before
  // its name is changed.
  DBCHECKX(db_.DML_FIND_BY_KEY("DFDSETS", TEMPORARY_SET), OK, 33);
  DBCHECKX(db_.DML_PUT_MEMBER_ITEM("DFDNAME,DFDSETS", setName), OK, 34);
  work.complete();
}

}  // namespace talmerion::flowload
