/*
 * Runs the keyboard dialogues in which the user picks a row, turns pages, searches or types a
 * name. GR_SELECT_FROM_LIST reads one key at a time on the rows and hands over to search or
 * typeName, which can both lead back to the rows. The pager refills the rows, the view draws them,
 * and all of them share the cursor in SCREEN_TABLE. Typed names pass through editName, which keeps
 * the page keys working while a line is edited.
 */
#include "services_a/lists/list_selector.h"

#include <algorithm>

#include "services_a/objects/navigation.h"

namespace talmerion::earlier {
namespace {

// A digit can begin a name or a reference number; lookUp tells them apart once the text is
// complete.
constexpr BYTE_SET NAME_STARTERS = LETTERS | DIGITS;
constexpr BYTE_SET NAME_CHARACTERS = NAME_STARTERS | BYTE_SET::of(" _");
constexpr BYTE_SET BRACES = BYTE_SET::of("{}");
constexpr BYTE_SET ARROWS{Key::Up, Key::Down, Key::Left, Key::Right};
constexpr BYTE_SET LEAVING_KEYS{Key::Esc, Key::End, Key::Home};

BYTE_SET endKeysWith(ExtraKeys extraKeys) {
  BYTE_SET keys{Key::Enter, Key::Esc};
  if (extraKeys != ExtraKeys::None) keys.add(Key::End);
  if (extraKeys == ExtraKeys::EndAndHome) keys.add(Key::Home);
  return keys;
}

}  // namespace

Selection ListSelector::GR_SELECT_FROM_LIST(Prompt prompt, ExtraKeys extraKeys) {
  BYTE_SET controlKeys = endKeysWith(extraKeys);
  // Searching fills the list from a start name, so F2 is offered only when the walk is in name
  // order.
  if (isSearchable()) controlKeys.add(Key::F2);
  if (library_.state.promptContext != prompt) showPrompt(prompt);

  int entry = table_.cursor.currentRow;
  while (true) {
    const std::string name = putCursorOn(entry);
    const KEY_CODE key = readRowKey(controlKeys);
    // putCursorOn may have moved the entry onto the page, so the real row is read back. Otherwise
    // the comparison below would miss an arrow that leads nowhere.
    entry = table_.cursor.currentRow;
    if (key == Key::Enter) {
      // The name is empty when the page has no rows, because the cursor then stands on row 0.
      if (!name.empty()) return {key, name};
      library_.errors.ER_SHOW_ERROR(Error::NothingChosen);
      continue;
    }
    // This also empties the key remembered in the screen's descriptor, but the local name still
    // holds it for the return below.
    view_.SC_HIGHLIGHT(Highlight::Clear);
    if (LEAVING_KEYS.contains(key)) return {key, name};

    if (ARROWS.contains(key)) {
      const int reached = entryReachedBy(key);
      if (reached == entry) library_.screen.DS_BELL();
      entry = reached;
    } else if (!turnPage(key)) {
      // With row 0 no row is highlighted while the user searches or types. If the dialogue comes
      // back to the rows, putCursorOn turns the 0 into the first row. After a page turn the entry
      // is kept instead, so the cursor stays at the same place on the new page.
      entry = table_.cursor.currentRow = 0;
      if (key == Key::F2) {
        search(prompt);
      } else if (auto typed = typeName(static_cast<char>(key), prompt, controlKeys)) {
        return *typed;
      }
    }
  }
}

void ListSelector::showPrompt(Prompt prompt) {
  library_.messages.MS_SHOW_MESSAGE(isSearchable() ? Legend::ListWithSearch : Legend::HelpOnly);
  library_.messages.MS_SHOW_MESSAGE(prompt);
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::ReadyForName);
}

