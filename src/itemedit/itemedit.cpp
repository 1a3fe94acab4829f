/*
 * Runs one of three dialogues on the data inventory, chosen by the second word of the command
 * tail, after starting the forms, the database and the pick lists. The entry and form functions of
 * modes A and B alternate until the entry reports Esc.
 */
#include "itemedit/itemedit.h"

#include "itemedit/item_dialogue.h"
#include "itemedit/merge_dialogue.h"
#include "itemedit/names_dialogue.h"
#include "services/repository_access.h"
#include "services/services.h"
#include "services/words.h"

namespace talmerion::itemedit {
namespace {

void IE_MAIN(Session& session) {
  Services services(session);
  const std::string directory = CO_WORD_OF(session.commandTail, 1);
  const std::string mode = CO_WORD_OF(session.commandTail, 2);
  services.FM_START(directory);
  DBCHECK(services.db.DML_INIT(0), OK);
  DBCHECKX(services.db.DML_FIND_CURRENT("LDSDIAGS"), OK_OR_END, 620);
  services.setUpPickLists(directory);

  // Only the first letter counts, and it must be a capital. With another or no mode, no dialogue
  // runs and the messages are closed at once.
  if (mode.starts_with('A')) {
    while (const auto request = IE_NAME_ENTRY(services)) IE_ITEM_FORM(services, *request);
  } else if (mode.starts_with('B')) {
    while (IE_LINK_ENTRY(services)) IE_LINK_FORM(services);
  } else if (mode.starts_with('C')) {
    IE_MERGE_NAMES(services);
  }
  services.forms.FM_CLOSE_MESSAGES();
}

}  // namespace

const Transaction TRANSACTION{"itemedit", "PARAMETER_LIST", IE_MAIN};

}  // namespace talmerion::itemedit
