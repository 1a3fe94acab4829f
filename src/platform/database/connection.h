#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/database/item_value.h"
#include "platform/database/status.h"

struct sqlite3;
struct sqlite3_stmt;

namespace talmerion::database {

// Holds a statement from its first use on, so that it is prepared once and only if needed.
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// An SQLite connection whose errors are thrown as Failure. A broken unique key is a refusal that
// changes nothing; any other error is a storage failure, after which the connection is not trusted.
class Connection {
 public:
  // `flags` are those of sqlite3_open_v2. When the file cannot be opened, failure() says so.
  Connection(const std::string& name, int flags);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void execute(const std::string& sql);
  std::int64_t number(const std::string& sql);  // the value that a query answers
  Statement prepare(const std::string& sql);

  std::int64_t rowsChanged() const;  // ever, whether committed or not
  // Leaves the log as it is when the connection closes: nothing of it is copied into the file.
  void keepLogOnClose();
  bool isWriteProtected() const;

  // The first storage failure, as a status and as SQLite's primary code; 0 while there is none.
  DbStatus failure() const { return failure_; }
  int failureCode() const { return failureCode_; }
  // The same as a phrase for the user, such as "the disk is full".
  std::string failureText() const;

 private:
  friend class Query;

  void noteFailure(int code);
  [[noreturn]] void fail(int code);

  sqlite3* handle_ = nullptr;
  DbStatus failure_ = DB_STATUS_OK;
  int failureCode_ = 0;
  bool passedSizeLimit_ = false;  // of files, which ulimit -f sets
};

// One run of a statement. Parameters are bound in order; a bound text must outlive the run.
class Query {
 public:
  // `sql` makes the statement's text, and is called only at its first use.
  template <class MakeSql>
  Query(Connection& connection, Statement& statement, MakeSql sql) : connection_(connection) {
    if (!statement) statement = connection.prepare(sql());
    statement_ = statement.get();
  }
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& bind(std::int64_t number);
  Query& bindValue(const ItemValue& value);

  // Runs the statement; true when it has a row.
  bool run();
  std::int64_t number(int column) const;
  std::string_view text(int column) const;

 private:
  Connection& connection_;
  sqlite3_stmt* statement_;
  int bound_ = 0;
};

// A table's or a column's name as it stands in a statement.
std::string sqlName(std::string_view name);

}  // namespace talmerion::database