// Highlights the entry, or the nearest one on the page, and returns its key.
std::string ListSelector::putCursorOn(int entry) {
  LIST_CURSOR& cursor = table_.cursor;
  // The upper limit is applied last, so an empty page gives 0, meaning no current row. Entry 7 on
  // a page of 4 becomes 4, and entry 0 becomes 1.
  cursor.currentRow = std::min(std::max(entry, 1), cursor.rowCount);
  // SC_HIGHLIGHT does nothing and returns an empty key unless this is set first.
  cursor.highlight = true;
  return view_.SC_HIGHLIGHT(Highlight::Set);
}

KEY_CODE ListSelector::readRowKey(const BYTE_SET& controlKeys) {
  // The cursor waits in the name field because a letter or digit pressed here becomes the first
  // character of a typed name.
  library_.screen.DS_SET_CURSOR(NAME_FIELD.row, NAME_FIELD.column);
  library_.video.DS_CURSOR(Cursor::On);
  const KEY_CODE key = library_.keys.KB_GET_KEY_WITH_HELP(
      table_.SC_SET_PAGE_KEYS(controlKeys | NAME_STARTERS | ARROWS));
  library_.video.DS_CURSOR(Cursor::Off);
  return key;
}

// The current entry itself when the arrow leads nowhere.
int ListSelector::entryReachedBy(KEY_CODE arrow) const {
  const int entry = table_.cursor.currentRow;
  const int last = table_.cursor.rowCount;
  if (arrow == Key::Up) return entry > 1 ? entry - 1 : entry;
  if (arrow == Key::Down) return std::min(entry + 1, last);
  // Without this test, Right on a page with a single column would jump to the last entry.
  if (last <= COLUMN_ROWS) return entry;
  if (arrow == Key::Left) return entry > COLUMN_ROWS ? entry - COLUMN_ROWS : entry;
  // Right lands on the same line of the second column, or on the last entry when that column is
  // too short to reach it.
  return entry <= COLUMN_ROWS ? std::min(entry + COLUMN_ROWS, last) : entry;
}

// False when it is no page key.
bool ListSelector::turnPage(KEY_CODE key) {
  if (key != Key::PgUp && key != Key::PgDn) return false;
  pager_.SC_PAGE_LIST(key == Key::PgDn ? Direction::Forward : Direction::Backward);
  view_.SC_REDRAW_LIST();
  return true;
}

void ListSelector::search(Prompt prompt) {
  IX_SEARCH();
  // IX_SEARCH has replaced the messages of the list dialogue, so they are shown again.
  showPrompt(prompt);
}

bool ListSelector::IX_SEARCH() {
  library_.messages.MS_SHOW_MESSAGE(Legend::Search);
  library_.messages.MS_SHOW_MESSAGE(Prompt::SearchFrom);
  const EnteredName start = ST_ENTER_NAME(ExtraKeys::None, NameKind::Plain, {});
  // Giving up the search counts as success: the list is not refilled and no error is shown.
  if (start.key == Key::Esc) return true;

  if (table_.current().layout == LIST_LAYOUT::Relationships) {
    pager_.SC_FILL_RELATIONSHIPS(RelationshipsOf::Diagram, start.name);
  } else {
    pager_.SC_FILL_FROM_NAME(start.name);
  }
  const bool hasRows = table_.cursor.rowCount > 0;
  if (!hasRows) library_.errors.ER_SHOW_ERROR(Error::NoNameStartsSo);
  // Drawn even when nothing was found, so that the rows of the former list do not stay on the
  // screen.
  view_.SC_REDRAW_LIST();
  return hasRows;
}

// Nothing when the user goes back to the rows.
std::optional<Selection> ListSelector::typeName(char first, Prompt prompt,
                                                const BYTE_SET& controlKeys) {
  std::optional<Selection> selection;
  Edited<std::string> typed{.value = std::string(1, first)};
  while (!selection) {
    typed = editName(typed, nameKind(), controlKeys);
    if (typed.key == Key::F2) {
      // The typed text is kept, so after the search the user goes on editing the same name.
      search(prompt);
    } else if (typed.key != Key::Enter) {
      // Esc, End or Home ends the whole selection, and the unfinished name is dropped.
      selection = {typed.key, {}};
    } else if (typed.value.empty()) {
      break;
    } else if (const auto name = lookUp(typed.value)) {
      // When lookUp fails, the selection stays unset and the loop offers the same text for
      // correction.
      selection = {Key::Enter, *name};
    }
  }
  library_.messages.MS_SHOW_MESSAGE(ScreenMsg::ClearTypedName);
  return selection;
}

