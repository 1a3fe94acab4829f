#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/catalog.h"
#include "platform/database/connection.h"
#include "platform/database/record_cache.h"
#include "platform/database/record_table.h"
#include "platform/database/tables.h"

namespace talmerion::database {

enum class Direction { Forward, Backward };

// Restricts a search to the members whose item has a value.
struct Condition {
  const RecordType& type;
  const Item& item;
  ItemValue value;
};

// The stored links between the owners and the members of one set. Every search is one index lookup
// and gives NO_RECORD when it finds nothing.
class SetLinks {
 public:
  // `members` is null for the scratch set.
  SetLinks(Connection& connection, const SetType& set, RecordTable* members);

  // The neighbour of a member; from NO_RECORD, the first or the last member.
  RecordId step(RecordId owner, RecordId from, Direction direction,
                const Condition* condition = nullptr);
  RecordId withKey(RecordId owner, std::string_view key);
  RecordId afterKey(RecordId owner, std::string_view key);
  int count(RecordId owner);

  bool holds(RecordId owner, RecordId member);
  // The owner that the member joined next after `owner`; after NO_RECORD, its first.
  RecordId ownerAfter(RecordId member, RecordId owner);

  // A free position right behind a member; behind NO_RECORD, before the first.
  std::int64_t positionAfter(RecordId owner, RecordId member);
  // For a record that has been stored with its link.
  void noteCreated(RecordId member, Placement placement, const char* bytes);
  void link(RecordId member, Placement placement);
  void unlink(RecordId owner, RecordId member);
  void unlinkMembersOf(RecordId owner);
  // For a member that is about to be erased.
  void dropMember(RecordId member);

  // To be called when links or keys have changed behind this object's back.
  void forget() {
    places_.clear();
    last_ = NO_RECORD;
  }

 private:
  enum Seek { First, Last, After, Before, At, SEEK_COUNT };
  using SeekStatements = std::array<Statement, SEEK_COUNT>;

  // Where a member stands. Keeping those reached lately makes a walk one lookup per step, even
  // when it takes turns with another.
  struct Place {
    RecordId owner = NO_RECORD;
    std::int64_t position = 0;
    std::vector<std::string> key;
  };

  RecordId seek(RecordId owner, Seek how, const Condition* condition = nullptr);
  RecordId seekKey(RecordId owner, Seek how, std::string_view key);
  RecordId lastOf(RecordId owner);
  bool isKnownLast(RecordId owner, RecordId member) const;
  RecordId reach(RecordId owner, Query& query);
  std::string seekSql(Seek how, const Condition* condition) const;
  std::string selectSql() const;
  std::string unlinkSql() const;

  Connection& connection_;
  const SetType& set_;
  RecordTable* members_;
  const LinkColumns columns_;
  Place place_;  // of the member last reached
  RecordCache<Place> places_;
  // The last member of one owner, if known. Adding at the end again and again then takes no search.
  RecordId last_ = NO_RECORD;
  Place lastPlace_;
  SeekStatements seek_;
  std::map<const Item*, SeekStatements> seekEqual_;
  Statement locate_, count_, ownerAfter_, shift_, link_, unlink_, unlinkMembers_, dropMember_;
};

}  // namespace talmerion::database
