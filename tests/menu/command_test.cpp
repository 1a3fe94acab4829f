// The talmerion executable itself, from a shell and in a terminal.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "companions/exchange/exchange.h"
#include "schema/schema.h"
#include "support/terminal.h"

namespace talmerion {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class CommandTest : public testing::Test {
 protected:
  struct Result {
    int status;
    std::string output;
    std::string errors;
  };

  // `before` stands before the program: shell commands that run first, such as a ulimit and
  // `&&`, or a command that runs it, such as strace.
  Result talmerion(const std::string& arguments, const std::string& before = "") const {
    return run("talmerion", arguments, before);
  }

  // Any of the programs, without a terminal.
  Result run(const std::string& program, const std::string& arguments,
             const std::string& before = "") const {
    const std::string command = "cd '" + project.path().string() + "' && " + before + " '" +
                                TALMERION_BIN_DIR + "/" + program + "'" + " </dev/null >'" +
                                (elsewhere.path() / "out").string() + "' 2>'" +
                                (elsewhere.path() / "err").string() + "' " + arguments;
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), elsewhere.read("out"), elsewhere.read("err")};
  }

  void expectRefusal(const std::string& arguments, const std::string& reason,
                     const std::string& before = "") const {
    const Result result = talmerion(arguments, before);
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_EQ(result.output, "") << arguments;
    EXPECT_THAT(result.errors, MatchesRegex("talmerion: [^\n]*" + reason + "[^\n]*\n"));
  }

  // Stands before a writer that is to be killed as it begins to take its log into the file, which
  // leaves its last commit in the log.
  std::string killedAsItTakesInTheLog() const {
    return "strace -f -o /dev/null -P '" + (project.path() / "repository.db").string() +
           "' -e trace=pwrite64 -e inject=pwrite64:signal=KILL:when=1";
  }

  // A copy of the menu beside which a shell script stands in for ITEMEDIT.
  std::string menuWithItemEdit(const std::string& script) const {
    const fs::path bin = elsewhere.path() / "bin";
    elsewhere.write("bin/itemedit", "#!/bin/sh\n" + script + "\n");
    fs::permissions(bin / "itemedit", fs::perms::owner_all);
    fs::copy(TALMERION_BIN_DIR "/talmerion", bin);
    fs::create_directory_symlink(fs::path(TALMERION_SYSTEM_DIR).parent_path(),
                                 elsewhere.path() / "share");
    return (bin / "talmerion").string() + " " + project.path().string();
  }

  TemporaryDirectory project;
  TemporaryDirectory elsewhere;
};

TEST_F(CommandTest, AnswersHelpAndVersionAndRefusesTheRestWithoutMakingAProject) {
  EXPECT_THAT(talmerion("--help").output, HasSubstr("talmerion import FILE"));
  EXPECT_THAT(talmerion("--version").output, MatchesRegex("talmerion [0-9.]+\n"));
  expectRefusal("--frob", "unknown option --frob");
  expectRefusal("import", "import takes one FILE");
  expectRefusal("import none.json", "none.json: no such file");
  expectRefusal("export extra", "unexpected argument extra");
  expectRefusal("export", "does not exist");
  expectRefusal("nowhere", "nowhere is not a directory");
  expectRefusal("", "needs a terminal");
  EXPECT_THAT(project.entries(), IsEmpty());
}

TEST_F(CommandTest, ImportsIntoANewProjectAndExportsIt) {
  project.write("good.json", R"({"items": [{"names": ["CUST_NO"], "description": [")" +
                                 std::string(65, 'x') + R"("]}]})");
  project.write("bad.json", R"({"items": [{"nmaes": []}]})");
  const Result imported = talmerion("import good.json");
  EXPECT_EQ(imported.status, 0);
  EXPECT_THAT(imported.output, HasSubstr("Added 1 item"));
  EXPECT_THAT(project.read("TX.PTR"), HasSubstr("S:"));
  expectRefusal("import bad.json", "bad.json: ");
  project.write("more.json", R"({"items": [{"names": ["MORE"]}]})");
  expectRefusal("import more.json >/dev/full",
                "cannot write to standard output; the import is stored");

  const Result exported = talmerion("export");
  EXPECT_EQ(exported.status, 0);
  EXPECT_THAT(exported.output, HasSubstr("CUST_NO"));
  EXPECT_THAT(exported.output, HasSubstr("MORE"));
  expectRefusal("export >/dev/full", "cannot write");
  const Result limited = talmerion("export", "ulimit -f 1 &&");
  EXPECT_EQ(limited.status, 1);
  EXPECT_EQ(limited.errors, "talmerion: cannot write to standard output\n");
}

