#include "platform/database/repository_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/database/tables.h"

namespace talmerion::database {
namespace {

namespace fs = std::filesystem;

constexpr int APPLICATION_ID = 0x54616C6D;  // "Talm"
constexpr const char* IN_USE = "is in use by another program; end that one first";
constexpr const char* IN_USE_BY_ANOTHER_NAME =
    "is in use by another program, which reaches it by another name of the file; end that one "
    "first";
constexpr const char* FOREIGN = "is not a Talmerion repository";

// Each commit counts itself, so that after a failure the file can be asked whether it holds it.
// A repository of an earlier release gets the counter from its first writer.
constexpr const char* CREATE_COMMIT_COUNTER =
    "CREATE TABLE IF NOT EXISTS commits (number INTEGER NOT NULL);"
    "INSERT INTO commits SELECT 0 WHERE NOT EXISTS (SELECT * FROM commits);";

// Where the last writer opened the repository. SQLite keeps a log beside each name of the file, and
// a name that the link count does not show (a mount of the file alone, a hard link made after a
// crash) can only be found from there. A repository of an earlier release gets it from its first
// writer.
constexpr const char* CREATE_PLACE =
    "CREATE TABLE IF NOT EXISTS place "
    "(directory TEXT NOT NULL, device INTEGER NOT NULL, inode INTEGER NOT NULL)";

// The file as SQLite will name it: absolute, with links followed.
fs::path realPath(const fs::path& file) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(fs::absolute(file, error), error);
  return error ? file : real;
}

bool isMissing(const fs::path& file) {
  std::error_code ignored;
  return fs::status(file, ignored).type() == fs::file_type::not_found;
}

// Takes the log too, which a later database of that name would otherwise take for its own.
void removeDatabase(const std::string& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) unlink((file + suffix).c_str());
}

bool hasLog(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(realPath(file).string() + "-wal", error);
  return !error && size > 0;
}

// The name to open the file by. SQLite reads a logged database only where it may keep the log's
// index, so one in a place that cannot be written, and that has no log, is read as a frozen file.
// A reader that keeps the index in its own memory takes none of SQLite's locks: they would need a
// file that it may write.
std::string uriOf(const fs::path& file, bool writable, bool indexInMemory = false) {
  const fs::path real = realPath(file);
  std::string uri = "file://";
  for (const char character : real.string()) {
    uri += character == '%'   ? "%25"
           : character == '?' ? "%3F"
           : character == '#' ? "%23"
                              : std::string(1, character);
  }
  const bool isProtected =
      access(real.c_str(), W_OK) != 0 || access(real.parent_path().c_str(), W_OK) != 0;
  const bool frozen = !writable && isProtected && isMissing(real.string() + "-wal");
  return frozen ? uri + "?immutable=1" : indexInMemory ? uri + "?vfs=unix-none" : uri;
}

// The log's index is a file, which the first to open the repository has to make: on a full disk,
// or in a directory that cannot be written, it cannot.
bool cannotMakeLogIndex(const fs::path& file) {
  Connection probe(uriOf(file, false), SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI);
  try {
    if (probe.failure() != DB_STATUS_OK) return false;
    probe.keepLogOnClose();  // it may be the last to close, and it only looks
    probe.number("PRAGMA user_version");
    return false;
  } catch (const Failure& failure) {
    return failure.status == DB_STATUS_FULL || probe.failureCode() == SQLITE_CANTOPEN;
  }
}

// The log and its index go beside the repository.
bool isInWritableDirectory(const fs::path& file) {
  return access(realPath(file).parent_path().c_str(), W_OK) == 0;
}

