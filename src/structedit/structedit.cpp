/*
 * Runs the diagram editor as one transaction: run reads the directory and the function letter from
 * the command tail, starts the forms, the database and the pick lists, then enters the loop that
 * the letter selects. Each loop alternates between a selection form and the form that edits the
 * choice.
 */
#include "structedit/structedit.h"

#include "services/repository_access.h"
#include "services/services.h"
#include "services/words.h"
#include "structedit/command_form.h"
#include "structedit/object_forms.h"
#include "structedit/selection_form.h"

namespace talmerion::structedit {
namespace {

// The loop ends when the selection gives nothing; after an edit, the selection comes up again.
void LDS_ENTITY_FUNCTION(Services& services) {
  while (const auto entity = LDS_SELECT_ENTITY(services)) LDS_EDIT_ENTITY(services, *entity);
}

void LDS_RELATIONSHIP_FUNCTION(Services& services) {
  while (const auto relationship = LDS_SELECT_RELATIONSHIP(services)) {
    LDS_EDIT_RELATIONSHIP(services, *relationship);
  }
}

void LDS_ITEM_FUNCTION(Services& services) {
  while (const auto entity = LDS_SELECT_ENTITY(services)) LDS_EDIT_ITEMS(services, *entity);
}

void run(Session& session) {
  const std::string directory = CO_WORD_OF(session.commandTail, 1);
  const std::string function = CO_WORD_OF(session.commandTail, 2, 1);

  Services services(session);
  services.FM_START(directory);
  DBCHECKX(services.db.DML_INIT(0), OK, 1);
  services.setUpPickLists(directory);

  if (function == "A") LDS_ENTITY_FUNCTION(services);
  if (function == "B") LDS_RELATIONSHIP_FUNCTION(services);
  if (function == "C") LDS_ITEM_FUNCTION(services);
}

}  // namespace

const Transaction TRANSACTION{"structedit", "PROGRAM_PARAMS", run};

}  // namespace talmerion::structedit
