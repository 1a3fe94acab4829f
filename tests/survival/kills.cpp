#include "survival/kills.h"

#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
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

// A hash of every row, so of those too that no export reaches. The counters of record ids and of
// commits are left out, since a temporary set that was deleted again has moved them on, and so is
// the directory where the last writer opened the file, which differs from copy to copy.
std::size_t rowsOf(const TestProject& project) {
  const std::string selects =
      answerTo(project,
               "SELECT 'SELECT * FROM ' || name || ';' FROM sqlite_schema "
               "WHERE type = 'table' AND name NOT IN ('serial', 'commits', 'place') ORDER BY name");
  return std::hash<std::string>()(answerTo(project, selects));
}

std::uintmax_t logSize(const TestProject& project) {
  std::error_code missing;
  const auto size = fs::file_size(repositoryFile(project.directory.path()) += "-wal", missing);
  return missing ? 0 : size;
}

// As a program leaves it that crashed after a commit, which then comes before the action's own in
// the log. Only then can a commit whose sync failed stay in the log.
void leaveCommitInLog(const TestProject& project) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    sqlite3* handle = nullptr;
    sqlite3_open(repositoryFile(project.directory.path()).c_str(), &handle);
    // A change that leaves a row as it was would not be written.
    sqlite3_exec(handle, "UPDATE commits SET number = number + 1", nullptr, nullptr, nullptr);
    _exit(EXIT_SUCCESS);  // with the connection open, so that the log stays
  }
  waitpid(child, nullptr, 0);
  if (logSize(project) == 0) throw std::runtime_error("no commit was left in the log");
}

bool hasEnded(pid_t child) {
  siginfo_t end{};
  return waitid(P_PID, child, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid != 0;
}

// Once the tracer has seized the process, each of its syncs goes through strace.
bool isTracedBy(pid_t child, pid_t tracer) {
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("TracerPid:")) return std::stol(line.substr(line.find(':') + 1)) == tracer;
  }
  return false;
}

// What a program says of the change whose commit failed.
bool isToldStored(const std::string& failure) {
  return failure.find("last change stored") != std::string::npos ||
         failure.find("change stored, perhaps not yet safe on disk") != std::string::npos ||
         failure.find("the import is stored") != std::string::npos;
}

// A repository that cannot be opened has had nothing done to it; a writer that opens it in a new
// place records that place first, and that commit's sync may fail.
bool isToldLost(const std::string& failure) {
  return failure.find("last change not stored") != std::string::npos ||
         failure.find("nothing was imported") != std::string::npos ||
         failure.find("cannot be opened") != std::string::npos;
}

}  // namespace