// Whether a process other than this one holds a lock on the open file.
bool isLockedByAnother(int descriptor) {
  struct flock query {};
  query.l_type = F_WRLCK;
  query.l_whence = SEEK_SET;  // and from there to the end
  return fcntl(descriptor, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
}

// Whether some program has the file open, and none the log's index beside this name of it. A log
// index that cannot be read may be in use.
bool meetsAnotherName(const char* file, const char* logIndex) {
  const int fileDescriptor = open(file, O_RDONLY | O_CLOEXEC);
  if (fileDescriptor < 0 || !isLockedByAnother(fileDescriptor)) return false;
  const int indexDescriptor = open(logIndex, O_RDONLY | O_CLOEXEC);
  return indexDescriptor < 0 ? errno == ENOENT : !isLockedByAnother(indexDescriptor);
}

// SQLite names the log and its index after the name by which the file is opened, so programs that
// reach it by two names (hard links) do not see each other's work: one reads the file as it was
// before the other's log, or while the other copies its log into it. Each connection of SQLite's
// holds a lock on the file and one on the log's index that it uses. A process of its own looks,
// since closing a descriptor of either here would drop the locks that this process holds on it.
bool isOpenByAnotherName(const fs::path& file) {
  const std::string name = realPath(file).string();
  const std::string logIndex = name + "-shm";
  const pid_t child = fork();
  if (child == 0) _exit(meetsAnotherName(name.c_str(), logIndex.c_str()) ? 1 : 0);
  if (child < 0) return false;  // as where the file system has no such locks
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

// A link to a repository elsewhere, on a disk that is not there now, must not be replaced by a new
// and empty repository: the work would go there, and the link would be lost.
void refuseLinkToNothing(const fs::path& file) {
  if (std::error_code ignored; fs::is_symlink(fs::symlink_status(file, ignored))) {
    throw Unavailable(file, "is a link to " + fs::read_symlink(file, ignored).string() +
                                ", which does not exist; point the link at the repository, or "
                                "remove it");
  }
}

// What else than a file may stand under the repository's name. Opening a named pipe would wait
// for a writer for ever.
std::string kindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a directory";
    case fs::file_type::fifo: return "a named pipe";
    case fs::file_type::socket: return "a socket";
    default: return "a device";
  }
}

std::optional<Place> placeOf(const fs::path& directory) {
  struct stat status {};
  if (stat(directory.c_str(), &status) != 0) return std::nullopt;
  return Place{directory.string(), static_cast<std::int64_t>(status.st_dev),
               static_cast<std::int64_t>(status.st_ino)};
}

bool isSameDirectory(const Place& one, const Place& other) {
  return one.device == other.device && one.inode == other.inode;
}

// The file's name in the directory where its last writer opened it, when that is another than
// `here` and still holds the same file; nothing when it cannot be seen from here.
std::optional<fs::path> otherName(const Place& recorded, const Place& here, const fs::path& file) {
  if (isSameDirectory(recorded, here)) return std::nullopt;
  const std::optional<Place> there = placeOf(recorded.directory);
  if (!there || !isSameDirectory(*there, recorded)) return std::nullopt;
  const fs::path name = fs::path(recorded.directory) / realPath(file).filename();
  std::error_code error;
  if (!fs::equivalent(name, file, error)) return std::nullopt;
  return name;
}

// Work stored through one name would be lost through the other, as for hard links; a reader here
// would not see what a program that stopped left in the log there.
void refuseOtherName(const Place& recorded, const Place& here, const fs::path& file,
                     bool writable) {
  const std::optional<fs::path> other = otherName(recorded, here, file);
  if (!other) return;
  if (writable) {
    throw OtherNames(file, "is also " + other->string() +
                               " (a mount or a link of the file alone), and work stored through "
                               "one name would be lost through the other; mount or link the "
                               "project's directory instead");
  }
  if (hasLog(*other)) {
    throw Unavailable(file, "is also " + other->string() +
                                ", beside which a program that stopped left its last changes in "
                                "the log; work there, where they can be read");
  }
}

const fs::path& reachable(const fs::path& file) {
  std::error_code error;
  const fs::file_type type = fs::status(file, error).type();
  if (type == fs::file_type::not_found) {
    refuseLinkToNothing(file);
    throw Unavailable(file, "does not exist; run talmerion here to make one");
  }
  // Such as a link that leads back to itself, which SQLite would only call a logic error.
  if (type == fs::file_type::none) throw Unavailable(file, "cannot be reached: " + error.message());
  if (type != fs::file_type::regular)
    throw Unavailable(file, "is " + kindOf(type) + ", not a file");
  if (isOpenByAnotherName(file)) throw Unavailable(file, IN_USE_BY_ANOTHER_NAME);
  return file;
}

// SQLite names the log after the path, so each hard link of a file would get a log of its own. A
// crash leaves its commits in the log beside one name; a program that comes in by another name
// would not see them, and the next program by the first name would copy them over its work.
void refuseOtherNames(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0 && status.st_nlink > 1) {
    throw OtherNames(file, "has " + std::to_string(status.st_nlink) +
                               " names (hard links), and work stored through one would be lost "
                               "through another; keep one, and make the others symbolic links");
  }
}

std::shared_ptr<const WriterLock> lockFor(const fs::path& file, bool writable, bool indexInMemory) {
  if (writable) {
    auto lock = std::make_shared<const WriterLock>(file, WriterLock::Scope::Repository);
    refuseOtherNames(file);
    return lock;
  }
  if (indexInMemory) return std::make_shared<const WriterLock>(file, WriterLock::Scope::Reading);
  return nullptr;
}

