// Commits, units of work, and what is left when things break.

#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "base/error_stop.h"
#include "database/warehouse.h"
#include "support/disk_limit.h"
#include "support/failing_sync.h"

namespace talmerion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tests leave the repository in some state, often by killing a child process, and then judge
// it from outside db: by the bytes of the directory from files(), by storedBoxes(), or by a second
// Database on the same file.
class DurabilityTest : public WarehouseTest {
 protected:
  // A failed ASSERT_EQ leaves only this helper, so the calling test goes on.
  void open() { ASSERT_EQ(db.DML_INIT(0), DB_STATUS_OK) << db.openFailure(); }

  // Creates more than the page cache holds, so that uncommitted work reaches the disk.
  DbStatus flood() {
    // Makes the run unit, the box the caller has just added, the owner in NEWEST. It has no
    // members yet, so the status is NOT_FOUND although the owner is now set.
    EXPECT_EQ(db.DML_FIND_FIRST_OF_RUN_UNIT("NEWEST"), DB_STATUS_NOT_FOUND);
    DbStatus status = DB_STATUS_OK;
    // Stops at the first refusal and returns it, so a caller can tell a full disk from a flood
    // that went through.
    for (int i = 0; i < 100'000 && status == DB_STATUS_OK; ++i) {
      status = db.DML_CREATE_RECORD("BAG", Thing{"BAG"});
    }
    return status;
  }

