/*
 * Runs the loader's two forms as loops over a field number, each ending once the number passes the
 * last field. Every turn reads one field, and the key that ended the input decides where to go
 * next. Esc gives no result. A forward key is held back while the field has an error, but going
 * back is not checked. The command form tests the set against the database and looks for the top
 * picture on disk; the options form stores the set name that the command form offers first the
 * next time.
 */
#include "flowload/dialogue.h"

#include "flowload/picture_list.h"
#include "messages/msg.h"
#include "platform/dos/machine.h"
#include "services/picture_names.h"
#include "services/repository_access.h"

namespace talmerion::flowload {
namespace {

// The field that a key leads to; one beyond the table ends the form.
int fieldAfter(KEY_CODE key, int field, Forms& forms, const FIELD_TABLE& table,
               const FIELD_FILLED& filled) {
  // F9 does not step to a neighbour: FM_CHECK_MANDATORY picks the field from what is filled so
  // far.
  if (key == Key::F9) return forms.FM_CHECK_MANDATORY(filled, table);
  if (FORWARD_KEYS.contains(key)) return field + 1;
  // On field 1 a previous-field key stays put, as does a key of neither group.
  return PREVIOUS_FIELD_KEYS.contains(key) && field > 1 ? field - 1 : field;
}

class CommandForm {
 public:
  explicit CommandForm(Services& services) : services_(services), forms_(services.forms) {}

  std::optional<Command> ask() {
    command_.setName = CO_GETDEFAULT(services_.db, LAST_DFD_SET);
    forms_.FM_SHOW_MESSAGE(Msg::DfdCommandForm);
    forms_.showField(FIELDS[LETTER], "");
    forms_.showField(FIELDS[SET_NAME], command_.setName);
    forms_.showField(FIELDS[DIRECTORY], "");

    for (int field = LETTER; field <= FIELDS.count();) {
      const KEY_CODE key = input(field);
      forms_.FM_CLEAR_ROW(MESSAGE_ROW);
      if (key == Key::Esc) return std::nullopt;
      if (key == Key::F1) forms_.FM_HELP_PAGE(Msg::DfdCommandForm);
      // The letter has no list to pick from, so F2 is ignored there.
      if (key == Key::F2 && field != LETTER) HLF_PICK(field);
      if (const auto error = FORWARD_KEYS.contains(key) ? errorOnLeaving(field, key) : NO_ERROR) {
        // The field number is left alone, so the loop reads the same field again.
        forms_.FM_ERROR_MESSAGE(*error);
      } else {
        field = fieldAfter(key, field, forms_, FIELDS, filled());
      }
    }
    return command_;
  }

 private:
  static constexpr FIELD_TABLE FIELDS =
      FM_BUILD_FIELD_TABLE("03,05,07", "59,39,39", "01,30,30", "01,01,00");
  static constexpr int LETTER = 1;
  static constexpr int SET_NAME = 2;
  static constexpr int DIRECTORY = 3;
  static constexpr Area PICK_WINDOW{10, 24, 20, 55};
  static constexpr std::optional<Msg> NO_ERROR{};

  KEY_CODE input(int field) {
    forms_.FM_SHOW_MESSAGE(field == LETTER ? Msg::DfdFormKeys : Msg::DfdFormKeysWithList);
    if (field == LETTER) {
      return forms_
          .FM_INPUT_CHOICE(FIELDS[field], PICK_FORM_KEYS, {LOAD, RELOAD, DELETE}, command_.letter)
          .into(command_.letter);
    }
    if (field == SET_NAME) {
      return forms_.FM_INPUT_NAME(FIELDS[field], PICK_FORM_KEYS, command_.setName)
          .into(command_.setName);
    }
    // The accepted characters include no small letters. This object lives until the return
    // expression has been evaluated, and so covers the whole input.
    const UpperCaseInput capitals(forms_);
    return forms_
        .FM_INPUT_FIELD(FIELDS[field], PICK_FORM_KEYS, DIGITS | UPPER_CASE_LETTERS,
                        command_.directory)
        .into(command_.directory);
  }

  // The directory is not recorded, because whether it is acceptable depends on the letter and is
  // judged in commandError.
  FIELD_FILLED filled() const {
    return FIELD_FILLED()
        .set(LETTER, command_.letter != ' ')
        .set(SET_NAME, !command_.setName.empty());
  }

  // Leaving the letter checks only that there is one, and leaving the set name checks the set too.
  // F9 or leaving the directory can end the form, so both check the whole command.
  std::optional<Msg> errorOnLeaving(int field, KEY_CODE key) {
    if (FIELDS[field].mandatory && !filled()[field]) return Msg::FieldMandatory;
    if (key == Key::F9 || field == DIRECTORY) return commandError(field);
    return field == SET_NAME ? setNameError(124) : NO_ERROR;
  }

