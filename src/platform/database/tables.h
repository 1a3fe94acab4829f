#pragma once

// How a schema lies in SQLite. A record type is a table with an `id` and a column per item. Where
// a member has one owner, its link is part of its own row (`SET_owner`, and `SET_position` unless
// a key gives the order), so creating a record is one insert however many sets it joins. The other
// sets have a table of links.

#include <string>

#include "platform/database/catalog.h"

namespace talmerion::database {

// Where the links of a set are, as names for a statement.
struct LinkColumns {
  explicit LinkColumns(const SetType& set);

  bool inMemberRow;
  std::string table;
  std::string owner;
  std::string member;
  std::string order;  // the key items or the position, with commas between them
};

// The statements that make the tables and indexes of an empty repository.
std::string createTablesSql(const Catalog& catalog);

// The same for the scratch set, which lives in the connection's memory.
std::string createScratchSql(const Catalog& catalog);

// Adds to a list that has commas between its elements.
void addToList(std::string& list, const std::string& element);

}  // namespace talmerion::database
