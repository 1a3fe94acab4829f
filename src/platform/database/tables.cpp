/*
 * Builds the SQL text that creates a schema's tables and indexes, without running it. LinkColumns
 * decides whether a set's links lie in the member's row or in a separate table, and supplies the
 * names for the definitions here and for the statements that work on links.
 */
#include "platform/database/tables.h"

#include "platform/database/connection.h"

namespace talmerion::database {
namespace {

std::string recordTableSql(const RecordType& type) {
  std::string columns = "id INTEGER PRIMARY KEY";
  for (const Item& item : type.items) {
    const char* kind = item.kind == ItemKind::Integer ? " INTEGER" : " TEXT";
    addToList(columns, sqlName(item.name) + kind + " NOT NULL");
  }
  for (const SetType* set : type.memberSets) {
    const LinkColumns links(*set);
    if (!links.inMemberRow) continue;
    // May be null, unlike the items: a null owner means that the record is not in the set.
    addToList(columns, links.owner + " INTEGER");
    if (!set->isSorted()) addToList(columns, links.order + " INTEGER");
  }
  return "CREATE TABLE " + sqlName(type.name) + " (" + columns + ");";
}

std::string setSql(const SetType& set) {
  const LinkColumns links(set);
  // Leaves out CREATE, so that a use can put UNIQUE in between.
  const auto index = [&](const char* purpose, const std::string& columns) {
    return "INDEX " + sqlName(set.name + purpose) + " ON " + links.table + " (" + columns + ")";
  };
  if (links.inMemberRow) {
    // A system set's one owner goes last, since SQLite compares a leading column much faster.
    const std::string columns =
        set.isSystem() ? links.order + ", " + links.owner : links.owner + ", " + links.order;
    // Records outside the set are left out of the index. For a sorted set this means that two
    // members of one owner cannot share a key, while unlinked records may.
    return (set.isSorted() ? "CREATE UNIQUE " : "CREATE ") + index("_order", columns) + " WHERE " +
           links.owner + " IS NOT NULL;";
  }
  // The `id` of a link gives the order of a member's owners.
  return (set.isScratch() ? "CREATE TEMP TABLE " : "CREATE TABLE ") + links.table +
         " (id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, member INTEGER NOT NULL,"
         " position INTEGER NOT NULL);"
         "CREATE " +
         index("_order", "owner, position, member") + "; CREATE UNIQUE " +
         index("_owners", "member, owner") + ";";
}

}  // namespace

LinkColumns::LinkColumns(const SetType& set)
    : inMemberRow(!set.hasManyOwners() && !set.isScratch()),
      table(sqlName(inMemberRow ? set.member->name : set.name)),
      owner(inMemberRow ? sqlName(set.name + "_owner") : "owner"),
      member(inMemberRow ? "id" : "member") {
  for (const Item* item : set.key) addToList(order, sqlName(item->name));
  if (!set.isSorted()) order = inMemberRow ? sqlName(set.name + "_position") : "position";
}

std::string createTablesSql(const Catalog& catalog) {
  std::string sql;
  for (const RecordType& type : catalog.records()) sql += recordTableSql(type);
  for (const SetType& set : catalog.sets()) {
    // The scratch set is a temporary table, which createScratchSql() makes separately.
    if (!set.isScratch()) sql += setSql(set);
  }
  return sql;
}

std::string createScratchSql(const Catalog& catalog) { return setSql(catalog.scratchSet()); }

void addToList(std::string& list, const std::string& element) {
  if (!list.empty()) list += ", ";
  list += element;
}

}  // namespace talmerion::database