TEST_F(CommandTest, ARefusedImportLeavesADirectoryThatWasNoProjectAsItWas) {
  project.write("bad.json", R"({"items": [{"nmaes": []}]})");
  project.write("late.json", R"({"diagrams": [{"name": "D", "entities": [{"name": "E"}],
      "relationships": [{"name": "R", "master": "E", "detail": "X"}]}]})");
  expectRefusal("import bad.json", "bad.json: item number 1: \"names\" is missing");
  expectRefusal("import late.json", "late.json: diagram D, relationship R: no entity named X");
  EXPECT_THAT(project.entries(), testing::ElementsAre("bad.json", "late.json"));

  project.write("repository.db", "my notes");
  expectRefusal("import late.json", "not a Talmerion repository");
  EXPECT_THAT(project.entries(), testing::ElementsAre("bad.json", "late.json", "repository.db"));
  EXPECT_EQ(project.read("repository.db"), "my notes");
}

// A file of 40,001 items, which takes far more memory than the program needs to start.
std::string manyItems() {
  std::string items = R"({"names": ["FIRST"]})";
  for (int item = 0; item < 40'000; ++item)
    items += R"(, {"names": ["N)" + std::to_string(item) + R"("], "description": ["A line."]})";
  return R"({"items": [)" + items + "]}";
}

TEST_F(CommandTest, SaysThatTheMemoryRanOutAndLeavesNoProject) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer needs more memory than the limit allows";
#endif
  project.write("big.json", manyItems());
  constexpr int DATA_KILOBYTES = 12'000;  // several times what the program needs to start
  expectRefusal("import big.json", "big.json: the memory ran out while it was read",
                "ulimit -d " + std::to_string(DATA_KILOBYTES) + " &&");
  EXPECT_THAT(project.entries(), testing::ElementsAre("big.json"));
}

// Each list that a file may make long: the names of an item and the parts of a composite, which
// the repository takes in any number, and the item uses of an entity, which runs out of memory
// before it passes the last sequence number.
TEST_F(CommandTest, SaysThatTheMemoryRanOutInALongListAndLeavesNoProject) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer needs more memory than the limit allows";
#endif
  std::string names = R"("N0")";
  for (int name = 1; name < 1'000'000; ++name) names += ",\"N" + std::to_string(name) + '"';
  std::string uses = R"({"name": "A"})";
  for (int use = 1; use < 100'000; ++use) uses += R"(, {"name": "A"})";
  const std::pair<std::string, std::string> files[] = {
      {"names.json", R"({"items": [{"names": [)" + names + "]}]}"},
      {"parts.json", R"({"composites": [{"name": "C", "parts": [)" + names + "]}]}"},
      {"uses.json",
       R"({"diagrams": [{"name": "D", "entities": [{"name": "E", "items": [)" + uses + "]}]}]}"},
  };
  constexpr int ADDRESS_KILOBYTES = 20'000;  // the program starts in less than 12,000
  for (const auto& [name, json] : files) {
    project.write(name, json);
    expectRefusal("import " + name, name + ": the memory ran out while it was read",
                  "ulimit -v " + std::to_string(ADDRESS_KILOBYTES) + " &&");
    EXPECT_THAT(project.entries(), testing::ElementsAre(name));
    fs::remove(project.path() / name);
  }
}

// The text goes out as it is made, so some of it may be written before the memory runs out.
TEST_F(CommandTest, SaysThatTheMemoryRanOutDuringAnExport) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer needs more memory than the limit allows";
#endif
  project.write("big.json", manyItems());
  ASSERT_EQ(talmerion("import big.json").status, 0);
  constexpr int ADDRESS_KILOBYTES = 20'000;  // the program starts in less than 12,000
  const Result limited =
      talmerion("export", "ulimit -v " + std::to_string(ADDRESS_KILOBYTES) + " &&");
  EXPECT_EQ(limited.status, 1);
  EXPECT_EQ(limited.errors,
            "talmerion: the memory ran out during the export; what it wrote is incomplete\n");
  EXPECT_THAT(talmerion("export").output, HasSubstr("\"N39999\""));
}

