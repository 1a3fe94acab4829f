/*
 * Runs another executable to its end on the console that the machine lends, and reports how it
 * ended together with what it wrote to standard error. runChild wraps run in the loan of the
 * console; run opens a pipe, holds back the ending signals, spawns the child, reads the pipe until
 * it closes and then collects the exit status. Signals are held before the spawn, so that none can
 * end the parent between the two. The parent's write end must be closed before the reading, or the
 * pipe would never come to its end.
 */
#include "platform/dos/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/dos/descriptor.h"

namespace talmerion {
namespace {

// Holds back the signals that end a process, so that a child never outlives its parent on the
// terminal. One that arrived takes effect on destruction.
class HeldSignals {
 public:
  // earlierMask_ is declared before arrivals_, so it is already initialised when hold stores the
  // old mask in it; in the other order that mask would be wiped.
  HeldSignals() : arrivals_(hold(earlierMask_)) {}
  ~HeldSignals() {
    // The signal is still blocked here, so it stays pending until the next line brings the old
    // mask back.
    if (arrived_ != 0) ::raise(arrived_);
    ::pthread_sigmask(SIG_SETMASK, &earlierMask_, nullptr);
  }

  int descriptor() const { return arrivals_.number(); }

  // Reading the descriptor consumes the pending signal, which is why arrived_ keeps its number for
  // the destructor to raise again.
  void passOnTo(pid_t child) {
    signalfd_siginfo arrival{};
    if (::read(descriptor(), &arrival, sizeof arrival) != sizeof arrival) return;
    arrived_ = static_cast<int>(arrival.ssi_signo);
    ::kill(child, arrived_);
  }

 private:
  static int hold(sigset_t& earlierMask) {
    sigset_t held;
    sigemptyset(&held);
    for (const int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&held, number);
    ::pthread_sigmask(SIG_BLOCK, &held, &earlierMask);
    return ::signalfd(-1, &held, SFD_CLOEXEC);
  }

  sigset_t earlierMask_{};
  Descriptor arrivals_;
  int arrived_ = 0;
};

// An inherited entry whose name is also added is left out, so the child sees one value: with A=1
// inherited and A=2 added, only A=2 goes in.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& additions) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    if (!additions.contains({*entry, std::strcspn(*entry, "=")})) entries.emplace_back(*entry);
  }
  for (const auto& [name, value] : additions) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into the given strings, which must stay alive and unchanged while they are
// used. The null ends the list for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The child's process id, or -1 with the reason in errno.
pid_t spawn(ChildCommand command, int memory, int standardError) {
  command.arguments.insert(command.arguments.begin(), executableDirectory() / command.program);
  // The child learns the descriptor by its number, so that number has to be the same on its side.
  command.environment[SharedMemory::VARIABLE] = std::to_string(memory);
  std::vector<std::string> environment = environmentWith(command.environment);

  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, standardError, STDERR_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, memory, memory);  // keeps it open in the child
  ::posix_spawn_file_actions_addchdir_np(&actions, command.directory.c_str());
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  // A blocked mask survives exec: without an empty one the child would start with the signals of
  // HeldSignals blocked, and passOnTo could not end it.
  sigset_t noSignals;
  sigemptyset(&noSignals);
  ::posix_spawnattr_setsigmask(&attributes, &noSignals);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

  pid_t child = 0;
  const int error =
      ::posix_spawn(&child, command.arguments.front().c_str(), &actions, &attributes,
                    pointersTo(command.arguments).data(), pointersTo(environment).data());
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error instead of setting errno, where notStarted looks for it.
  errno = error;
  return error == 0 ? child : -1;
}

std::string readUntilClosed(const Descriptor& pipe, HeldSignals& signals, pid_t child) {
  std::string text;
  for (;;) {
    std::array<pollfd, 2> sources{{{pipe.number(), POLLIN}, {signals.descriptor(), POLLIN}}};
    ::poll(sources.data(), sources.size(), -1);
    if (sources[1].revents != 0) signals.passOnTo(child);
    // A closed pipe may report only POLLHUP, so any event leads to a read, and its count of 0 ends
    // the loop.
    if (sources[0].revents == 0) continue;
    std::array<char, 4096> buffer;
    const ssize_t count = ::read(pipe.number(), buffer.data(), buffer.size());
    if (count <= 0) return text;
    text.append(buffer.data(), count);
  }
}

ChildOutcome notStarted() { return {ChildOutcome::End::NotStarted, 0, std::strerror(errno)}; }

ChildOutcome run(const ChildCommand& command, const SharedMemory& memory) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) return notStarted();
  const Descriptor fromChild(ends[0]);
  Descriptor toParent(ends[1]);
  HeldSignals signals;
  const pid_t child = spawn(command, memory.descriptor(), toParent.number());
  if (child < 0) return notStarted();
  toParent.close();

  // The pipe is emptied before the wait, since a child that had filled it would block while the
  // parent waited for its end.
  std::string standardError = readUntilClosed(fromChild, signals, child);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  if (WIFSIGNALED(status)) return {ChildOutcome::End::Killed, WTERMSIG(status), standardError};
  return {ChildOutcome::End::Exited, WEXITSTATUS(status), standardError};
}

}  // namespace

ChildOutcome runChild(Machine& machine, const ChildCommand& command) {
  ChildOutcome outcome;
  machine.console().lend([&] { outcome = run(command, machine.memory().shared()); });
  return outcome;
}

}  // namespace talmerion