// Writes an empty repository and closes it, synced. Returns what went wrong, if anything did.
std::string writeEmptyRepository(const Catalog& catalog, const std::string& name) {
  Connection connection(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (connection.failure() != DB_STATUS_OK) return connection.failureText();
  try {
    connection.execute(
        "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = FULL; BEGIN;"
        "CREATE TABLE serial (last INTEGER NOT NULL); INSERT INTO serial VALUES (0);" +
        std::string(CREATE_COMMIT_COUNTER) + createTablesSql(catalog) +
        "PRAGMA application_id = " + std::to_string(APPLICATION_ID) + "; PRAGMA user_version = " +
        std::to_string(catalog.version()) + "; COMMIT; PRAGMA journal_mode = WAL");
    return {};
  } catch (const Failure&) {
    return connection.failureText();
  }
}

}  // namespace

// A lock of the open file description, which no other descriptor of the file can drop, and which
// is independent of the byte-range locks that SQLite takes.
WriterLock::WriterLock(const fs::path& file, Scope scope)
    : descriptor_(scope != Scope::Directory ? open(file.c_str(), O_RDONLY | O_CLOEXEC)
                                            : open(realPath(file).parent_path().c_str(),
                                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ < 0) {
    throw Unavailable(file, std::string("cannot be reached: ") + std::strerror(errno));
  }
  // Where the file system has no such locks, SQLite's own still keeps two writers apart.
  const int mode = scope == Scope::Reading ? LOCK_SH : LOCK_EX;
  if (flock(descriptor_, mode | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw Unavailable(file, IN_USE);
  }
}

WriterLock::~WriterLock() { close(descriptor_); }

bool WriterLock::isHeld(const fs::path& file) {
  // A named pipe put in the repository's place must not keep the caller waiting.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool held = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(descriptor);
  return held;
}

void WriterLock::syncDirectory() const { fsync(descriptor_); }

bool RepositoryFile::createIfMissing(const Catalog& catalog, const fs::path& file) {
  if (!isMissing(file)) return false;
  refuseLinkToNothing(file);
  if (!isInWritableDirectory(file)) {
    throw Unavailable(file,
                      "cannot be created in a directory that cannot be written; make the "
                      "directory writable, or start the project elsewhere");
  }
  const WriterLock lock(file, WriterLock::Scope::Directory);
  if (!isMissing(file)) return false;

  const std::string name = realPath(file);
  const std::string draft = name + ".new";
  removeDatabase(name);
  removeDatabase(draft);
  std::string problem;
  try {
    problem = writeEmptyRepository(catalog, draft);
  } catch (...) {  // such as the memory running out
    removeDatabase(draft);
    throw;
  }
  if (problem.empty() && rename(draft.c_str(), name.c_str()) != 0) problem = std::strerror(errno);
  removeDatabase(draft);
  if (!problem.empty()) throw Unavailable(file, "cannot be created: " + problem);
  lock.syncDirectory();
  return true;
}

// A reader too opens the file for writing where it may: only then does the last one to close it
// take away an empty log that it made.
RepositoryFile::RepositoryFile(const Catalog& catalog, const fs::path& file, bool writable)
    : file_(reachable(file)),
      writable_(writable),
      indexInMemory_(!writable && cannotMakeLogIndex(file)),
      lock_(lockFor(file, writable, indexInMemory_)),
      connection_(uriOf(file, writable, indexInMemory_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI) {
  // A file that is refused stays as it was, and so does a log beside it, which may not be its own:
  // one that a crash left where a backup of the file was put back would cut the backup short.
  const bool hadLog = hasLog(file);
  try {
    if (connection_.failure() != DB_STATUS_OK) throw Failure{connection_.failure()};
    if (writable && connection_.isWriteProtected()) throw Unavailable(file, "is write-protected");
    if (writable && !isInWritableDirectory(file)) {
      throw Unavailable(file,
                        "is in a directory that cannot be written, where its log must go; "
                        "make the directory writable, or copy the project elsewhere");
    }
    // A reader changes nothing: a log that was there before, left by a crash or put beside a copy
    // of the file, is read but never copied into the file. What writers log while it reads is the
    // file's own, and the last to close takes it in.
    if (!writable && hadLog) connection_.keepLogOnClose();
    // A full disk or a locked directory must not keep the work from being read.
    if (indexInMemory_) connection_.execute("PRAGMA locking_mode = EXCLUSIVE");
    checkMarks(catalog, file);
    connection_.execute(
        "PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -4096;"
        "PRAGMA journal_size_limit = 8388608;" +
        createScratchSql(catalog));
    // A copy made with SQLite's own tools may have lost its journal mode.
    if (writable) connection_.execute("PRAGMA journal_mode = WAL");
    begin();
    serial_ = storedSerial_ = connection_.number("SELECT last FROM serial");
    checkPlace(file);
    if (writable) {
      connection_.execute(CREATE_COMMIT_COUNTER);
      commits_ = commitsAsked_ = connection_.number("SELECT number FROM commits");
      rowsChangedAtBegin_ = connection_.rowsChanged();
    }
  } catch (const Unavailable&) {
    if (hadLog) connection_.keepLogOnClose();
    throw;
  } catch (const Failure&) {
    if (hadLog) connection_.keepLogOnClose();
    if (connection_.failureCode() == SQLITE_NOTADB) throw Unavailable(file, FOREIGN);
    if (connection_.failureCode() == SQLITE_BUSY) throw Unavailable(file, IN_USE);
    throw Unavailable(file, "cannot be opened: " + connection_.failureText());
  }
}

// Refuses a second name found from the place where the last writer opened the repository; a writer
// then records its own.
void RepositoryFile::checkPlace(const fs::path& file) {
  const std::optional<Place> here = placeOf(realPath(file).parent_path());
  const std::optional<Place> recorded = recordedPlace();
  if (here && recorded) refuseOtherName(*recorded, *here, file, isWritable());
  if (isWritable() && here && recorded != here) record(*here);
}

std::optional<Place> RepositoryFile::recordedPlace() {
  if (connection_.number("SELECT count(*) FROM sqlite_master WHERE name = 'place'") == 0) {
    return std::nullopt;
  }
  Statement statement;
  Query query(connection_, statement, [] { return "SELECT directory, device, inode FROM place"; });
  if (!query.run()) return std::nullopt;
  return Place{std::string(query.text(0)), query.number(1), query.number(2)};
}

// Into the file itself, before any work goes into the log here: a program that comes in by another
// name reads the file, and not this log.
void RepositoryFile::record(const Place& here) {
  connection_.execute(std::string(CREATE_PLACE) + "; DELETE FROM place");
  Statement statement;
  Query(connection_, statement, [] { return "INSERT INTO place VALUES (?, ?, ?)"; })
      .bindValue(here.directory)
      .bind(here.device)
      .bind(here.inode)
      .run();
  connection_.execute("COMMIT; PRAGMA wal_checkpoint(TRUNCATE)");
  begin();
}

void RepositoryFile::checkMarks(const Catalog& catalog, const fs::path& file) {
  if (connection_.number("PRAGMA application_id") != APPLICATION_ID) {
    throw Unavailable(file, FOREIGN);
  }
  const std::int64_t version = connection_.number("PRAGMA user_version");
  if (version != catalog.version()) {
    throw Unavailable(file, std::string("was made by ") +
                                (version > catalog.version() ? "a newer" : "an older") +
                                " version of Talmerion");
  }
}

// A call that fails after COMMIT, such as the lock of the next transaction, leaves the commit
// stored and synced: only commits_ tells that apart from a commit that failed.
void RepositoryFile::commit() {
  if (isWritable() && connection_.rowsChanged() != rowsChangedAtBegin_) {
    commitsAsked_ = commits_ + 1;
  }
  if (connection_.failure() != DB_STATUS_OK) throw Failure{connection_.failure()};
  if (commitsAsked_ == commits_) return;
  if (serial_ != storedSerial_) {
    Query(connection_, storeSerial_, [] { return "UPDATE serial SET last = ?"; })
        .bind(serial_)
        .run();
    storedSerial_ = serial_;
  }
  Query(connection_, countCommit_, [] { return "UPDATE commits SET number = ?"; })
      .bind(commitsAsked_)
      .run();
  connection_.execute("COMMIT");
  commits_ = commitsAsked_;
  begin();
}

std::optional<std::int64_t> RepositoryFile::commitsIn(const fs::path& file) {
  Connection reader(uriOf(file, false), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  try {
    if (reader.failure() == DB_STATUS_OK) return reader.number("SELECT number FROM commits");
  } catch (const Failure&) {
  }
  return std::nullopt;
}

void RepositoryFile::rollBack() {
  connection_.execute("ROLLBACK");
  begin();
}

// A writer takes SQLite's write lock at once, so that no outside tool changes what it has read.
void RepositoryFile::begin() {
  rowsChangedAtBegin_ = connection_.rowsChanged();
  connection_.execute(isWritable() ? "BEGIN IMMEDIATE" : "BEGIN");
}

}  // namespace talmerion::database