// Wherever the memory runs out, in reading the file or inside the repository, the import says so.
TEST_F(CommandTest, SaysThatTheMemoryRanOutWhereverItRunsOut) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer needs more memory than the limit allows";
#endif
  project.write("big.json", manyItems());
  int insideTheRepository = 0;
  for (int kilobytes = 20'000; kilobytes <= 60'000; kilobytes += 2'000) {
    const Result result =
        talmerion("import big.json", "ulimit -v " + std::to_string(kilobytes) + " &&");
    if (result.status == 0) continue;
    EXPECT_THAT(result.errors, MatchesRegex("talmerion: [^\n]*the memory ran out[^\n]*\n"))
        << kilobytes;
    if (result.errors.find("(database status 19)") != std::string::npos) ++insideTheRepository;
    EXPECT_THAT(project.entries(), testing::ElementsAre("big.json")) << kilobytes;
  }
  EXPECT_GT(insideTheRepository, 0) << "the memory never ran out inside the repository";
}

// Limits from below what the program needs to start to what a new project needs: the memory runs
// out at each step of making one, and a step that fails leaves nothing.
TEST_F(CommandTest, LeavesNoProjectWhereverTheMemoryRunsOutAsItIsMade) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer needs more memory than the limit allows";
#endif
  project.write("small.json", R"({"items": [{"names": ["CUST_NO"]}]})");
  int imported = 0;
  for (int kilobytes = 6'000; kilobytes <= 20'000; kilobytes += 250) {
    if (talmerion("import small.json", "ulimit -v " + std::to_string(kilobytes) + " &&").status ==
        0) {
      ++imported;
      for (const char* made : {"repository.db", "TX.PTR"}) fs::remove(project.path() / made);
    }
    EXPECT_THAT(project.entries(), testing::ElementsAre("small.json")) << kilobytes;
  }
  EXPECT_GT(imported, 0) << "no limit let the import through";
}

TEST_F(CommandTest, NamesTheLimitOnTheSizeOfFilesThatAnImportPasses) {
  project.write("big.json", manyItems());
  expectRefusal("import big.json",
                "a file would pass the limit on the size of files \\(ulimit -f\\) \\(database "
                "status 17\\); nothing was imported",
                "ulimit -f 2000 &&");
  EXPECT_THAT(project.entries(), testing::ElementsAre("big.json"));
}

// A named pipe would keep a program waiting for ever; a directory has several links, as though it
// were a file of several names; a link that leads nowhere is no repository to make.
TEST_F(CommandTest, RefusesWhatIsNoFileAtOnceAndSaysWhatItIs) {
  project.write("good.json", R"({"items": [{"names": ["CUST_NO"]}]})");
  const fs::path repository = project.path() / "repository.db";
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { ASSERT_EQ(mkfifo(repository.c_str(), 0600), 0); }, "is a named pipe, not a file"},
      {[&] { fs::create_directory(repository); }, "is a directory, not a file"},
      {[&] { fs::create_symlink(project.path() / "gone" / "repository.db", repository); },
       "is a link to [^ ]*/gone/repository.db, which does not exist; point the link at the "
       "repository, or remove it"},
  };
  for (const auto& [make, reason] : cases) {
    make();
    for (const auto& [program, arguments] :
         {std::pair{"talmerion", "export"}, std::pair{"talmerion", "import good.json"},
          std::pair{"sumprint", "S:"}, std::pair{"itemedit", "S: A"}}) {
      const Result result = run(program, arguments, "timeout 20");
      EXPECT_THAT(result.errors, testing::ContainsRegex(reason)) << program << " " << arguments;
    }
    EXPECT_THAT(project.entries(),
                testing::ElementsAre("good.json", testing::StartsWith("repository.db")));
    fs::remove(repository);
  }
}

