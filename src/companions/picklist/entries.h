#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/pick_request.h"

namespace talmerion {
class Database;
class Dos;
}  // namespace talmerion

namespace talmerion::picklist {

struct Entry {
  std::string value;  // what the caller gets; no other entry of the list has it
  std::vector<std::string> lines;
};

enum class Direction { Forward, Backward };

// What a list shows. It is read an entry at a time, so that its length does not matter.
class Entries {
 public:
  virtual ~Entries() = default;

  // The entry that a walk in that direction starts with: the first, or the last.
  virtual std::optional<Entry> start(Direction direction) = 0;
  virtual std::optional<Entry> neighbour(const Entry& entry, Direction direction) = 0;
  // The entry with that value or, failing that, the first whose value starts with it.
  virtual std::optional<Entry> find(std::string_view text) = 0;
};

// A short list, held whole. Of entries with the same value, only the first is kept.
std::unique_ptr<Entries> entriesOf(std::vector<Entry> all);

// The diagram sets or the diagrams that a request asks for, on the current drive.
std::unique_ptr<Entries> fileEntries(Dos& dos, const PICK_REQUEST& request);

// The members of the request's set, under the owner that its restrictions name or else under the
// current one. Making and reading them moves the currency.
std::unique_ptr<Entries> recordEntries(Database& db, const PICK_REQUEST& request);

}  // namespace talmerion::picklist
