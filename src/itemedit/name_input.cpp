/*
 * Reads a data item name from a form field and serves the help page and the list of names on the
 * way. What the user types goes into the caller's string before F1 or F2 is dealt with.
 */
#include "itemedit/name_input.h"

#include "messages/msg.h"

namespace talmerion::itemedit {
namespace {

constexpr int LAST_LIST_ROW = 20;

}  // namespace

std::optional<std::string> IE_PICK_NAME(Services& services, int firstRow, int lastRow) {
  PickRequest request = services.pickLists.GI_NEW_REQUEST();
  request.GI_SET_WINDOW({firstRow, 0, lastRow, LAST_COLUMN});
  request.GI_INIT_REQUEST(PICK_MODE::Records, "DSNAMES");
  request.GI_ADD_COLUMN("DSNAME", 1, 8, 30, true);
  request.GI_ADD_COLUMN(">DSLINKS DIREF", 1, 1, 5, false);
  return request.choose();
}

KEY_CODE inputName(Services& services, const NameField& input, std::string& name) {
  Forms& forms = services.forms;
  const KEY_CODE key = forms.FM_INPUT_NAME(input.field, input.keys, name).into(name);
  if (key == Key::F1) forms.FM_HELP_PAGE(input.form);
  if (key != Key::F2) return key;

  forms.FM_SHOW_MESSAGE(Msg::NameListKeys);
  if (input.listPrompt) forms.FM_SHOW_MESSAGE(*input.listPrompt);
  const std::optional<std::string> chosen =
      IE_PICK_NAME(services, input.firstListRow, LAST_LIST_ROW);
  forms.FM_CLEAR_ROW(MESSAGE_ROW);
  forms.FM_SHOW_MESSAGE(Msg::NameFieldKeys);
  // Without a choice the caller gets F2 and the name as typed.
  if (!chosen) return key;
  name = *chosen;
  forms.showField(input.field, name);
  // A chosen name counts as handed in, so the caller checks it without another key.
  return Key::Enter;
}

}  // namespace talmerion::itemedit
