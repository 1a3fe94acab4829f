// A damaged message file of either generation shows what it can, or stops the program in words.

#include "base/error_stop.h"
#include "services/services.h"
#include "services_a/library/library.h"
#include "survival/fuzz/bench.h"

namespace talmerion::fuzz {
namespace {

constexpr int ENTRIES_TRIED = 3;

// Only these three exceptions count as a proper end. Anything else that the work throws passes
// through and fails the run.
void mayStop(const auto& work) {
  try {
    work();
  } catch (const ErrorStop&) {
  } catch (const FatalError&) {
  } catch (const EndOfInput&) {
  }
}

void show(const std::string& file) {
  Bench bench(emptyProject());
  // The same bytes stand under all three names, so whichever file a generation opens, it meets the
  // damage.
  bench.files.contents = {{"MSFILE.KZ", file}, {"MSFILE.VX", file}, {"ERFILE.VX", file}};
  const Session session{bench.machine, bench.db, "S: TX"};
  mayStop([&] {
    Services services(session);
    services.FM_START("S:");
    // The loop ends before the last entry: 1 and 2 go to MS_SHOW, and 3 is left for MS_CHOICE.
    for (int entry = 1; entry < ENTRIES_TRIED; ++entry) services.messages.MS_SHOW(Msg(entry));
    services.messages.MS_CHOICE(Msg(ENTRIES_TRIED));
  });
  earlier::Library library(session);
  library.start();
  for (int entry = 1; entry <= ENTRIES_TRIED; ++entry) {
    // Indexing the literal gives 'F' for entry 1, 'S' for 2 and 'P' for 3. Each call has its own
    // guard, so a stop at one entry does not keep the next from being tried.
    mayStop([&] { library.messages.MS_SHOW_MESSAGE("FSP"[entry - 1], entry); });
  }
  mayStop([&] { library.errors.ER_SHOW_ERROR(earlier::Error(ENTRIES_TRIED)); });
}

}  // namespace

void tryInput(std::string_view input) {
  show(std::string(input));
  show(messageFileOf(input));
}

}  // namespace talmerion::fuzz