// Makes the object current and returns its name or reference; nothing after an error.
std::optional<std::string> ListSelector::lookUp(std::string_view text) {
  const SCREEN_DESCRIPTOR& list = table_.current();
  const bool isReference = CO_CHECK_REFERENCE(text).has_value();
  OBJECT_KIND kind = list.walk.kind;
  if (isReference && (kind == OBJECT_KIND::Diagram || list.set == "DSLINKS")) {
    library_.errors.ER_SHOW_ERROR(Error::NameNotNumber);
    return std::nullopt;
  }
  // The kind follows what was typed: a number in a list of data item names finds a data item, and
  // a name in a list of data items finds a data item name.
  if (isReference && kind == OBJECT_KIND::DataItemName) kind = OBJECT_KIND::DataItem;
  if (!isReference && kind == OBJECT_KIND::DataItem) kind = OBJECT_KIND::DataItemName;
  if (!isReference && !library_.names.ST_VALIDATE_NAME(text, nameKind())) return std::nullopt;

  const std::string key = isReference ? std::string(text) : ST_BLANKS_TO_UNDERSCORES(text);
  if (found(finder_.AC_FIND_OBJECT(kind, list.walk.keyPrefix, key))) return key;
  library_.errors.ER_SHOW_ERROR(isReference ? Error::NoSuchReference : Error::NoSuchName);
  return std::nullopt;
}

NameKind ListSelector::nameKind() const {
  return isFieldOrItem(table_.current().walk.kind) ? NameKind::WithRole : NameKind::Plain;
}

// Goes on with a name until one of the end keys, turning the list's pages on the way.
Edited<std::string> ListSelector::editName(Edited<std::string> typed, NameKind kind,
                                           const BYTE_SET& endKeys) {
  const BYTE_SET characters =
      kind == NameKind::WithRole ? NAME_CHARACTERS | BRACES : NAME_CHARACTERS;
  // Page keys end the line editor too. The page is then turned and editing resumes with the same
  // text and cursor position, so callers see only their own end keys.
  do {
    typed = library_.editor.ED_EDIT_LINE(NAME_FIELD, typed.value, typed.cursor, characters,
                                         table_.SC_SET_PAGE_KEYS(endKeys),
                                         library_.attribute(Slot::Field));
  } while (turnPage(typed.key));
  return typed;
}

EnteredName ListSelector::ST_ENTER_NAME(ExtraKeys extraKeys, NameKind kind, std::string_view name) {
  library_.messages.MS_SHOW_MESSAGE(Legend::NameEntry);
  // Only ExtraKeys::End adds a key here; EndAndHome leaves just Enter and Esc.
  const BYTE_SET endKeys = endKeysWith(extraKeys == ExtraKeys::End ? extraKeys : ExtraKeys::None);
  Edited<std::string> typed{.value = std::string(name)};
  while (true) {
    typed = editName(typed, kind, endKeys);
    if (typed.key == Key::End && typed.value.empty()) {
      library_.errors.ER_SHOW_ERROR(Error::NameWanted);
    } else if (typed.key != Key::Enter || typed.value.empty()) {
      // Esc, End after some text, and Enter on an empty line come back with the text as typed and
      // unchecked. Callers can tell them from a valid name by the entered flag, which stays false.
      return {typed.key, typed.value};
    } else if (const std::string word = ST_BLANKS_TO_UNDERSCORES(typed.value);
               library_.names.ST_VALIDATE_NAME(word, kind)) {
      return {typed.key, word, true};
    }
  }
}

}  // namespace talmerion::earlier