TEST_F(CommandTest, SaysThatTheLimitOnTheSizeOfFilesIsTooLowForTheSharedMemory) {
  project.write("good.json", R"({"items": [{"names": ["CUST_NO"]}]})");
  expectRefusal("import good.json",
                "the limit on the size of files \\(ulimit -f\\) is below the 640 KB of memory that "
                "the programs share; raise it",
                "ulimit -f 500 &&");
  EXPECT_THAT(project.entries(), testing::ElementsAre("good.json"));
}

// The kernel fails the syncs of real runs. A commit that follows others in the log is lost with
// the log when only its own sync fails, and kept in the log, for the next program to find, when
// the syncs go on failing.
TEST_F(CommandTest, SaysWhetherAnImportWhoseSyncFailedIsStored) {
  if (std::system("strace -o /dev/null true 2>/dev/null") != 0) {
    GTEST_SKIP() << "strace, which makes the syncs fail, is not installed or may not trace";
  }
  const auto importUnder = [&](const std::string& before, const std::string& name) {
    project.write(name + ".json", R"({"items": [{"names": [")" + name + R"("]}]})");
    return talmerion("import " + name + ".json", before);
  };
  const std::string killedWhileTakingInTheLog = killedAsItTakesInTheLog();
  const std::string failedSyncs =
      "strace -f -o /dev/null -e trace=fdatasync -e inject=fdatasync:error=EIO:when=";

  ASSERT_EQ(importUnder("", "ONE").status, 0);
  importUnder(killedWhileTakingInTheLog, "TWO");
  EXPECT_THAT(importUnder(failedSyncs + "1", "LOST").errors,
              HasSubstr("cannot be read or written (database status 16); nothing was imported"));
  importUnder(killedWhileTakingInTheLog, "THREE");
  EXPECT_THAT(importUnder(failedSyncs + "1+", "KEPT").errors,
              HasSubstr("(database status 16); the import is stored, but may not be safe on the "
                        "disk until a later change is stored"));

  const std::string exported = talmerion("export").output;
  for (const char* name : {"ONE", "TWO", "THREE", "KEPT"}) EXPECT_THAT(exported, HasSubstr(name));
  EXPECT_THAT(exported, testing::Not(HasSubstr("LOST")));
}

// Each of an import's lock calls fails once, as where the file system's lock service fails. A
// commit is followed by the lock of the next transaction: whichever call failed, what the import
// says must be what the export then finds, in a project that was there and in one that the import
// makes, which must not be taken back once it holds the import.
TEST_F(CommandTest, SaysOfAnImportWhoseLockFailedWhatTheRepositoryHolds) {
  if (std::system("strace -o /dev/null true 2>/dev/null") != 0) {
    GTEST_SKIP() << "strace, which makes the locks fail, is not installed or may not trace";
  }
  const auto importUnder = [&](const std::string& before, const std::string& name) {
    project.write(name + ".json", R"({"items": [{"names": [")" + name + R"("]}]})");
    return talmerion("import " + name + ".json", before);
  };
  const fs::path calls = elsewhere.path() / "calls";
  const std::string newProject = "rm -f repository.db repository.db-wal repository.db-shm &&";
  // The leak checker of the sanitized build cannot work under a tracer, and would fail the run.
  const std::string traced = "ASAN_OPTIONS=detect_leaks=0 strace -f -qq";
  for (const std::string& before : {std::string(), newProject}) {
    ASSERT_EQ(importUnder("", "FIRST").status, 0);
    ASSERT_EQ(
        importUnder(before + traced + " -o '" + calls.string() + "' -e trace=fcntl", "COUNTED")
            .status,
        0);
    std::ifstream log(calls);
    const auto count = std::count(std::istreambuf_iterator<char>(log), {}, '\n');
    ASSERT_GT(count, 20);

    int storedThoughFailed = 0;
    for (int call = 1; call <= count; ++call) {
      const std::string name = "CALL" + std::to_string(call);
      const Result result = importUnder(
          before + traced + " -o /dev/null -e trace=fcntl -e inject=fcntl:error=ENOLCK:when=" +
              std::to_string(call),
          name);
      const bool isStored = talmerion("export").output.find('"' + name + '"') != std::string::npos;
      if (result.status == 0) {
        EXPECT_EQ(result.output, "Added 1 item; kept nothing.\n") << before << call;
        EXPECT_TRUE(isStored) << before << call;
        continue;
      }
      EXPECT_EQ(result.status, 1) << before << call;
      if (isStored) {
        ++storedThoughFailed;
        EXPECT_THAT(result.errors, HasSubstr("; the import is stored\n")) << before << call;
      } else {
        EXPECT_THAT(result.errors, testing::Not(HasSubstr("stored"))) << before << call;
      }
    }
    EXPECT_GT(storedThoughFailed, 0) << before << "no lock after the commit failed";
  }
}

