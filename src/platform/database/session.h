#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/database/catalog.h"
#include "platform/database/database.h"
#include "platform/database/record_table.h"
#include "platform/database/repository_file.h"
#include "platform/database/set_links.h"

namespace talmerion::database {

struct SetCurrency {
  RecordId owner = NO_RECORD;
  RecordId member = NO_RECORD;
};

struct Currency {
  RecordId runUnit = NO_RECORD;
  std::vector<SetCurrency> sets;
  std::array<RecordId, LAST_CURRENCY_SLOT> slots{};
};

// The work with an open repository: its currency, and the changes that keep records, links and
// currency in step. Whatever cannot be done throws Failure, before anything has changed.
class Session {
 public:
  Session(const Catalog& catalog, const std::filesystem::path& file, bool writable);

  const Catalog& catalog() const { return catalog_; }
  const SetType& set(std::string_view name) const { return catalog_.set(name); }
  SetLinks& links(const SetType& set) { return links_[set.index]; }
  // The type of the set's members; for the scratch set, of those it was last filled with.
  const RecordType* memberType(const SetType& set) const;
  DbStatus storageFailure() { return file_.connection().failure(); }
  const RepositoryFile& file() const { return file_; }

  Currency& currency() { return currency_; }
  SetCurrency& current(const SetType& set) { return currency_.sets[set.index]; }
  RecordId& slot(CURRENCY_SLOT number);

  // The record that a command needs; these fail when there is none.
  RecordId runUnit() const;
  RecordId member(const SetType& set);
  RecordId owner(const SetType& set);
  RecordId inSlot(CURRENCY_SLOT number);

  // These fail unless the record's type can stand in that role.
  void checkOwner(const SetType& set, RecordId record) const;
  void checkMember(const SetType& set, RecordId record) const;

  // True for a new record until something joins under it, which spares a search for its members.
  bool isKnownToOwnNothing(RecordId record) const { return record == ownsNothing_; }

  // Makes the outcome of a search the current member and, if it is a record, the run unit.
  DbStatus arriveAtMember(const SetType& set, RecordId member);
  // The same for an owner of the current member.
  DbStatus arriveAtOwner(const SetType& set, RecordId owner);

  const char* read(RecordId record) { return table(record).read(record); }
  void write(RecordId record, const char* bytes);
  void write(RecordId record, const Item& item, ItemValue value);
  void create(const RecordType& type, const char* bytes);
  void erase(RecordId record);
  // Links the two, which become the set's current owner and member.
  void connect(const SetType& set, RecordId owner, RecordId member);
  void disconnect(const SetType& set, RecordId owner, RecordId member);
  void fillScratchSet(const RecordType* type, const std::vector<RecordId>& members);

  // Commits, unless a unit of work is open.
  void commit();
  void beginUnit();
  void completeUnit();
  void abandonUnit();

 private:
  // What a rollback of the file does not bring back.
  struct UnitStart {
    Currency currency;
    const RecordType* scratchType;
  };

  RecordTable& table(RecordId record) { return tables_[catalog_.typeOf(record).index]; }
  Placement placeUnder(const SetType& set, RecordId owner);
  void checkWritable() const;
  void forgetKeys(RecordId record);

  const Catalog& catalog_;
  RepositoryFile file_;
  std::vector<RecordTable> tables_;
  std::vector<SetLinks> links_;
  Currency currency_;
  const RecordType* scratchType_ = nullptr;
  RecordId ownsNothing_ = NO_RECORD;
  std::vector<Placement> placements_;  // kept only to spare create() an allocation
  std::vector<UnitStart> unitStarts_;  // one for each open unit of work
};

// Runs a command and answers its status, or that of its failure.
template <class Command>
auto run(const std::shared_ptr<Session>& session, Command command) -> decltype(command(*session)) {
  DbStatus status = session ? session->storageFailure() : DB_STATUS_NOT_OPEN;
  try {
    if (status == DB_STATUS_OK) return command(*session);
  } catch (const Failure& failure) {
    status = failure.status;
  }
  return {status};
}

}  // namespace talmerion::database