  // Why the command as a whole cannot be carried out.
  std::optional<Msg> commandError(int field) {
    // Checked again because the user may have gone back and changed the letter after the set name
    // was accepted: a name that suits a reload is refused for a load.
    if (const auto error = setNameError(125)) return error;
    if (command_.letter == DELETE) {
      // A directory is refused only on leaving its own field. With F9 from another field it may
      // stay in the command, as a delete works from the set name alone.
      return field == DIRECTORY && !command_.directory.empty() ? Msg::DfdDirectoryNotWanted
                                                               : NO_ERROR;
    }
    // An empty directory is not refused as such; what counts for a load or reload is that the top
    // picture is found.
    const std::string topPicture = UT_TOP_PICTURE_PATH(command_.directory);
    return UT_FILE_EXISTS(services_.machine.dos(), topPicture) ? NO_ERROR : Msg::NoSuchDiagramFile;
  }

  // A load needs a name that is not yet in DFDSETS, and the other letters need one that is. The
  // site number tells the two calls apart: 124 on leaving the set name, 125 for the whole command.
  std::optional<Msg> setNameError(CALL_SITE_NUMBER site) {
    const bool exists = found(services_.db.DML_FIND_BY_KEY("DFDSETS", command_.setName), site);
    if (command_.letter == LOAD) return exists ? Msg::DfdSetAlreadyLoaded : NO_ERROR;
    return exists ? NO_ERROR : Msg::NoSuchDfdSet;
  }

  void HLF_PICK(int field) {
    PickRequest request = services_.pickLists.GI_NEW_REQUEST();
    if (field == SET_NAME) {
      request.listMembers(PICK_WINDOW, "DFDSETS", "DFDNAME", FIELDS[SET_NAME].length);
    } else {
      request.GI_SET_WINDOW(PICK_WINDOW);
      request.GI_INIT_REQUEST(PICK_MODE::DiagramSets, PICTURE_EXTENSION);
    }
    forms_.FM_SHOW_MESSAGE(Msg::DfdListKeys);
    // Leaving the list without a choice keeps what the field already held.
    if (const std::optional<std::string> chosen = request.choose()) {
      (field == SET_NAME ? command_.setName : command_.directory) = *chosen;
    }
  }

  Services& services_;
  Forms& forms_;
  Command command_;
};

}  // namespace

std::optional<Command> HLF_COMMAND_FORM(Services& services) { return CommandForm(services).ask(); }

std::optional<SetOptions> HLF_SET_OPTIONS_FORM(Services& services, std::string_view setName,
                                               SetOptions options) {
  constexpr FIELD_TABLE FIELDS = FM_BUILD_FIELD_TABLE("06,08", "27,27", "01,01", "01,01");
  constexpr int SYSTEM = 1;
  constexpr int VIEW = 2;
  constexpr Field SET_NAME{3, 27};
  Forms& forms = services.forms;
  forms.FM_SHOW_MESSAGE(Msg::DfdOptionsForm);
  forms.showFixed(SET_NAME, setName);
  forms.showField(FIELDS[SYSTEM], {&options.system, 1});
  forms.showField(FIELDS[VIEW], {&options.view, 1});

  for (int field = SYSTEM; field <= FIELDS.count();) {
    // A reference, so that the input goes straight into the options that are returned. They are
    // this function's own copy, and after Esc the caller's are unchanged.
    char& letter = field == SYSTEM ? options.system : options.view;
    const BYTE_SET choices = BYTE_SET::of(field == SYSTEM ? "CR" : "LP");
    const KEY_CODE key =
        forms.FM_INPUT_CHOICE(FIELDS[field], COMMON_FORM_KEYS, choices, letter).into(letter);
    if (key == Key::Esc) return std::nullopt;
    if (key == Key::F1) forms.FM_HELP_PAGE(Msg::DfdOptionsForm);
    const auto filled =
        FIELD_FILLED().set(SYSTEM, options.system != ' ').set(VIEW, options.view != ' ');
    // Tested after the input has been stored, so a letter typed just now counts as filled.
    if (FORWARD_KEYS.contains(key) && !filled[field]) {
      forms.FM_ERROR_MESSAGE(Msg::FieldMandatory);
    } else {
      field = fieldAfter(key, field, forms, FIELDS, filled);
    }
  }
  forms.FM_CLEAR_ROW(LAST_ROW);
  // Reached only when the form was completed; after Esc the remembered set stays as it was.
  CO_SETDEFAULT(services.db, setName, LAST_DFD_SET);
  return options;
}

void showProgress(Forms& forms, std::string_view text) {
  // Without this, a short text would leave the end of a longer one standing.
  forms.FM_CLEAR_ROW(MESSAGE_ROW);
  forms.FM_WRITE_TEXT(MESSAGE_ROW, 0, forms.state().highlight, text);
}

}  // namespace talmerion::flowload
