#include "platform/database/connection.h"

#include <sqlite3.h>

#include <cerrno>

#include "platform/database/catalog.h"

namespace talmerion::database {
namespace {

// Long enough for a reader that is just closing to finish tidying up the log.
constexpr int BUSY_TIMEOUT_MS = 3000;

// SQLite takes a lock at every allocation to keep statistics that nobody here reads. They can be
// turned off only before its first use; later the request is refused, which does no harm.
void turnOffMemoryStatistics() {
  [[maybe_unused]] static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

}  // namespace

void FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Connection::Connection(const std::string& name, int flags) {
  turnOffMemoryStatistics();
  const int code = sqlite3_open_v2(name.c_str(), &handle_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    noteFailure(code);
    return;
  }
  sqlite3_busy_timeout(handle_, BUSY_TIMEOUT_MS);
  // Otherwise a column that is missing would read as its own name.
  sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

Connection::~Connection() { sqlite3_close_v2(handle_); }

void Connection::execute(const std::string& sql) {
  const int code = sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(code);
}

std::int64_t Connection::number(const std::string& sql) {
  Statement statement;
  Query query(*this, statement, [&] { return sql; });
  if (!query.run()) fail(SQLITE_CORRUPT);
  return query.number(0);
}

Statement Connection::prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr);
  if (code != SQLITE_OK) fail(code);
  return Statement(statement);
}

std::int64_t Connection::rowsChanged() const { return sqlite3_total_changes64(handle_); }

void Connection::keepLogOnClose() {
  if (handle_ != nullptr) sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool Connection::isWriteProtected() const { return sqlite3_db_readonly(handle_, "main") == 1; }

std::string Connection::failureText() const {
  if (passedSizeLimit_) return "a file would pass the limit on the size of files (ulimit -f)";
  if (failure_ == DB_STATUS_FULL) return "the disk is full";
  if (failure_ == DB_STATUS_NO_MEMORY) return "the memory ran out";
  return sqlite3_errstr(failureCode_);
}

void Connection::noteFailure(int code) {
  if (failure_ != DB_STATUS_OK) return;
  // SQLite calls a disk full only when a plain write meets ENOSPC; a quota, a limit on file size
  // and a sync that finds no room are the same thing to the user.
  const bool noRoom = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
  const bool full = code == SQLITE_FULL || (code == SQLITE_IOERR && noRoom);
  passedSizeLimit_ = full && errno == EFBIG;
  failure_ = (code & 0xFF) == SQLITE_NOMEM ? DB_STATUS_NO_MEMORY
             : full                        ? DB_STATUS_FULL
                                           : DB_STATUS_IO_ERROR;
  failureCode_ = code;
}

void Connection::fail(int code) {
  if (code == SQLITE_CONSTRAINT && sqlite3_extended_errcode(handle_) == SQLITE_CONSTRAINT_UNIQUE) {
    throw Failure{DB_STATUS_DUPLICATE_KEY};
  }
  noteFailure(code);
  throw Failure{failure_};
}

Query::~Query() { sqlite3_reset(statement_); }

Query& Query::bind(std::int64_t number) {
  sqlite3_bind_int64(statement_, ++bound_, number);
  return *this;
}

Query& Query::bindValue(const ItemValue& value) {
  if (value.isNumber()) return bind(value.number());
  const std::string_view text = value.text();
  // A null pointer would bind NULL in place of an empty text.
  sqlite3_bind_text64(statement_, ++bound_, text.empty() ? "" : text.data(), text.size(),
                      SQLITE_STATIC, SQLITE_UTF8);
  return *this;
}

bool Query::run() {
  const int code = sqlite3_step(statement_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) connection_.fail(code);
  return code == SQLITE_ROW;
}

std::int64_t Query::number(int column) const { return sqlite3_column_int64(statement_, column); }

std::string_view Query::text(int column) const {
  // As a blob the text needs no terminating zero, and so no copy.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::string sqlName(std::string_view name) { return '"' + std::string(name) + '"'; }

}  // namespace talmerion::database
