#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/error_stop.h"
#include "platform/database/item_value.h"
#include "platform/database/schema_definition.h"
#include "platform/database/status.h"

namespace talmerion {

namespace database {
class Catalog;
class Session;
struct Currency;
enum class Role { RunUnit, Member, Owner };
}  // namespace database

// The number of a register that holds one record, from 1 to LAST_CURRENCY_SLOT.
using CURRENCY_SLOT = int;
inline constexpr CURRENCY_SLOT LAST_CURRENCY_SLOT = 29;

// What the repository holds of the change that a failed commit was to store.
enum class StoredChange {
  Lost,
  Stored,               // and synced: what failed came after the commit
  StoredPerhapsUnsafe,  // a sync failed, but the log holds it; safe once a later change is stored
  Unknown,              // the repository cannot be read back to tell
};

// A commit that failed, as the fatal error 5 with the storage's status. A sync that fails may
// leave the commit in the log all the same, so the repository is read back after the failure.
class CommitFailure : public FatalError {
 public:
  CommitFailure(DbStatus status, StoredChange stored);
  StoredChange stored() const { return stored_; }

 private:
  StoredChange stored_;
};

// A network-model database in one file. It keeps a current of run unit (the "run unit" below), a
// current owner and member for each set, and the slots; docs/repository-commands.md has the rules.
//
// Names match in any case and blanks in them are ignored. `sets` is "A,B": the command works on A
// and takes its record from B. `itemOfSet` is "ITEM,SET".
class Database {
 public:
  // ReadWriteIfOneName reads only a file that has another name (a hard link, a mount of the file
  // alone), which no writer may open: for a program that writes nothing but its settings.
  enum class Access { ReadWrite, ReadOnly, ReadWriteIfOneName };
  using Name = std::string_view;

  // Makes an empty repository, whole or not at all, unless the file exists, and says whether it
  // did. Throws std::runtime_error with a line for the user when it cannot.
  static bool createIfMissing(const SchemaDefinition& schema, const std::filesystem::path& file);

  // True while a program has the repository open for writing, which keeps every other writer out,
  // however it names the file. Call it only while this process has the repository closed.
  static bool isInUse(const std::filesystem::path& file);

  // Touches no file before DML_INIT. A repository has one writer at a time and any number of
  // readers; a reader sees the last commit before its DML_INIT.
  Database(const SchemaDefinition& schema, std::filesystem::path file,
           Access access = Access::ReadWrite);
  // Drops whatever has not been committed.
  ~Database();

  // Opens the repository; opening it again changes nothing.
  [[nodiscard]] DbStatus DML_INIT(int interrupt);
  // The line that tells the user why DML_INIT failed; empty when it did not.
  const std::string& openFailure() const { return openFailure_; }
  // What made the repository fail once it was open, such as "the disk is full"; empty while
  // nothing has. A failed commit, which closes the repository, keeps it.
  std::string storageFailure() const;
  // Open, but only for reading: a change answers DB_STATUS_READ_ONLY.
  bool isReadOnly() const;
  // Commits and closes. An unfinished UnitOfWork is rolled back.
  DbStatus DML_TERMINATE();
  // Run options are accepted and have no effect.
  [[nodiscard]] DbStatus DML_SET_RUN_OPTION(int option);
  [[nodiscard]] DbStatus DML_END_RUN_OPTION();

  // Makes all changes durable. Does nothing when there are none, while a UnitOfWork is open, or
  // when the database is closed. On failure it closes the database and throws CommitFailure.
  void commit();

  // Finding among the current owner's members. The member found is current and the run unit; on
  // NOT_FOUND the set has no current member. Without a current member, "next" is the first and
  // "prior" the last. A key of two items is their texts joined: "R" + name.
  [[nodiscard]] DbStatus DML_FIND_FIRST(Name set);
  [[nodiscard]] DbStatus DML_FIND_LAST(Name set);
  [[nodiscard]] DbStatus DML_FIND_NEXT(Name set);
  [[nodiscard]] DbStatus DML_FIND_PRIOR(Name set);
  [[nodiscard]] DbStatus DML_FIND_BY_KEY(Name set, std::string_view key);
  [[nodiscard]] DbStatus DML_FIND_NEXT_AFTER_KEY(Name set, std::string_view key);
  [[nodiscard]] DbStatus DML_FIND_FIRST_EQUAL(Name itemOfSet, ItemValue value);
  [[nodiscard]] DbStatus DML_FIND_LAST_EQUAL(Name itemOfSet, ItemValue value);
  [[nodiscard]] DbStatus DML_FIND_NEXT_EQUAL(Name itemOfSet, ItemValue value);
  // Makes the current member the run unit; NOT_FOUND without one.
  [[nodiscard]] DbStatus DML_FIND_CURRENT(Name set);
  [[nodiscard]] DbStatus DML_CLEAR_MEMBER(Name set);