// Each name of the file has a log of its own: a program that reached the repository by another
// name while this process has it open would read it as it was before this one's work. A crash
// leaves work in the log beside one name, which a program that comes in by the other does not
// see, and which the next program by the first name copies over what that one stored: a file of
// two names is written by neither.
TEST_F(CommandTest, RefusesAProgramThatReachesAnOpenRepositoryByAnotherName) {
  project.write("one.json", R"({"items": [{"names": ["ONE"]}]})");
  project.write("three.json", R"({"items": [{"names": ["THREE"]}]})");
  ASSERT_EQ(talmerion("import one.json").status, 0);
  const fs::path repository = project.path() / "repository.db";
  const TemporaryDirectory linked;
  const std::string inLinked = "cd '" + linked.path().string() + "' &&";
  const std::string refusal = "in use by another program, which reaches it by another name";
  {
    Database writer(repositorySchema(), repository);
    ASSERT_EQ(writer.DML_INIT(0), DB_STATUS_OK);
    fs::create_hard_link(repository, linked.path() / "repository.db");
    exchange::importModel(writer, R"({"items": [{"names": ["TWO"]}]})", "two.json", "01/02/2027");
    EXPECT_THAT(talmerion("export").output, HasSubstr("TWO"));
    expectRefusal("export", refusal, inLinked);
    Terminal menu("talmerion", linked.path(), {.columns = 300});
    EXPECT_EQ(menu.exitStatus(), 1);
    EXPECT_TRUE(menu.shows(refusal));
    EXPECT_THAT(linked.entries(), testing::ElementsAre("repository.db"));
  }
  {
    Database reader(repositorySchema(), linked.path() / "repository.db",
                    Database::Access::ReadOnly);
    ASSERT_EQ(reader.DML_INIT(0), DB_STATUS_OK);
    EXPECT_THAT(talmerion("export", inLinked).output, HasSubstr("TWO"));
    expectRefusal("import three.json", refusal);
  }
  const std::string twoNames = "has 2 names \\(hard links\\).*; keep one";
  expectRefusal("import three.json", twoNames);
  expectRefusal("import '" + (project.path() / "three.json").string() + "'", twoNames, inLinked);
  EXPECT_THAT(talmerion("export", inLinked).output, HasSubstr("TWO"));
  EXPECT_THAT(linked.entries(), testing::ElementsAre("repository.db"));
}

