#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "companions/exchange/exchange.h"
#include "platform/database/database.h"

namespace talmerion::exchange {

// The repository failed under the exchange, rather than refusing what it was given.
class StorageError : public ExchangeError {
 public:
  explicit StorageError(const std::string& what, DbStatus status = DB_STATUS_OK)
      : ExchangeError(what), status_(status) {}
  // That of the command that failed; OK for a failure of another kind.
  DbStatus status() const { return status_; }

 private:
  DbStatus status_;
};

// `cause` is what the repository says made it fail, where it says more than the status.
StorageError storageError(DbStatus status, const std::string& cause = "");

// Each of these throws the storageError of a status that it does not expect.
void done(DbStatus status);
bool found(DbStatus status);
template <class T>
T valueOf(DbResult<T> result) {
  done(result.status);
  return std::move(result.value);
}

// Reads through sets. `sets` is "A" for a system set, or "A,B" for the members of A that B's
// current member owns.
class Navigator {
 public:
  explicit Navigator(Database& database) : db_(database) {}

  // Calls `visit` with each member current in turn. It must leave that set's currency alone.
  void forEach(std::string_view sets, const auto& visit) {
    const std::string_view set = firstOf(sets);
    for (bool more = findFirst(sets); more; more = found(db_.DML_FIND_NEXT(set))) visit();
  }

  // What `read` returns for each member.
  template <class Read>
  std::vector<std::invoke_result_t<Read>> collect(std::string_view sets, const Read& read) {
    std::vector<std::invoke_result_t<Read>> results;
    forEach(sets, [&] { results.push_back(read()); });
    return results;
  }

  // One item of each member.
  template <class T = std::string>
  std::vector<T> items(std::string_view item, std::string_view sets) {
    return collect(sets, [&] { return valueOf(db_.DML_GET_ITEM<T>(item)); });
  }

  template <class Record>
  Record member(std::string_view set) {
    return valueOf(db_.DML_GET_MEMBER<Record>(set));
  }

  // An item of the record that owns B's current member in A, which is current in A afterwards.
  std::string ownerItem(std::string_view item, std::string_view sets);

  // Makes the first member current; false when there is none.
  bool findFirst(std::string_view sets);

 private:
  static std::string_view firstOf(std::string_view sets) { return sets.substr(0, sets.find(',')); }

  Database& db_;
};

}  // namespace talmerion::exchange