  // Choosing the owner, then finding its first member. The owner stays on NOT_FOUND.
  [[nodiscard]] DbStatus DML_FIND_FIRST_OF_RUN_UNIT(Name set);
  [[nodiscard]] DbStatus DML_FIND_FIRST_OF_MEMBER(Name sets);
  [[nodiscard]] DbStatus DML_FIND_FIRST_OF_OWNER(Name sets);
  [[nodiscard]] DbStatus DML_FIND_FIRST_OF_SLOT(Name set, CURRENCY_SLOT slot);

  // Choosing the member (DML_FIND_OWNER takes the run unit). Its owner becomes the current owner
  // and the run unit; in a system set the member is the run unit. NOT_FOUND: it has no owner.
  [[nodiscard]] DbStatus DML_FIND_OWNER(Name set);
  [[nodiscard]] DbStatus DML_MEMBER_FROM_MEMBER(Name sets);
  [[nodiscard]] DbStatus DML_MEMBER_FROM_OWNER(Name sets);
  [[nodiscard]] DbStatus DML_MEMBER_FROM_SLOT(Name set, CURRENCY_SLOT slot);
  // Stepping through the current member's owners, in the order it joined them.
  [[nodiscard]] DbStatus DML_FIND_FIRST_OWNER(Name set);
  [[nodiscard]] DbStatus DML_FIND_NEXT_OWNER(Name set);

  [[nodiscard]] DbStatus DML_SAVE_RUN_UNIT(CURRENCY_SLOT slot);
  [[nodiscard]] DbStatus DML_SAVE_MEMBER(Name set, CURRENCY_SLOT slot);
  [[nodiscard]] DbStatus DML_SAVE_OWNER(Name set, CURRENCY_SLOT slot);
  [[nodiscard]] DbStatus DML_CLEAR_SLOT(CURRENCY_SLOT slot);
  [[nodiscard]] DbStatus DML_RUN_UNIT_FROM_SLOT(CURRENCY_SLOT slot);
  [[nodiscard]] DbStatus DML_RUN_UNIT_FROM_MEMBER(Name set);

  // OK for yes, NOT_FOUND for no: the slot is filled; the set has a current owner; the slot holds
  // the run unit.
  [[nodiscard]] DbStatus DML_TEST_SLOT(CURRENCY_SLOT slot);
  [[nodiscard]] DbStatus DML_TEST_OWNER(Name set);
  [[nodiscard]] DbStatus DML_TEST_SLOT_OWNER(CURRENCY_SLOT slot);

  // Whole records, in the struct that their type was declared with.
  template <class Record>
  DbResult<Record> DML_GET_RUN_UNIT() {
    return getRecord<Record>(Role::RunUnit, {});
  }
  template <class Record>
  DbResult<Record> DML_GET_MEMBER(Name set) {
    return getRecord<Record>(Role::Member, set);
  }
  template <class Record>
  DbResult<Record> DML_GET_OWNER(Name set) {
    return getRecord<Record>(Role::Owner, set);
  }
  template <class Record>
  [[nodiscard]] DbStatus DML_PUT_RUN_UNIT(const Record& record) {
    return writeRecord(Role::RunUnit, {}, typeid(Record), &record);
  }
  template <class Record>
  [[nodiscard]] DbStatus DML_PUT_MEMBER(Name set, const Record& record) {
    return writeRecord(Role::Member, set, typeid(Record), &record);
  }
  template <class Record>
  [[nodiscard]] DbStatus DML_PUT_OWNER(Name set, const Record& record) {
    return writeRecord(Role::Owner, set, typeid(Record), &record);
  }

  // Single items. T is std::string for any text, char for a flag, an integer type for a number.
  template <class T = std::string>
  DbResult<T> DML_GET_ITEM(Name item) {
    return getItem<T>(Role::RunUnit, item);
  }
  template <class T = std::string>
  DbResult<T> DML_GET_MEMBER_ITEM(Name itemOfSet) {
    return getItem<T>(Role::Member, itemOfSet);
  }
  template <class T = std::string>
  DbResult<T> DML_GET_OWNER_ITEM(Name itemOfSet) {
    return getItem<T>(Role::Owner, itemOfSet);
  }
  // A text that is too long for the item is refused, never cut.
  [[nodiscard]] DbStatus DML_PUT_ITEM(Name item, ItemValue value);
  [[nodiscard]] DbStatus DML_PUT_MEMBER_ITEM(Name itemOfSet, ItemValue value);
  [[nodiscard]] DbStatus DML_PUT_OWNER_ITEM(Name itemOfSet, ItemValue value);

