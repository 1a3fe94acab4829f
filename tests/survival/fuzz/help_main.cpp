// The input is both the help index and the help pages, and the user leafs through them.

#include "services_a/library/library.h"
#include "survival/fuzz/bench.h"

void talmerion::fuzz::tryInput(std::string_view input) {
  using namespace earlier;
  Bench bench(emptyProject());
  bench.files.contents = {{"HELP.VX", std::string(input)},
                          {"HPFILE.VX", messageFileOf(input, HELP_PAGE_FORMAT)}};
  Library library({bench.machine, bench.db, "S: TX"});
  library.start();
  if (input.size() >= 2) {
    library.state.promptContext = Prompt(static_cast<std::uint8_t>(input.back()));
    library.state.errorContext = Error(static_cast<std::uint8_t>(input[input.size() - 2]));
  }
  library.help.HP_SHOW_PAGE(HelpPage(1));
  bench.user.keys = {Key::PgDn, Key::PgDn, Key::PgUp, Key::Esc};
  library.help.HP_SHOW_HELP();
}
