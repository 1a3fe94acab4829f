#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"
#include "services/forms.h"
#include "services/message_file.h"

namespace talmerion::diagcopy {

// The base names of files in ascending order, to be walked or shown a page at a time.
class NAME_RING {
 public:
  using Node = std::multiset<std::string>::const_iterator;

  static NAME_RING FI_NEW() { return {}; }

  Node begin() const { return names_.begin(); }
  // The head of the ring, at which every walk ends.
  Node end() const { return names_.end(); }

  void FI_INSERT(std::string_view name);
  void FI_CLEAR() { names_.clear(); }
  // Replaces the names by those that a search finds, and gives the search's result.
  DosError FI_LOAD(Dos& dos, std::string_view pattern, int attributes);

  // Clears the rows and fills them from `start` on, down each of four columns in turn.
  void FI_SHOW_PAGE(Forms& forms, Node start, int firstRow, int lastRow) const;
  // The node up to `count` names back; nothing when it cannot move at all.
  std::optional<Node> FI_BACK(Node node, int count) const;
  // The node `count` names on; nothing when fewer follow.
  std::optional<Node> FI_FORWARD(Node node, int count) const;
  // Shows the message, takes the names off the rows and forgets them.
  void FI_DESTROY(Forms& forms, int firstRow, int lastRow, std::optional<Msg> message);

 private:
  std::multiset<std::string> names_;
};

}  // namespace talmerion::diagcopy
