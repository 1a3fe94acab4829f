// A model is refused without a trace, or else it is sound: it can be exported, imported again, and
// turned into a schema.

#include <sstream>

#include "companions/exchange/navigator.h"
#include "ldspds/schemabuild.h"
#include "survival/fuzz/bench.h"

namespace talmerion::fuzz {
namespace {

std::string exported(Database& db) {
  std::ostringstream json;
  exchange::exportRepository(db, json);
  return json.str();
}

}  // namespace

void tryInput(std::string_view input) {
  Bench bench(emptyProject());
  static const std::string empty = exported(bench.db);
  try {
    exchange::importModel(bench.db, input, "input", TODAY);
  } catch (const exchange::ExchangeError& refusal) {
    require(exported(bench.db) == empty, std::string("Changed in spite of ") + refusal.what());
    return;
  }
  bench.requireInvariants();
  const std::string first = exported(bench.db);
  exchange::importModel(bench.db, first, "export", TODAY);
  require(exported(bench.db) == first, "Importing the export changes the repository");

  const auto diagrams = exchange::Navigator(bench.db).items("LDNAME", "LDSDIAGS");
  if (diagrams.empty()) return;
  const std::string keys =
      diagrams.front() + "\r" + static_cast<char>(Key::CtrlBackspace) + "SCHEMA\rY\r";
  const std::string stop = bench.run(ldspds::TRANSACTION, "S: TX", keys);
  require(stop.empty(), stop);
}

}  // namespace talmerion::fuzz
