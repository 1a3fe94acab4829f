/*
 * Runs one transaction from its command tail to its final commit and turns two kinds of exception
 * into lines for standard error. An ErrorStop is reported as it is; a FatalError first ends the
 * database, then shows a screen of its own. While the body runs, a hook in the BIOS commits before
 * each wait for a key.
 */
#include "services/transaction.h"

#include "base/error_stop.h"
#include "base/text.h"
#include "platform/database/database.h"
#include "platform/dos/machine.h"
#include "services/keyboard.h"
#include "services/screen.h"

namespace talmerion {
namespace {

constexpr int LONGEST_TAIL = 80;
constexpr int TAIL_TOO_LONG = 1;

// Commits before every wait for a key, for as long as it lives.
class CommitBeforeWaiting {
 public:
  CommitBeforeWaiting(Bios& bios, Database& database) : bios_(bios) {
    bios_.beforeWaiting([&database] { database.commit(); });
  }
  ~CommitBeforeWaiting() {
    // The hook has to go before the fatal-error screen waits for Enter, or that wait would commit
    // the changes of a transaction that failed.
    bios_.beforeWaiting([] {});
  }
  CommitBeforeWaiting(const CommitBeforeWaiting&) = delete;
  CommitBeforeWaiting& operator=(const CommitBeforeWaiting&) = delete;

 private:
  Bios& bios_;
};

std::string commandTail(const Transaction& transaction, const Session& session) {
  if (lengthOf(session.commandTail) > LONGEST_TAIL) {
    throw ErrorStop("The command tail is longer than 80 characters", TAIL_TOO_LONG);
  }
  // A tail of blanks alone counts as empty and leads to the prompt; any other is passed on with
  // its blanks.
  if (!trimmed(session.commandTail).empty()) return session.commandTail;
  Bios& bios = session.machine.bios();
  bios.writeConsole(std::string(transaction.parameterName) + ": ");
  return bios.readConsoleLine(LONGEST_TAIL);
}

// Writes console lines, so that it works before the library has started too.
void showFatalScreen(Machine& machine, const FatalStyle& style, const FatalError& error) {
  constexpr int EMPTY_LINES = 30;
  constexpr int NUMBER_WIDTH = 14;
  Screen screen(machine);
  screen.DS_SET_CURSOR(LAST_ROW, 0);  // from higher up, the empty lines leave some of the form
  const std::string stars = repeated('*', lengthOf(style.banner)) + "\n";
  machine.bios().writeConsole(
      repeated('\n', EMPTY_LINES) + stars + std::string(style.banner) + "\n" + stars +
      "\nError code    : " + rightAligned(error.code(), NUMBER_WIDTH) +
      "\nDatabase code : " + rightAligned(error.databaseCode(), NUMBER_WIDTH) +
      "\nDescription   : " + error.what() + "\n\n\n\n" + std::string(ENTER_SYMBOL) +
      " to continue " + (style.promptEndsLine || !machine.bios().hasTerminal() ? "\n" : ""));
  // Without a terminal nobody can press Enter, so waiting would hold up the run.
  if (!machine.bios().hasTerminal()) return;

  Keyboard keyboard(machine, screen);
  // Drops keys typed ahead, so that an earlier Enter does not dismiss the screen unread.
  keyboard.FM_FLUSH_KEYS();
  keyboard.KB_GET_KEY({Key::Enter});
}

}  // namespace

void FM_FATAL_ERROR(int errorCode, int databaseCode, const std::string& description) {
  throw FatalError(errorCode, databaseCode, description);
}

std::string runTransaction(const Transaction& transaction, Session session) {
  Database& database = session.database;
  try {
    // Scoped to the try block: unwinding removes the hook before a handler below runs.
    const CommitBeforeWaiting durability(session.machine.bios(), database);
    session.commandTail = commandTail(transaction, session);
    transaction.body(session);
    database.commit();
    return {};
  } catch (const ErrorStop& stop) {
    return stop.lines();
  } catch (const FatalError& error) {
    // The line names the file, perhaps by a link whose target holds any bytes at all.
    const std::string& failure = database.openFailure();
    const std::string cause = failure.empty() ? "" : shownSafely(failure) + "\n";
    database.DML_TERMINATE();
    const FatalStyle& style = transaction.fatalStyle;
    showFatalScreen(session.machine, style, error);
    // The screen shows the bare code, the error stop the shifted one: 16 with the default base of
    // 5000 becomes 5016.
    const ErrorStop stop(std::string(style.stopText), error.code() + style.stopBase,
                         error.databaseCode());
    return stop.lines() + cause;
  }
}

}  // namespace talmerion
