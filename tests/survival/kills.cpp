#include "survival/kills.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <span>
#include <thread>

#include "companions/launcher/project.h"

namespace talmerion::survival {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The text of a query's rows.
std::string answerTo(const TestProject& project, const std::string& sql) {
  sqlite3* handle = nullptr;
  sqlite3_open(repositoryFile(project.directory.path()).c_str(), &handle);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(handle, sqlite3_close);
  const auto addRow = [](void* text, int count, char** values, char**) {
    for (const char* value : std::span(values, count)) {
      static_cast<std::string*>(text)->append(value ? value : "").append("\n");
    }
    return SQLITE_OK;
  };
  std::string text;
  if (sqlite3_exec(handle, sql.c_str(), addRow, &text, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(handle));
  }
  return text;
}

// A hash of every row, so of those too that no export reaches. The counter of record ids is left
// out: a temporary set that was deleted again has moved it on.
std::size_t rowsOf(const TestProject& project) {
  const std::string selects = answerTo(project,
                                       "SELECT 'SELECT * FROM ' || name || ';' FROM sqlite_schema "
                                       "WHERE type = 'table' AND name != 'serial' ORDER BY name");
  return std::hash<std::string>()(answerTo(project, selects));
}

std::uintmax_t logSize(const TestProject& project) {
  std::error_code missing;
  const auto size = fs::file_size(repositoryFile(project.directory.path()) += "-wal", missing);
  return missing ? 0 : size;
}

bool hasEnded(pid_t child) {
  siginfo_t end{};
  return waitid(P_PID, child, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid != 0;
}

}  // namespace

KillTarget::KillTarget(Action action) : action_(std::move(action)) {
  action_.prepare(start_);
  exports_.before = start_.exported();
  rowsBefore_ = rowsOf(start_);

  const auto project = freshProject();
  Clock::time_point started;
  action_.carryOut(*project, check([&](const Display&) { started = Clock::now(); }));
  duration_ = Clock::now() - started;
  exports_.after = project->exported();
  rowsAfter_ = rowsOf(*project);
  if (exports_.after == exports_.before || !project->brokenRules().empty()) {
    throw std::runtime_error("The " + action_.name + " fails even when it is left in peace");
  }
}

std::unique_ptr<TestProject> KillTarget::freshProject() const {
  auto project = std::make_unique<TestProject>();
  fs::copy(start_.directory.path(), project->directory.path(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return project;
}

// Storing is a small part of an action's time and the part that matters, so every other kill
// waits for it. A kill that comes too late does not count, and is tried again sooner.
Tally KillTarget::killAndInspect(unsigned seed) const {
  constexpr int STEPS = 1000;
  Dice dice(seed);
  const bool onceWriting = dice.oneIn(2);
  for (Seconds span = onceWriting ? duration_ / (1 << dice.below(7)) : duration_;; span /= 2) {
    const auto project = freshProject();
    if (!kill(*project, onceWriting, span * dice.below(STEPS) / STEPS)) continue;
    const bool logged = logSize(*project) > 0;
    const std::string stored = whatIsStored(*project);
    const bool torn = logged && stored == "nothing";
    return {{"kills in all", 1},
            {action_.name + ": stored " + stored + (torn ? ", killed while writing" : ""), 1}};
  }
}

// False when the action was over first.
bool KillTarget::kill(TestProject& project, bool onceWriting, Seconds delay) const {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    try {
      action_.carryOut(project, check([](const Display&) { raise(SIGSTOP); }));
    } catch (const std::exception& failure) {
      std::cerr << failure.what() << '\n';
      _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
  }

  int status = 0;
  waitpid(child, &status, WUNTRACED);
  if (!WIFSTOPPED(status)) throw std::runtime_error("The " + action_.name + " did not start");
  const std::uintmax_t loggedAtStart = logSize(project);
  ::kill(child, SIGCONT);
  while (onceWriting && logSize(project) == loggedAtStart && !hasEnded(child)) {
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  if (status != 0) throw std::runtime_error("The " + action_.name + " failed by itself");
  return false;
}

std::string KillTarget::whatIsStored(TestProject& project) const {
  const auto fail = [this](const std::string& what) {
    throw std::runtime_error("After a kill during the " + action_.name + ": " + what);
  };
  project.openRepository();
  const std::string verdict = answerTo(project, "PRAGMA integrity_check");
  if (verdict != "ok\n") fail(verdict);

  const std::size_t rows = rowsOf(project);
  std::string stored = rows == rowsBefore_ ? "nothing" : "all";
  if (rows != rowsBefore_ && rows != rowsAfter_) {
    if (!action_.stepShownBy) fail("a part of it is stored");
    for (const std::string& rule : project.brokenRules()) fail(rule);
    stored = action_.stepShownBy(project.exported(), exports_);
  }
  if (!action_.recover) return stored;

  action_.recover(project);
  const std::size_t recovered = rowsOf(project);
  if (recovered == rowsAfter_) return rows == recovered ? stored : stored + ", finished later";
  if (recovered != rowsBefore_ || rows == rowsAfter_) fail("the next start does damage");
  return rows == recovered ? stored : stored + ", dropped later";
}

}  // namespace talmerion::survival
