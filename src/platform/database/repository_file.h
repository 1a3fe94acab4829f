#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/database/catalog.h"
#include "platform/database/connection.h"

namespace talmerion::database {

// A repository cannot be opened or made. The text is a line for the user.
class Unavailable : public std::runtime_error {
 public:
  Unavailable(const std::filesystem::path& file, const std::string& why)
      : std::runtime_error("The repository " + file.string() + " " + why + ".") {}
};

// A writer is refused because the file has another name, through which a reader may read it.
class OtherNames : public Unavailable {
 public:
  using Unavailable::Unavailable;
};

// A directory as the last writer of a repository opened it there: its device and inode tell it
// from another directory that a mount has given the same path.
struct Place {
  std::string directory;
  std::int64_t device = 0;
  std::int64_t inode = 0;

  bool operator==(const Place&) const = default;
};

// Keeps other writers out for as long as it lives, or its process does. It locks the repository
// file itself, so that every path that reaches the file meets the lock: another directory's hard
// link, a symbolic link, another spelling. A lock file would stay behind after a crash.
//
// Closing any descriptor of the file drops the locks that SQLite holds on it in this process, so
// the lock must outlive every connection to the file that is opened after it.
class WriterLock {
 public:
  // What is locked: the repository, the directory in which one is being made, or the repository
  // for a reader that takes no lock of SQLite's, which other readers may share.
  enum class Scope { Repository, Directory, Reading };

  // Throws Unavailable when another program holds the lock.
  WriterLock(const std::filesystem::path& file, Scope scope);
  ~WriterLock();
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  // True while some program holds the repository's lock; false too when the file cannot be read.
  // Call it only while this process has no connection to the file.
  static bool isHeld(const std::filesystem::path& file);

  // For a lock of the directory: makes what was renamed in it durable.
  void syncDirectory() const;

 private:
  int descriptor_;
};

// An open repository. It is always inside a transaction, which is lost unless it is committed.
// SQLite's write-ahead log lets readers see the last commit however much is pending.
class RepositoryFile {
 public:
  // Returns whether it made the file.
  static bool createIfMissing(const Catalog& catalog, const std::filesystem::path& file);

  // Throws Unavailable, and leaves a file that it refuses as it was.
  RepositoryFile(const Catalog& catalog, const std::filesystem::path& file, bool writable);

  Connection& connection() { return connection_; }
  const Connection& connection() const { return connection_; }
  bool isWritable() const { return writable_; }
  const std::filesystem::path& file() const { return file_; }
  // A writer's, kept by whoever must hold other writers out after this has closed.
  std::shared_ptr<const WriterLock> lock() const { return lock_; }

  // How many commits the repository held when this opened it, and this one has added since.
  std::int64_t commits() const { return commits_; }
  // The same once the last commit that was asked for is stored; one more than commits() while
  // it is not, or has failed.
  std::int64_t commitsAsked() const { return commitsAsked_; }
  // The same, as a connection of its own finds it in the file and its log; nullopt when it cannot
  // be read. After a failed sync it may find a commit that its writer could not see through.
  static std::optional<std::int64_t> commitsIn(const std::filesystem::path& file);

  // A number above all that this repository has handed out.
  std::int64_t nextSerial() { return ++serial_; }

  // From now on keeps up to 32 MB of pages in memory, not 4. A large transaction otherwise writes
  // its pages to the log and reads them back many times over.
  void enlargeCache() { connection_.execute("PRAGMA cache_size = -32768"); }

  void commit();
  void rollBack();

 private:
  void checkMarks(const Catalog& catalog, const std::filesystem::path& file);
  void checkPlace(const std::filesystem::path& file);
  std::optional<Place> recordedPlace();
  void record(const Place& here);
  void begin();

  std::filesystem::path file_;
  bool writable_;
  // A reader where the log's index cannot be made keeps it in its own memory, and so must keep
  // writers out.
  bool indexInMemory_;
  std::shared_ptr<const WriterLock> lock_;
  Connection connection_;
  std::int64_t serial_ = 0;
  std::int64_t storedSerial_ = 0;
  std::int64_t commits_ = 0;
  std::int64_t commitsAsked_ = 0;
  std::int64_t rowsChangedAtBegin_ = 0;
  Statement storeSerial_;
  Statement countCommit_;
};

}  // namespace talmerion::database
