/*
 * Offers the stored names in a pick list, each with the reference number of its data item, and
 * returns the choice, or nothing if none was made.
 */
#include "itemedit/name_list.h"

#include "messages/msg.h"
#include "schema/names.h"
#include "schema/reference.h"

namespace talmerion::itemedit {

std::optional<std::string> IE_PICK_NAME(Services& services, int firstRow, int lastRow) {
  constexpr int NAME_COLUMN = 8;
  PickRequest request = services.pickLists.GI_NEW_REQUEST();
  request.GI_SET_WINDOW({firstRow, 0, lastRow, LAST_COLUMN});
  request.GI_INIT_REQUEST(PICK_MODE::Records, "DSNAMES");
  request.GI_ADD_COLUMN("DSNAME", 1, NAME_COLUMN, MAX_NAME_LENGTH, true);
  // The number is reached through DSLINKS and stands left of the name, in column 1.
  request.GI_ADD_COLUMN(">DSLINKS DIREF", 1, 1, Reference::capacity(), false);

  services.forms.FM_SHOW_MESSAGE(Msg::NameListKeys);
  std::optional<std::string> chosen = request.choose();
  services.forms.FM_SHOW_MESSAGE(Msg::NameFieldKeys);
  return chosen;
}

}  // namespace talmerion::itemedit