  // The number of the current owner's members, and its type's name padded to 8 characters.
  DbResult<int> DML_COUNT_MEMBERS(Name set);
  DbResult<std::string> DML_GET_OWNER_TYPE(Name set);

  // The new record is the run unit, and the current member of each automatic set of its type.
  template <class Record>
  [[nodiscard]] DbStatus DML_CREATE_RECORD(Name type, const Record& record) {
    return createRecord(type, typeid(Record), &record);
  }
  // The run unit joins under the current owner, as the current member.
  [[nodiscard]] DbStatus DML_CONNECT(Name set);
  // The current member joins under the run unit, which becomes the current owner.
  [[nodiscard]] DbStatus DML_CONNECT_TO_RUN_UNIT(Name set);
  // The current member leaves the current owner. DML_DISCONNECT goes on to the owner's next
  // member, DML_DISCONNECT_MEMBER to the member's next owner; NOT_FOUND when there is none.
  [[nodiscard]] DbStatus DML_DISCONNECT(Name set);
  [[nodiscard]] DbStatus DML_DISCONNECT_MEMBER(Name set);
  // An erased record leaves every set and slot; the members it owned are only disconnected.
  // DML_DELETE_MEMBER goes on to the next member; NOT_FOUND when there is none.
  [[nodiscard]] DbStatus DML_DELETE_MEMBER(Name set);
  [[nodiscard]] DbStatus DML_DELETE_RUN_UNIT();
  // "A,B,$SYSSET": fills the scratch set with the members that the current owners of A and B
  // share, in A's order; NOT_FOUND when there are none.
  [[nodiscard]] DbStatus DML_INTERSECT_SETS(Name sets);

 private:
  friend class UnitOfWork;
  friend class CurrencySnapshot;

  using Role = database::Role;

  template <class Record>
  DbResult<Record> getRecord(Role role, Name set) {
    DbResult<Record> result;
    result.status = readRecord(role, set, typeid(Record), &result.value);
    return result;
  }

  template <class T>
  DbResult<T> getItem(Role role, Name names) {
    if constexpr (std::is_same_v<T, char>) {
      const auto [status, text] = readText(role, names);
      if (status == DB_STATUS_OK && text.size() != 1) return {DB_STATUS_BAD_VALUE};
      return {status, text.empty() ? ' ' : text.front()};
    } else if constexpr (std::is_integral_v<T>) {
      const auto [status, number] = readNumber(role, names);
      return {status, static_cast<T>(number)};
    } else {
      const auto [status, text] = readText(role, names);
      return {status, T(text)};
    }
  }

  DbStatus readRecord(Role role, Name set, const std::type_info& layout, void* bytes);
  DbStatus writeRecord(Role role, Name set, const std::type_info& layout, const void* bytes);
  DbStatus createRecord(Name type, const std::type_info& layout, const void* bytes);
  DbResult<std::string_view> readText(Role role, Name names);  // valid until the next command
  DbResult<std::int16_t> readNumber(Role role, Name names);

  std::unique_ptr<const database::Catalog> catalog_;
  std::filesystem::path file_;
  Access access_;
  std::shared_ptr<database::Session> openSession() const;
  // Carries out a step that commits; on failure closes the repository and throws CommitFailure.
  void commitOrStop(void (database::Session::*step)());

  std::string openFailure_;
  std::string storageFailure_;                  // of the session that a failed commit closed
  std::shared_ptr<database::Session> session_;  // empty while closed
};

// Puts all currency back as it was: the run unit, every set's owner and member, the slots. For
// code that only reads in between.
class CurrencySnapshot {
 public:
  explicit CurrencySnapshot(Database& database);
  ~CurrencySnapshot();

 private:
  std::weak_ptr<database::Session> session_;
  std::unique_ptr<database::Currency> currency_;
};

// Work that is stored whole or not at all, even across a wait for a key or a fatal error.
// Opening it commits what came before, and nothing is committed until complete(). Destroying it
// uncompleted undoes its changes and puts the currency back as it was at the opening.
//
// A unit inside another commits nothing: it can be undone alone, and once completed it shares the
// fate of the outer one. The constructor and complete() throw as Database::commit does.
class UnitOfWork {
 public:
  explicit UnitOfWork(Database& database);
  ~UnitOfWork();
  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;

  void complete();

 private:
  Database& database_;
  std::weak_ptr<database::Session> session_;  // empty once completed
};

}  // namespace talmerion
