/*
 * Carries a load, reload or delete through one or two runs of the program. In run mode 1 the user
 * gives commands until one finishes or the user leaves; work still to be done goes into follow-up
 * files. In run mode 3 those files are read and removed, and the reload or delete they describe is
 * completed. Start comes first in both modes, as it opens the database and accepts the parameter
 * block that end writes to.
 */
#include "flowload/flowload.h"

#include "flowload/dialogue.h"
#include "flowload/follow_up_files.h"
#include "flowload/set_deleter.h"
#include "flowload/set_loader.h"
#include "messages/msg.h"
#include "platform/dos/machine.h"
#include "services/parameter_block.h"
#include "services/services.h"
#include "services/words.h"

namespace talmerion::flowload {
namespace {

constexpr std::string_view INTERACTIVE_RUN = "1";
constexpr std::string_view CONTINUATION_RUN = "3";
constexpr int PROFILE_NAME_LENGTH = 5;
constexpr int BAD_COMMAND_TAIL = 1;
constexpr int RUN_OPTION_AT_START = 103;
constexpr int RUN_OPTION_AT_END = 3;

struct COMMAND_TAIL {
  // Words count by position, so a switch that is off still needs one. In "S: TX - 1 [0000:0500]"
  // the "-" makes xSwitch false and keeps 1 in fourth place as the run mode.
  explicit COMMAND_TAIL(std::string_view text)
      : systemDirectory(CO_WORD_OF(text, 1)),
        printerProfile(CO_WORD_OF(text, 2, PROFILE_NAME_LENGTH)),
        xSwitch(upperCase(CO_WORD_OF(text, 3)).starts_with('X')),
        runMode(CO_WORD_OF(text, 4, 1)),
        blockAddress(CO_WORD_OF(text, 5)) {}

  std::string systemDirectory;
  std::string printerProfile;
  bool xSwitch;
  std::string runMode;
  std::string blockAddress;
};

class FlowLoad {
 public:
  explicit FlowLoad(Session& session) : tail_(session.commandTail), services_(session) {}

  void run() {
    start();
    bool userLeft = false;
    if (tail_.runMode == INTERACTIVE_RUN) {
      openPrinterAndSetRunOption();
      userLeft = !runCommands();
    } else {
      const std::optional<PendingWork> pending = takePendingWork();
      if (!pending) return;
      openPrinterAndSetRunOption();
      finish(*pending);
    }
    end(userLeft);
  }

 private:
  void start() {
    DBCHECKX(db_.DML_INIT(0), OK, 1);
    services_.FM_START(tail_.systemDirectory);
    if (tail_.blockAddress.empty()) {
      FM_FATAL_ERROR(BAD_COMMAND_TAIL, 0, "Parameter address not supplied");
    }
    if (!block_.MNU_SET_BLOCK_ADDRESS(tail_.blockAddress)) {
      FM_FATAL_ERROR(BAD_COMMAND_TAIL, 0, "Parameter address not valid");
    }
    if (tail_.runMode != INTERACTIVE_RUN && tail_.runMode != CONTINUATION_RUN) {
      FM_FATAL_ERROR(BAD_COMMAND_TAIL, 0, "Run mode must be 1 or 3");
    }
    // Written only once the block address and the run mode have been accepted, since the slot is
    // reached through that address.
    block_.MNU_PUT_SLOT(FOLLOW_UP_SLOT, "Insert by FLOWLOAD");
  }

  void openPrinterAndSetRunOption() {
    services_.printer.LP_OPEN_PRINTER(tail_.printerProfile);
    // The same switch governs the closing calls in end, so the two places must change together.
    if (tail_.xSwitch) DBCHECKX(db_.DML_SET_RUN_OPTION(RUN_OPTION_AT_START), OK, 36);
  }

  // Until one is finished, or the user leaves: then false.
  bool runCommands() {
    // What an earlier run has left goes as a whole: its files must not meet this run's pictures.
    followUp_.remove();
    deleter_.HLF_DELETE_SET(TEMPORARY_SET);

    services_.setUpPickLists(tail_.systemDirectory);
    while (const std::optional<Command> command = HLF_COMMAND_FORM(services_)) {
      // An abandoned command brings the form up again.
      if (carryOut(*command) == Outcome::Finished) return true;
    }
    return false;
  }

  Outcome carryOut(const Command& command) {
    // Load and reload share one path; the loader receives the whole command and with it the
    // letter.
    if (command.letter != DELETE) return loader_.FL_LOAD_SET(command);
    return deleter_.requestDelete(command.setName) ? Outcome::Finished : Outcome::Abandoned;
  }

  // Reads and removes the follow-up files. Work that has no process list is dropped.
  std::optional<PendingWork> takePendingWork() {
    // Asked before remove, which deletes the list along with the flag file.
    const bool listed = followUp_.hasProcessList();
    std::optional<PendingWork> pending = followUp_.pendingWork();
    followUp_.remove();
    if (listed || !pending) return pending;
    // The flag file is written before the list, so a flag alone can come from a handover that was
    // cut short. Its temporary set is then of no more use.
    deleter_.HLF_DELETE_SET(TEMPORARY_SET);
    return std::nullopt;
  }

  void finish(const PendingWork& pending) {
    if (pending.work == Work::Reload) {
      loader_.finishReload(pending.setName);
    } else {
      deleter_.finishDelete(pending.setName);
    }
  }

  // A user who leaves has handed nothing over, whatever files another has put there meanwhile.
  void end(bool userLeft) {
    // A process list that is still there keeps the slot filled for the caller.
    if (userLeft || !followUp_.hasProcessList()) block_.MNU_PUT_SLOT(FOLLOW_UP_SLOT, "");
    services_.forms.FM_SHOW_MESSAGE(Msg::Working);
    if (tail_.xSwitch) {
      DBCHECKX(db_.DML_SET_RUN_OPTION(RUN_OPTION_AT_END), OK, 37);
      DBCHECKX(db_.DML_END_RUN_OPTION(), OK, 38);
    }
    services_.forms.FM_CLOSE_MESSAGES();
    services_.printer.LP_SEND_EXIT_CODE();
  }

  // Members are built in this order, and the later ones take references to earlier ones: the
  // loader needs the deleter, which needs the follow-up files, which need the services. Changing
  // the order would use an object before it exists.
  COMMAND_TAIL tail_;
  Services services_;
  Database& db_ = services_.db;
  CALLER_PARAMETER_BLOCK block_{services_.machine.memory()};
  FollowUpFiles followUp_{services_.machine.dos()};
  SetDeleter deleter_{db_, services_.forms, followUp_};
  SetLoader loader_{services_, deleter_, followUp_};
};

void run(Session& session) { FlowLoad(session).run(); }

}  // namespace

const Transaction TRANSACTION{"flowload", "PARAMETER_LIST", run};

}  // namespace talmerion::flowload
