#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/byte_set.h"
#include "base/key_code.h"
#include "services/field_table.h"
#include "services_a/library/library.h"
#include "services_a/library/name_checks.h"
#include "services_a/lists/list_pager.h"
#include "services_a/lists/list_view.h"
#include "services_a/lists/screen_table.h"
#include "services_a/objects/object_finder.h"

namespace talmerion::earlier {

// The keys that end a choice besides Enter and Esc.
enum class ExtraKeys { None = 0, End = 1, EndAndHome = 4 };

struct Selection {
  KEY_CODE key = 0;
  // With Enter: the chosen row's key (see ListView::SC_HIGHLIGHT), or the name or reference that
  // was typed, whose object is then current in the repository.
  std::string name;
};

struct EnteredName {
  KEY_CODE key = 0;
  std::string name;
  bool entered = false;  // a valid name was ended with Enter
};

// The dialogues in which the user chooses from the current selection list.
class ListSelector {
 public:
  ListSelector(Library& library, ObjectFinder& finder, ListPager& pager, ListView& view,
               SCREEN_TABLE& table)
      : library_(library), finder_(finder), pager_(pager), view_(view), table_(table) {}

  // Lets the user move over the rows, page, search with F2, or type a name or a reference. The next
  // call goes on from the same row.
  Selection GR_SELECT_FROM_LIST(Prompt prompt, ExtraKeys extraKeys = ExtraKeys::None);

  // Asks for a start name and fills the list from it. False, after an error, when that empties it.
  bool IX_SEARCH();

  // Takes a name on the status row, while the list can be paged. End ends it only with a name.
  EnteredName ST_ENTER_NAME(ExtraKeys extraKeys, NameKind kind, std::string_view name);

 private:
  bool isSearchable() const { return table_.current().walk.order == Order::ByName; }
  void showPrompt(Prompt prompt);
  KEY_CODE readRowKey(const BYTE_SET& controlKeys);
  std::string putCursorOn(int entry);
  int entryReachedBy(KEY_CODE arrow) const;
  bool turnPage(KEY_CODE key);
  void search(Prompt prompt);

  std::optional<Selection> typeName(char first, Prompt prompt, const BYTE_SET& controlKeys);
  std::optional<std::string> lookUp(std::string_view text);
  Edited<std::string> editName(Edited<std::string> typed, NameKind kind, const BYTE_SET& endKeys);
  NameKind nameKind() const;

  Library& library_;
  ObjectFinder& finder_;
  ListPager& pager_;
  ListView& view_;
  SCREEN_TABLE& table_;
};

}  // namespace talmerion::earlier