  // Every file of the directory with its content.
  std::map<std::string, std::string> files() const {
    // The map orders by name, so two snapshots compare equal whatever order the directory is
    // listed in.
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      std::ifstream stream(entry.path(), std::ios::binary);
      found[entry.path().filename()].assign(std::istreambuf_iterator<char>(stream), {});
    }
    return found;
  }

  void runSql(const char* sql) {
    sqlite3* outside = nullptr;
    // Goes past the Database class. SQLite creates a file that is missing, so this can also start
    // a foreign database from nothing.
    sqlite3_open(file.c_str(), &outside);
    EXPECT_EQ(sqlite3_exec(outside, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(outside);
  }

  void expectRefusal(const char* why) {
    // Taken before the attempt, so that a refusal which writes, creates or removes a file shows up
    // as a difference. EXPECT_TRUE keeps a mismatch from printing whole files.
    const auto before = files();
    EXPECT_EQ(db.DML_INIT(0), DB_STATUS_UNAVAILABLE) << why;
    EXPECT_THAT(db.openFailure(), testing::AllOf(HasSubstr(why), HasSubstr("repository.db")));
    EXPECT_TRUE(files() == before) << why;
  }
};

TEST_F(DurabilityTest, StoresWhatWasCommittedAndLeavesOneFile) {
  {
    Database program(schema, file);
    ASSERT_EQ(program.DML_INIT(0), DB_STATUS_OK);
    addBox(program, "KEPT");
    EXPECT_THAT(storedBoxes(), IsEmpty());
    // Ends the last work that may survive: the box added after it has no commit, and the program
    // is destroyed with it pending.
    program.commit();
    addBox(program, "LOST");
  }
  // The file exists, so this call must leave its content alone.
  Database::createIfMissing(schema, file);
  EXPECT_THAT(storedBoxes(), ElementsAre("KEPT"));
  // The closed program must have taken its log and the log's index away with it.
  EXPECT_THAT(files(), ElementsAre(testing::Key("repository.db")));
}

TEST_F(DurabilityTest, AUnitOfWorkIsStoredWholeOrNotAtAll) {
  open();
  addBox(db, "A");
  {
    UnitOfWork outer(db);
    addBox(db, "B");
    {
      // Destroyed without complete(), so LOST is undone, while B, added earlier in the outer unit,
      // stays.
      const UnitOfWork givenUp(db);
      addBox(db, "LOST");
    }
    UnitOfWork inner(db);
    addBox(db, "C");
    inner.complete();
    // Within an open unit a commit stores nothing: only A, which was added before the unit began,
    // can be seen outside. B and C wait until the outer unit, completed, goes out of scope.
    db.commit();
    EXPECT_THAT(storedBoxes(), ElementsAre("A"));
    outer.complete();
  }
  EXPECT_THAT(storedBoxes(), ElementsAre("A", "B", "C"));

  // A fatal stop terminates before the stack unwinds.
  const UnitOfWork unfinished(db);
  // Completing the inner unit is not enough while the outer one is unfinished, so DML_TERMINATE
  // gives LOST up. Both units are destroyed after the database has been closed and must bear that.
  UnitOfWork inner(db);
  addBox(db, "LOST");
  inner.complete();
  EXPECT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  EXPECT_THAT(storedBoxes(), ElementsAre("A", "B", "C"));
}

TEST_F(DurabilityTest, AKillLosesOnlyTheActionInProgress) {
  const auto workUntilKilled = [&] {
    open();
    addBox(db, "KEPT");
    db.commit();
    addBox(db, "LOST");
    // If the flood fails, no signal is raised and the lambda returns, which EXPECT_EXIT counts as
    // a failure.
    if (flood() == DB_STATUS_OK) raise(SIGKILL);
  };
  // The work runs in a child process, so db in this process is still closed afterwards and can be
  // opened below.
  EXPECT_EXIT(workUntilKilled(), testing::KilledBySignal(SIGKILL), "");
  // Without uncommitted pages in the log, the checks below would pass without showing anything
  // about recovery.
  ASSERT_GT(fs::file_size(directory / "repository.db-wal"), 500'000) << "nothing was half written";

  open();
  EXPECT_THAT(names(db, "BOXES"), ElementsAre("KEPT"));
  EXPECT_EQ(db.DML_COUNT_MEMBERS("BAGS").value, 0);
}

TEST_F(DurabilityTest, ANewRepositoryIgnoresTheLogOfADeletedOne) {
  // The child dies with OLD committed but its log still beside the file, as no orderly close took
  // place.
  EXPECT_EXIT((open(), addBox(db, "OLD"), db.commit(), raise(SIGKILL)),
              testing::KilledBySignal(SIGKILL), "");
  // Removes the file only. The log stays, and must not be played into the new repository of the
  // same name.
  fs::remove(file);
  Database::createIfMissing(schema, file);
  EXPECT_THAT(storedBoxes(), IsEmpty());
}

// A backup put back where a crash left a log: the log is not the file's, and a reader must not
// copy it into the file. A reader that finds no log leaves none behind.
TEST_F(DurabilityTest, AReaderLeavesTheFileAsItIsWhateverLogIsBesideIt) {
  open();
  addBox(db, "OLD");
  ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  EXPECT_THAT(storedBoxes(), ElementsAre("OLD"));
  // After an orderly close the file is complete in itself, so its bytes alone serve as the backup.
  const auto backup = files();
  ASSERT_THAT(backup, ElementsAre(testing::Key("repository.db")));
  EXPECT_EXIT((open(), addBox(db, "NEW"), db.commit(), raise(SIGKILL)),
              testing::KilledBySignal(SIGKILL), "");
  // With the index gone, a reader has only the log itself to go by.
  fs::remove(directory / "repository.db-shm");
  // Puts OLD back in place beside the log that holds NEW, so file and log no longer belong
  // together.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << backup.at("repository.db");
  const auto restored = files();
  ASSERT_GT(restored.at("repository.db-wal").size(), 0);

  Database reader(schema, file, Database::Access::ReadOnly);
  EXPECT_EQ(reader.DML_INIT(0), DB_STATUS_OK);
  EXPECT_EQ(reader.DML_TERMINATE(), DB_STATUS_OK);
  auto after = files();
  // A reader may leave an index behind, so only the file and the log are compared.
  after.erase("repository.db-shm");
  EXPECT_TRUE(after == restored);
}

// The log that a crash of another tool left beside a repository that was put back is not its
// own: taken into the file, it would turn the repository into the other tool's database.
TEST_F(DurabilityTest, AProgramThatRefusesTheFileLeavesItAndTheLogBesideItAsTheyAre) {
  open();
  addBox(db, "KEPT");
  ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  const fs::path theirs = directory / "theirs.db";
  sqlite3* other = nullptr;
  sqlite3_open(theirs.c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA journal_mode = WAL; CREATE TABLE notes (text);"
                         "INSERT INTO notes VALUES ('theirs')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Copied while the other connection is open, because SQLite removes the log when the last
  // connection closes.
  fs::copy_file(theirs.string() + "-wal", directory / "repository.db-wal");
  sqlite3_close(other);
  // Leaves just the repository and the foreign log, so that the snapshot holds nothing else.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(theirs.string() + suffix);
  const auto restored = files();

  for (const auto access : {Database::Access::ReadWrite, Database::Access::ReadOnly}) {
    Database program(schema, file, access);
    EXPECT_EQ(program.DML_INIT(0), DB_STATUS_UNAVAILABLE);
    EXPECT_THAT(program.openFailure(), HasSubstr("not a Talmerion repository"));
    auto after = files();
    after.erase("repository.db-shm");
    EXPECT_TRUE(after == restored) << "refused, and changed";
  }
  // With the foreign log out of the way, the box shows that the refused programs left the file
  // usable.
  fs::remove(directory / "repository.db-wal");
  EXPECT_THAT(storedBoxes(), ElementsAre("KEPT"));
}

TEST_F(DurabilityTest, AfterAFullDiskNothingMoreIsStored) {
  open();
  addBox(db, "KEPT");
  db.commit();
  addBox(db, "LOST");
  // The temporary DiskLimit lives to the end of this statement, so it covers the flood and nothing
  // after it.
  const DbStatus status = (DiskLimit(100'000), flood());
  EXPECT_EQ(status, DB_STATUS_FULL);

  // The limit is gone by now, yet the status stays FULL: after one failed write, later work must
  // not be stored as if what came before it were whole.
  EXPECT_EQ(db.DML_CREATE_RECORD("BOX", Thing{"LATE"}), DB_STATUS_FULL);
  EXPECT_EQ(db.DML_TERMINATE(), DB_STATUS_FULL);
  EXPECT_THAT(storedBoxes(), ElementsAre("KEPT"));
}

TEST_F(DurabilityTest, CanBeReadOnAFullDiskEvenAfterACrash) {
  EXPECT_EXIT((open(), addBox(db, "KEPT"), db.commit(), raise(SIGKILL)),
              testing::KilledBySignal(SIGKILL), "");
  // The limit holds while the boxes are read, so the committed box has to be found in the log
  // without room to write. The second reading, without a limit, shows that the first lost nothing.
  EXPECT_THAT((DiskLimit(100), storedBoxes()), ElementsAre("KEPT"));
  EXPECT_THAT(storedBoxes(), ElementsAre("KEPT"));
}

// Permissions bind an ordinary user only, so the step runs in a child process as one, and tells
// what it found on standard error.
template <class Step>
void asOrdinaryUser(const Step& step) {
  constexpr uid_t NOBODY = 65534;
  // The group has to change first, since a process that has given up root may no longer change it.
  // Exit code 2 makes the caller's check for 0 fail if either change is refused.
  if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) std::exit(2);
  std::cerr << step();
  std::exit(0);
}

// A crash left a log, and its index is gone, in a directory that cannot be written.
TEST_F(DurabilityTest, InADirectoryThatCannotBeWrittenAWriterIsToldWhyAndAReaderReadsTheLog) {
  EXPECT_EXIT((open(), addBox(db, "KEPT"), db.commit(), raise(SIGKILL)),
              testing::KilledBySignal(SIGKILL), "");
  fs::remove(directory / "repository.db-shm");
  if (geteuid() == 0) {
    // The child gives up root, so it must own these paths for the owner's permission bits to
    // decide what it may do.
    for (const fs::path& path : {directory, file, directory / "repository.db-wal"}) {
      ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
  }
  const auto before = files();
  // Comes after the snapshot and the change of owner. The write bit is given back before the test
  // ends.
  fs::permissions(directory, fs::perms::owner_write, fs::perm_options::remove);
  const auto read = [&] {
    Database reader(schema, file, Database::Access::ReadOnly);
    // Gives either the names or the reason for the failure, so the anchored pattern below also
    // rejects a reader that did not open.
    return reader.DML_INIT(0) == DB_STATUS_OK ? testing::PrintToString(names(reader, "BOXES"))
                                              : reader.openFailure();
  };
  const auto write = [&] {
    Database writer(schema, file);
    return writer.DML_INIT(0) == DB_STATUS_OK ? "opened" : writer.openFailure();
  };

  EXPECT_EXIT(asOrdinaryUser(write), testing::ExitedWithCode(0),
              "is in a directory that cannot be written, where its log must go; make the "
              "directory writable, or copy the project elsewhere");
  EXPECT_EXIT(asOrdinaryUser(read), testing::ExitedWithCode(0), "^\\{ \"KEPT\" \\}$");
  // Now neither the directory nor the file can be written, and reading must still work.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EXIT(asOrdinaryUser(read), testing::ExitedWithCode(0), "^\\{ \"KEPT\" \\}$");
  fs::permissions(directory, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(files() == before);
}

TEST_F(DurabilityTest, IsNotCreatedInADirectoryThatCannotBeWrittenAndSaysWhy) {
  fs::remove(file);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(directory.c_str(), 65534, 65534), 0);
  }
  fs::permissions(directory, fs::perms::owner_write, fs::perm_options::remove);
  // The text of what() belongs to the exception and ends with the handler, so it is returned as a
  // std::string of its own.
  const auto create = [&]() -> std::string {
    try {
      return Database::createIfMissing(schema, file) ? "created" : "there";
    } catch (const std::exception& error) {
      return error.what();
    }
  };
  EXPECT_EXIT(asOrdinaryUser(create), testing::ExitedWithCode(0),
              "cannot be created in a directory that cannot be written; make the directory "
              "writable, or start the project elsewhere");
  fs::permissions(directory, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_THAT(files(), IsEmpty());
}

TEST_F(DurabilityTest, ACommitThatFailsIsFatalOnce) {
  open();
  addBox(db, "LOST");
  try {
    // Destroyed as the exception leaves the block, before the handler runs, so the later commit
    // meets no limit.
    const DiskLimit limit(5000);
    db.commit();
    ADD_FAILURE() << "the commit went through";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code(), 5);
    EXPECT_EQ(error.databaseCode(), DB_STATUS_FULL);
  }
  // This second commit must neither throw again nor store LOST.
  db.commit();  // the fatal-error screen waits for a key
  EXPECT_THAT(storedBoxes(), IsEmpty());
}

// A sync that fails after the log has been written leaves the commit there, for the next program
// to find or not: the program is told what the repository then holds.
TEST_F(DurabilityTest, AFailedSyncIsToldAsWhatTheRepositoryThenHolds) {
  struct Case {
    int error;
    int failures;  // of the syncs from the commit's on
    bool readsFail;
    const char* description;
  };
  // With one failure the syncs after it work again, and the change is told as not stored. With
  // 1000 they go on failing, and the change is told as stored but perhaps not safe.
  const Case cases[] = {
      {ENOSPC, 1, false, "Database full - last change not stored"},
      {EIO, 1, false, "Database failure - last change not stored"},
      {ENOSPC, 1000, false, "Database full - change stored, perhaps not yet safe on disk"},
      {EIO, 1000, false, "Database failure - change stored, perhaps not yet safe on disk"},
      // Nothing can be read back to tell, so the change is not told as lost.
      {EIO, 1000, true, "Database failure - last change perhaps stored: look first"},
  };
  for (const Case& test : cases) {
    // The index of the case, "0" to "4", names a directory of its own, so no case sees the files
    // of another.
    const fs::path place = directory / std::to_string(&test - cases);
    fs::create_directory(place);
    Database::createIfMissing(schema, place / "repository.db");
    // Declared before the program, so it is destroyed after it and is still there while the
    // program closes.
    FailingSync disk;
    Database program(schema, place / "repository.db");
    ASSERT_EQ(program.DML_INIT(0), DB_STATUS_OK);
    addBox(program, "ONE");
    program.commit();
    addBox(program, "TWO");
    // Set only now, so that ONE is committed without trouble and TWO alone is in doubt.
    disk.fail(test.error, 1, test.failures);
    if (test.readsFail) disk.failReadsToo();
    try {
      program.commit();
      ADD_FAILURE() << "the commit went through";
    } catch (const CommitFailure& failure) {
      EXPECT_EQ(failure.what(), std::string(test.description));
      // Ends the failures, so that the reader sees what the repository really holds.
      disk.fail(0, 0, 0);
      Database reader(schema, place / "repository.db", Database::Access::ReadOnly);
      ASSERT_EQ(reader.DML_INIT(0), DB_STATUS_OK);
      const std::vector<std::string> stored = names(reader, "BOXES");
      const StoredChange told = failure.stored();
      EXPECT_EQ(told == StoredChange::Unknown, test.readsFail) << test.description;
      if (told != StoredChange::Unknown) {
        // Two boxes mean that TWO was stored. Comparing the two answers catches both a stored
        // change told as lost and a lost one told as stored.
        EXPECT_EQ(stored.size() == 2, told == StoredChange::StoredPerhapsUnsafe)
            << test.description;
      }
      EXPECT_EQ(stored.front(), "ONE");
    }
  }
}

TEST_F(DurabilityTest, AFailedCreationLeavesNoFile) {
  fs::remove(file);
  // The limit lasts through the creation, and what was begun has to be removed again.
  EXPECT_THROW((DiskLimit(5000), Database::createIfMissing(schema, file)), std::runtime_error);
  EXPECT_THAT(files(), IsEmpty());
}

TEST_F(DurabilityTest, KeepsALinkToARepositoryThatIsNotThere) {
  fs::remove(file);
  fs::create_symlink(directory / "elsewhere" / "repository.db", file);
  EXPECT_THROW(Database::createIfMissing(schema, file), std::runtime_error);
  // is_symlink looks at the link itself, whereas exists would follow it and find nothing.
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_FALSE(fs::exists(directory / "elsewhere"));
}

TEST_F(DurabilityTest, RefusesASecondWriterButNotAReader) {
  ASSERT_EQ(db.DML_INIT(0), DB_STATUS_OK);
  addBox(db, "A");
  // Opening the unit stores what came before it: no commit follows A, yet the reader below finds
  // it.
  const UnitOfWork unit(db);
  addBox(db, "B");
  // Puts uncommitted work into the log, which the reader has to pass over.
  ASSERT_EQ(flood(), DB_STATUS_OK);

  Database second(schema, file);
  const auto before = files();
  EXPECT_EQ(second.DML_INIT(0), DB_STATUS_UNAVAILABLE);
  EXPECT_THAT(second.openFailure(), HasSubstr("in use"));
  EXPECT_TRUE(files() == before) << "the refused program touched the repository";

  Database reader(schema, file, Database::Access::ReadOnly);
  ASSERT_EQ(reader.DML_INIT(0), DB_STATUS_OK);
  EXPECT_THAT(names(reader, "BOXES"), ElementsAre("A"));
  EXPECT_EQ(reader.DML_DELETE_RUN_UNIT(), DB_STATUS_READ_ONLY);

  ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  // The same object that was refused can be opened once the first writer has gone.
  ASSERT_EQ(second.DML_INIT(0), DB_STATUS_OK);
  addBox(second, "C");
  second.commit();
  EXPECT_THAT(names(reader, "BOXES"), ElementsAre("A")) << "a reader's view stays as it was";
}

// SQLite names its log by the path, so a second writer by another path would not see the first.
// A hard link would give the file a second log for good, so only one name can be written through.
TEST_F(DurabilityTest, RefusesASecondWriterHoweverItReachesTheFile) {
  fs::create_directory(directory / "b");
  fs::create_directory(directory / "c");
  fs::create_symlink(file, directory / "c" / "repository.db");
  const fs::path hardLink = directory / "b" / "repository.db";
  const std::vector<fs::path> otherPaths = {hardLink, directory / "c" / "repository.db",
                                            directory / "b" / ".." / "repository.db"};

  open();
  addBox(db, "A");
  db.commit();
  // Made only after db is open, since a file with two names is refused to every writer, as the
  // loop further down shows.
  fs::create_hard_link(file, hardLink);
  for (const fs::path& path : otherPaths) {
    EXPECT_TRUE(Database::isInUse(path)) << path;
    Database second(schema, path);
    EXPECT_EQ(second.DML_INIT(0), DB_STATUS_UNAVAILABLE) << path;
    EXPECT_THAT(second.openFailure(), HasSubstr("in use")) << path;
  }
  ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  for (const fs::path& path : otherPaths) EXPECT_FALSE(Database::isInUse(path)) << path;

  const auto contentOf = [](const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  const std::string before = contentOf(file);
  // The original name is refused as well as the link, while readers are let in by either.
  for (const fs::path& path : {file, hardLink}) {
    Database writer(schema, path);
    EXPECT_EQ(writer.DML_INIT(0), DB_STATUS_UNAVAILABLE) << path;
    EXPECT_THAT(writer.openFailure(), HasSubstr("has 2 names (hard links)")) << path;
    Database reader(schema, path, Database::Access::ReadOnly);
    ASSERT_EQ(reader.DML_INIT(0), DB_STATUS_OK) << path;
    EXPECT_THAT(names(reader, "BOXES"), ElementsAre("A")) << path;
  }
  EXPECT_EQ(contentOf(file), before);
  EXPECT_FALSE(fs::exists(hardLink.string() + "-wal"));

  // One name is left, so the file can be written again through what was the link.
  fs::remove(file);
  Database second(schema, hardLink);
  ASSERT_EQ(second.DML_INIT(0), DB_STATUS_OK);
  EXPECT_THAT(names(second, "BOXES"), ElementsAre("A"));
}

// A repository of an earlier release has no record of where its last writer opened it.
TEST_F(DurabilityTest, ARepositoryWithoutThePlaceOfItsLastWriterGetsItFromTheNextOne) {
  const auto recordedPlaces = [&] {
    sqlite3* outside = nullptr;
    sqlite3_open(file.c_str(), &outside);
    // Stays -1 when the query fails, which tells a missing table from an empty one.
    int rows = -1;
    sqlite3_exec(
        outside, "SELECT count(*) FROM place",
        [](void* count, int, char** values, char**) {
          *static_cast<int*>(count) = std::atoi(values[0]);
          return 0;
        },
        &rows, nullptr);
    sqlite3_close(outside);
    return rows;
  };
  open();
  addBox(db, "A");
  ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  EXPECT_EQ(recordedPlaces(), 1);
  runSql("DROP TABLE place");
  // The table is gone, so the count cannot be taken.
  EXPECT_EQ(recordedPlaces(), -1);

  Database reader(schema, file, Database::Access::ReadOnly);
  ASSERT_EQ(reader.DML_INIT(0), DB_STATUS_OK);
  EXPECT_THAT(names(reader, "BOXES"), ElementsAre("A"));
  ASSERT_EQ(reader.DML_TERMINATE(), DB_STATUS_OK);
  EXPECT_EQ(recordedPlaces(), -1) << "a reader wrote";
  // The next writer has to make the table again and record its place.
  open();
  ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
  EXPECT_EQ(recordedPlaces(), 1);
  EXPECT_THAT(storedBoxes(), ElementsAre("A"));
}

TEST_F(DurabilityTest, RefusesWhatIsNotItsRepositoryAndLeavesItAlone) {
  // The steps run in order on one path, each changing or replacing what the last one left.
  runSql("PRAGMA user_version = 2");
  expectRefusal("newer version");
  fs::resize_file(file, 200);
  expectRefusal("cannot be opened");
  fs::remove(file);
  expectRefusal("does not exist");
  // The version is not a newer one here, so the foreign tables have to give the file away.
  runSql("CREATE TABLE theirs (x); PRAGMA user_version = 1");
  expectRefusal("not a Talmerion repository");
  std::ofstream(file) << std::string(5000, 'x');
  expectRefusal("not a Talmerion repository");
  // SQLite itself takes an empty file for a new database, so it has to be refused explicitly.
  fs::resize_file(file, 0);
  expectRefusal("not a Talmerion repository");
  fs::remove(file);
  // The link names itself, so following it never ends.
  fs::create_symlink(file.filename(), file);
  expectRefusal("cannot be reached: Too many levels of symbolic links");
}

}  // namespace
}  // namespace talmerion
