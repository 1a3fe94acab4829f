// Opening, committing and closing.

#include "platform/database/database.h"

#include <optional>
#include <utility>

#include "platform/database/session.h"

namespace talmerion {

using database::Session;

namespace {

constexpr int DEFAULT_INTERRUPT = 0x66;
constexpr int LAST_INTERRUPT = 255;
constexpr int DATABASE_ERROR_CODE = 5;

// Closes the session after a failed commit, and says what the repository holds of the change.
// When the commit itself failed, the log may hold it though the sync failed, and the next program
// would find it there; only a connection of its own, once this one is closed, sees the log as that
// program will. The lock keeps other writers out until then. A repository that cannot be read
// back either cannot tell, and a stored change must never be told as lost.
StoredChange storedAfterFailure(std::shared_ptr<Session>& session) {
  const std::int64_t asked = session->file().commitsAsked();
  const bool isCommitted = asked == session->file().commits();
  const std::filesystem::path file = session->file().file();
  const auto lock = session->file().lock();
  session.reset();
  if (isCommitted) return StoredChange::Stored;
  const std::optional<std::int64_t> commits = database::RepositoryFile::commitsIn(file);
  if (!commits) return StoredChange::Unknown;
  return *commits >= asked ? StoredChange::StoredPerhapsUnsafe : StoredChange::Lost;
}

std::string whatWasStored(StoredChange stored) {
  switch (stored) {
    case StoredChange::Lost: return " - last change not stored";
    case StoredChange::Stored: return " - last change stored";
    case StoredChange::StoredPerhapsUnsafe: return " - change stored, perhaps not yet safe on disk";
    case StoredChange::Unknown: break;
  }
  return " - last change perhaps stored: look first";
}

}  // namespace

CommitFailure::CommitFailure(DbStatus status, StoredChange stored)
    : FatalError(DATABASE_ERROR_CODE, status,
                 std::string(status == DB_STATUS_FULL ? "Database full" : "Database failure") +
                     whatWasStored(stored)),
      stored_(stored) {}

// A program must not go on as if its work were stored when it is not, nor tell a change as lost
// that is stored, and the fatal-error screen must be able to wait for its key, so a failure closes
// the database as well.
void Database::commitOrStop(void (Session::*step)()) {
  if (!session_) return;
  const DbStatus status = run(session_, [&](Session& open) {
    (open.*step)();
    return DB_STATUS_OK;
  });
  if (status == DB_STATUS_OK) return;
  storageFailure_ = session_->file().connection().failureText();
  throw CommitFailure(status, storedAfterFailure(session_));
}

bool Database::createIfMissing(const SchemaDefinition& schema, const std::filesystem::path& file) {
  return database::RepositoryFile::createIfMissing(database::Catalog(schema), file);
}

bool Database::isInUse(const std::filesystem::path& file) {
  return database::WriterLock::isHeld(file);
}

Database::Database(const SchemaDefinition& schema, std::filesystem::path file, Access access)
    : catalog_(std::make_unique<database::Catalog>(schema)),
      file_(std::move(file)),
      access_(access) {}

Database::~Database() = default;

DbStatus Database::DML_INIT(int interrupt) {
  if (interrupt < 0 || interrupt > LAST_INTERRUPT) return DB_STATUS_BAD_INTERRUPT;
  if (interrupt != 0 && interrupt != DEFAULT_INTERRUPT) return DB_STATUS_UNAVAILABLE;
  try {
    if (!session_) session_ = openSession();
  } catch (const database::Unavailable& refusal) {
    openFailure_ = refusal.what();
    return DB_STATUS_UNAVAILABLE;
  }
  openFailure_.clear();
  return DB_STATUS_OK;
}

std::shared_ptr<Session> Database::openSession() const {
  try {
    return std::make_shared<Session>(*catalog_, file_, access_ != Access::ReadOnly);
  } catch (const database::OtherNames&) {
    if (access_ != Access::ReadWriteIfOneName) throw;
  }
  return std::make_shared<Session>(*catalog_, file_, false);
}

bool Database::isReadOnly() const { return session_ && !session_->file().isWritable(); }

DbStatus Database::DML_TERMINATE() {
  const DbStatus status = run(session_, [](Session& session) {
    session.commit();
    return DB_STATUS_OK;
  });
  session_.reset();
  return status;
}

DbStatus Database::DML_SET_RUN_OPTION(int) { return DML_END_RUN_OPTION(); }

DbStatus Database::DML_END_RUN_OPTION() { return session_ ? DB_STATUS_OK : DB_STATUS_NOT_OPEN; }

void Database::commit() { commitOrStop(&Session::commit); }

std::string Database::storageFailure() const {
  if (!session_) return storageFailure_;
  const database::Connection& connection = session_->file().connection();
  return connection.failure() == DB_STATUS_OK ? "" : connection.failureText();
}

CurrencySnapshot::CurrencySnapshot(Database& database) : session_(database.session_) {
  if (database.session_) {
    currency_ = std::make_unique<database::Currency>(database.session_->currency());
  }
}

CurrencySnapshot::~CurrencySnapshot() {
  if (const auto session = session_.lock()) session->currency() = std::move(*currency_);
}

UnitOfWork::UnitOfWork(Database& database) : database_(database), session_(database.session_) {
  database.commitOrStop(&Session::beginUnit);
}

// Should undoing fail, the storage failure keeps everything from being committed.
UnitOfWork::~UnitOfWork() {
  run(session_.lock(), [](Session& session) {
    session.abandonUnit();
    return DB_STATUS_OK;
  });
}

void UnitOfWork::complete() {
  if (std::exchange(session_, {}).expired()) return;
  database_.commitOrStop(&Session::completeUnit);
}

}  // namespace talmerion