// A mount of the file alone, as a container's volume of one file makes, gives it a second name that
// its link count does not show; so does a hard link made after a crash. Each name has a log of its
// own: what a program that stopped left in the log beside one name would be missed by a reader
// through the other, and copied over a writer's work there.
TEST_F(CommandTest, RefusesWhatTheLogBesideAnotherNameOfTheFileWouldLose) {
  if (std::system("strace -o /dev/null true 2>/dev/null") != 0) {
    GTEST_SKIP() << "strace, which kills the writer, is not installed or may not trace";
  }
  const auto importUnder = [&](const std::string& before, const std::string& name) {
    project.write(name + ".json", R"({"items": [{"names": [")" + name + R"("]}]})");
    return talmerion("import '" + (project.path() / (name + ".json")).string() + "'", before);
  };
  ASSERT_EQ(importUnder("", "ONE").status, 0);
  const fs::path repository = project.path() / "repository.db";
  const TemporaryDirectory mounted;
  mounted.write("repository.db", "");
  const std::string mountPoint = (mounted.path() / "repository.db").string();
  if (std::system(("mount --bind '" + repository.string() + "' '" + mountPoint + "' 2>/dev/null")
                      .c_str()) != 0) {
    GTEST_SKIP() << "mounting is not allowed here";
  }
  const std::shared_ptr<void> unmount(
      nullptr, [&](void*) { EXPECT_EQ(std::system(("umount '" + mountPoint + "'").c_str()), 0); });
  const std::string inMounted = "cd '" + mounted.path().string() + "' &&";
  const std::string leftInTheLog =
      "is also [^ ]*/repository.db, beside which a program that stopped left its last changes in "
      "the log; work there";
  const std::string mountedAlone =
      "is also [^ ]*/repository.db \\(a mount or a link of the file "
      "alone\\), and work stored through one name would be lost";

  importUnder(killedAsItTakesInTheLog(), "TWO");
  expectRefusal("export", leftInTheLog, inMounted);
  expectRefusal("import '" + (project.path() / "ONE.json").string() + "'", mountedAlone, inMounted);
  EXPECT_THAT(talmerion("export").output, HasSubstr("\"TWO\""));

  ASSERT_EQ(importUnder("", "THREE").status, 0);  // and takes the log in
  const Result exported = talmerion("export", inMounted);
  EXPECT_EQ(exported.status, 0);
  EXPECT_THAT(exported.output, testing::AllOf(HasSubstr("\"TWO\""), HasSubstr("\"THREE\"")));
  const Result report = run("itemprint", "S: TX", inMounted);
  EXPECT_EQ(report.errors, "");
  EXPECT_THAT(mounted.read("printouts/0001-itemprint.txt"), HasSubstr("THREE"));
  expectRefusal("import '" + (project.path() / "ONE.json").string() + "'", mountedAlone, inMounted);

  importUnder(killedAsItTakesInTheLog(), "FOUR");
  const TemporaryDirectory linked;
  fs::create_hard_link(repository, linked.path() / "repository.db");
  expectRefusal("export", leftInTheLog, "cd '" + linked.path().string() + "' &&");
  fs::remove(linked.path() / "repository.db");
  EXPECT_THAT(talmerion("export").output, HasSubstr("\"FOUR\""));
}

// A name that would set the terminal's title, were it written as it is.
TEST_F(CommandTest, ShowsALinksTargetWithoutItsControlBytes) {
  fs::create_symlink("gone/\x1b]2;taken\x07/repository.db", project.path() / "repository.db");
  project.write("good.json", R"({"items": [{"names": ["CUST_NO"]}]})");
  expectRefusal("import good.json", "is a link to gone/\\?]2;taken\\?/repository.db, which");
}

TEST_F(CommandTest, RefusesAForeignRepositoryWithTheTerminalRestored) {
  project.write("repository.db", "my notes");
  Terminal terminal("talmerion", project.path());
  EXPECT_EQ(terminal.exitStatus(), 1);
  EXPECT_TRUE(terminal.shows("talmerion: "));
  EXPECT_TRUE(terminal.isRestored());
  EXPECT_THAT(project.entries(), testing::ElementsAre("repository.db"));
  EXPECT_EQ(project.read("repository.db"), "my notes");
}

TEST_F(CommandTest, GivesTheTerminalBackAfterAProgramHasWreckedIt) {
  Terminal terminal(menuWithItemEdit(R"(echo "$* in" repo*.db >&2
                                        stty raw -echo; printf '\033[?1049h\033[?25l\033[41m'
                                        kill -KILL $$)"),
                    elsewhere.path(), {.rows = 24});
  ASSERT_TRUE(terminal.shows("Esc Quit"));
  const std::string menu = terminal.screen();
  for (const char* text : {"Main menu", "Generate a physical schema", "This project is empty"}) {
    EXPECT_THAT(menu, HasSubstr(text));
  }
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.shows("signal 9"));
  EXPECT_TRUE(terminal.shows("S: A in repository.db"));
  terminal.press({"Enter", "Down"});
  ASSERT_TRUE(terminal.shows("further names"));
  terminal.press({"Escape"});
  EXPECT_TRUE(terminal.endsCleanly());
}

TEST_F(CommandTest, EndsWithItsProgramWhenItIsTerminated) {
  Terminal terminal(menuWithItemEdit("stty raw; echo working; exec sleep 600"), elsewhere.path());
  ASSERT_TRUE(terminal.shows("Esc Quit"));
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.shows("working"));
  terminal.signal(SIGTERM);
  EXPECT_EQ(terminal.exitStatus(), 128 + SIGTERM);
  EXPECT_TRUE(terminal.isRestored());
}

}  // namespace
}  // namespace talmerion