Target::Target(Action action) : action_(std::move(action)) {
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

std::unique_ptr<TestProject> Target::freshProject() const {
  auto project = std::make_unique<TestProject>();
  fs::copy(start_.directory.path(), project->directory.path(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return project;
}

// Storing is a small part of an action's time and the part that matters, so every other kill
// waits for it. A kill that comes too late does not count, and is tried again sooner.
Tally Target::killAndInspect(unsigned seed) const {
  constexpr int STEPS = 1000;
  Dice dice(seed);
  const bool onceWriting = dice.oneIn(2);
  for (Seconds span = onceWriting ? duration_ / (1 << dice.below(7)) : duration_;; span /= 2) {
    const auto project = freshProject();
    if (!kill(*project, onceWriting, span * dice.below(STEPS) / STEPS)) continue;
    const bool logged = logSize(*project) > 0;
    const std::string stored = whatIsStored(*project, "a kill");
    const bool torn = logged && stored == "nothing";
    return {{"kills in all", 1},
            {action_.name + ": stored " + stored + (torn ? ", killed while writing" : ""), 1}};
  }
}

// False when the action was over first.
bool Target::kill(TestProject& project, bool onceWriting, Seconds delay) const {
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

// A failure that comes too late, when the action has no more syncs, does not count, and is tried
// again sooner.
Tally Target::failSyncsAndInspect(unsigned seed) const {
  constexpr int MOST_SYNCS = 32;
  Dice dice(seed);
  const std::string error = dice.oneIn(2) ? "EIO" : "ENOSPC";
  const bool fromThenOn = dice.oneIn(2);
  const bool afterACrash = dice.oneIn(2);
  for (int most = MOST_SYNCS;; most = std::max(1, most / 2)) {
    const auto project = freshProject();
    if (afterACrash) leaveCommitInLog(*project);
    const std::string first = std::to_string(1 + dice.below(most));
    const Told told = runWithFailingSyncs(
        *project, "inject=fdatasync:error=" + error + ":when=" + first + (fromThenOn ? "+" : ""));
    if (!told.injected) continue;

    project->openRepository();
    const std::size_t rows = rowsOf(*project);
    const std::string failure = "sync " + first + (fromThenOn ? " and those after it" : " alone") +
                                " failed with " + error + (afterACrash ? ", after a crash" : "");
    const std::string stored = whatIsStored(*project, failure);
    std::string verdict = verdictOn(told, rows);
    if (verdict.empty()) {
      throw std::runtime_error("After " + failure + " in the " + action_.name + ": " +
                               (told.ended ? "it ended as usual, but is not stored whole"
                                           : "what it told is not true:\n" + told.failure));
    }
    if (afterACrash) verdict += " after a crash";
    return {{"sync failures in all", 1}, {action_.name + ": " + verdict + ", stored " + stored, 1}};
  }
}

// What the action told, if it is true of the rows that it left; empty if it is not. An action
// stored in steps holds some of them after any failure.
std::string Target::verdictOn(const Told& told, std::size_t rows) const {
  const bool inSteps = static_cast<bool>(action_.stepShownBy);
  if (told.ended) return rows == rowsAfter_ ? "done" : "";
  if (isToldStored(told.failure)) {
    return (inSteps ? rows != rowsBefore_ : rows == rowsAfter_) ? "told stored" : "";
  }
  if (isToldLost(told.failure)) {
    return (inSteps ? rows != rowsAfter_ : rows == rowsBefore_) ? "told not stored" : "";
  }
  return "";
}

// The action stops at its start, strace seizes it, and it goes on with the syncs that strace fails.
Target::Told Target::runWithFailingSyncs(TestProject& project, const std::string& injection) const {
  const fs::path log = project.directory.path().parent_path() /
                       (project.directory.path().filename().string() + ".syncs");
  const fs::path said = log.string() + ".said";
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    const auto stop = [](const Display&) {
      prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
      raise(SIGSTOP);
    };
    try {
      action_.carryOut(project, check(stop));
    } catch (const std::exception& failure) {
      // The fatal-error screen has the description, which the error stop leaves out.
      std::ofstream(said) << failure.what() << screenText(project.console.display());
      _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
  }

  int status = 0;
  waitpid(child, &status, WUNTRACED);
  if (!WIFSTOPPED(status)) throw std::runtime_error("The " + action_.name + " did not start");
  const pid_t tracer = fork();
  if (tracer < 0) throw std::runtime_error("cannot start a process");
  if (tracer == 0) {
    const std::string traced = std::to_string(child);
    execlp("strace", "strace", "-qq", "-f", "-o", log.c_str(), "-e", "trace=fdatasync", "-e",
           injection.c_str(), "-p", traced.c_str(), nullptr);
    std::cerr << "cannot run strace: " << std::strerror(errno) << '\n';
    _exit(EXIT_FAILURE);
  }
  while (!isTracedBy(child, tracer)) {
    if (waitpid(tracer, &status, WNOHANG) == tracer) {
      ::kill(child, SIGKILL);
      waitpid(child, &status, 0);
      throw std::runtime_error("strace, which makes the syncs fail, could not trace the " +
                               action_.name);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::kill(child, SIGCONT);
  waitpid(child, &status, 0);
  int traceStatus = 0;
  waitpid(tracer, &traceStatus, 0);
  if (WIFSIGNALED(status)) {
    throw std::runtime_error("The " + action_.name + " died of " + strsignal(WTERMSIG(status)));
  }

  std::ifstream syncs(log);
  const std::string traced{std::istreambuf_iterator<char>(syncs), {}};
  std::ifstream saidFile(said);
  Told told{.injected = traced.find("(INJECTED)") != std::string::npos,
            .ended = WEXITSTATUS(status) == EXIT_SUCCESS,
            .failure = {std::istreambuf_iterator<char>(saidFile), {}}};
  fs::remove(log);
  fs::remove(said);
  return told;
}

std::string Target::whatIsStored(TestProject& project, const std::string& mishap) const {
  const auto fail = [&](const std::string& what) {
    throw std::runtime_error("After " + mishap + " in the " + action_.name + ": " + what);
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
