/*
 * Runs the emulated DOS calls against a real temporary directory and compares both the codes they
 * return and the host files left behind. C: and D: share one directory, A: has its own and B: has
 * none, so rules for drives can be told from rules for files. Failures are injected through
 * files_, which fails a chosen change or limits the space. The far memory test at the end needs no
 * machine.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/machine_fixture.h"

namespace talmerion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class DosTest : public MachineTest {
 protected:
  // Only the first call carries the pattern; the later ones continue a position that dos_ keeps
  // between calls. Any error ends the loop, so a missing path and a search without a match both
  // give an empty list.
  std::vector<std::string> find(std::string_view pattern, int attributes = FileAttribute::Normal) {
    std::vector<std::string> names;
    for (auto found = dos_.DOS_FIND_FILE(pattern, attributes, true); found.ok();
         found = dos_.DOS_FIND_FILE("", 0, false)) {
      names.push_back(found.value.name);
    }
    return names;
  }
};

TEST_F(DosTest, NamesMatchInAnyCaseAndNewOnesAreUpperCase) {
  host_.write("c/Sales/Top.dfd", "old");
  for (const char* path : {"SALES\\TOP.DFD", "c:/sales/top.dfd", "\\SALES\\..\\SALES\\.\\TOP.DFD",
                           "C:\\\\SALES\\TOP.DFD"}) {
    EXPECT_EQ(dos_.readFile(path).value, "old") << path;
  }
  EXPECT_EQ(dos_.writeFile("SALES\\TOP.DFD", "new"), DOS_OK);
  EXPECT_EQ(dos_.writeLines("sales\\-1.dfd", {"a", ""}), DOS_OK);
  // An existing name keeps the spelling it has on the host, so SALES\TOP.DFD went into Top.dfd,
  // while the new -1.dfd was made in upper case inside the directory Sales.
  EXPECT_THAT(host_.entries(),
              ElementsAre("a/", "c/", "c/Sales/", "c/Sales/-1.DFD", "c/Sales/Top.dfd"));
  EXPECT_EQ(host_.read("c/Sales/Top.dfd"), "new");
  EXPECT_EQ(host_.read("c/Sales/-1.DFD"), "a\r\n\r\n");
}

TEST_F(DosTest, ANameThatIsNotEightDotThreeIsRefusedNeverCut) {
  host_.write("c/ABCDEFGH.TXT", "kept");
  using namespace std::string_view_literals;
  // The sv suffix keeps the length, so the name with a zero byte arrives whole; as a plain C
  // string it would end there and name the existing file. Cutting ABCDEFGHI.TXT to eight and three
  // would hit that same file.
  for (const auto name : {"ABCDEFGHI.TXT"sv, "ABCDEFGH.TXTS"sv, "A.B.C"sv, ".TXT"sv, "A B"sv,
                          "*.TXT"sv, "É"sv, "ABCDEFGH.TXT\0X"sv, ""sv}) {
    EXPECT_NE(dos_.writeFile(name, "x"), DOS_OK) << name;
    EXPECT_NE(dos_.DOS_MAKE_DIR(name), DOS_OK) << name;
    EXPECT_NE(dos_.DOS_DELETE_FILE(name), DOS_OK) << name;
  }
  EXPECT_THAT(host_.entries(), ElementsAre("a/", "c/", "c/ABCDEFGH.TXT"));
  EXPECT_EQ(host_.read("c/ABCDEFGH.TXT"), "kept");
}

TEST_F(DosTest, NoPathLeavesItsDrive) {
  host_.write("SECRET", "secret");
  host_.write("c/SUB/MINE", "mine");
  fs::create_symlink(host_.path() / "SECRET", host_.path() / "c/LINK");
  fs::create_symlink(host_.path() / "NEW", host_.path() / "c/DANGLING");
  fs::create_directory_symlink(host_.path(), host_.path() / "c/OUT");
  // A plain open of a FIFO waits for its other end, so a call that tried one would hang here and
  // not merely fail.
  ASSERT_EQ(::mkfifo((host_.path() / "c/FIFO").c_str(), 0600), 0);
  const auto before = host_.entries();

  for (const std::string path :
       {"..\\SECRET", "\\..\\SECRET", "SUB/../../SECRET", "C:..\\NEW", "..", "...\\SECRET", "LINK",
        "DANGLING", "OUT", "OUT\\SECRET", "OUT\\NEW", "OUT\\a", "FIFO", "/dev/null", "C:A:X"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(dos_.readFile(path).ok());
    EXPECT_THAT(find(path, FileAttribute::Directory), IsEmpty());
    EXPECT_THAT(find(path + "\\*.*"), IsEmpty());
    // The elements of a braced list are all evaluated, from left to right, so each path is tried
    // as source and as target even after an earlier call was refused.
    EXPECT_THAT(
        (std::array{dos_.writeFile(path, "x"), dos_.DOS_COPY_FILE("SUB\\MINE", path),
                    dos_.DOS_COPY_FILE(path, "COPY"), dos_.DOS_RENAME_FILE(path, "MOVED"),
                    dos_.DOS_RENAME_FILE("SUB\\MINE", path), dos_.replaceFile("SUB\\MINE", path),
                    dos_.DOS_DELETE_FILE(path), dos_.DOS_MAKE_DIR(path), dos_.DOS_REMOVE_DIR(path),
                    dos_.DOS_CHANGE_DIR(path)}),
        testing::Each(testing::Ne(DOS_OK)));
  }
  EXPECT_NE(dos_.DOS_REMOVE_DIR("A:\\"), DOS_OK);
  for (const char* taken : {"LINK", "dangling", "OUT", "FIFO", "SUB", "SUB\\MINE"}) {
    EXPECT_TRUE(dos_.isNameTaken(taken)) << taken;
  }
  // A lookup does not pass through the link OUT, so OUT\SECRET counts as free although SECRET lies
  // behind it.
  for (const char* free : {"NEW", "SUB\\NEW", "NOWHERE\\NEW", "OUT\\SECRET"}) {
    EXPECT_FALSE(dos_.isNameTaken(free)) << free;
  }
  EXPECT_EQ(host_.entries(), before);
  EXPECT_EQ(host_.read("SECRET"), "secret");
}

TEST_F(DosTest, SearchesAnswerInNameOrder) {
  for (const char* name : {"set.dfd", "SET.DFD", "-2.DFD", "-10.dfd", "SET.ERD", "PLAIN",
                           "much-too-long.DFD", "PLAN.IDS/PLAN.IDS"}) {
    host_.write(fs::path("c") / name, "123");
  }
  // set.dfd and SET.DFD differ on the host but give one result, and much-too-long.DFD has no
  // eight-dot-three form and is left out. The order is that of characters, so -10 comes before -2.
  EXPECT_THAT(find("*.dfd"), ElementsAre("-10.DFD", "-2.DFD", "SET.DFD"));
  EXPECT_THAT(find("C:-?.*"), ElementsAre("-2.DFD"));
  EXPECT_THAT(find("*"), ElementsAre("PLAIN"));
  EXPECT_THAT(find("PLAN.IDS"), IsEmpty());
  EXPECT_THAT(find("P*.*", FileAttribute::Directory), ElementsAre("PLAIN", "PLAN.IDS"));
  EXPECT_EQ(dos_.DOS_FIND_FILE("", 0, false).error, DOS_NO_MORE_FILES);
  EXPECT_EQ(dos_.DOS_FIND_FILE("NOWHERE\\*.*", 0, true).error, DOS_PATH_NOT_FOUND);
  EXPECT_EQ(dos_.DOS_FIND_FILE("PLAN.IDS", FileAttribute::Directory, true).value.attribute, 0x10);
  EXPECT_EQ(dos_.DOS_FIND_FILE("PLAN.IDS\\*.IDS", 0, true).value.size, 3);
}

TEST_F(DosTest, EachDriveHasItsCurrentDirectory) {
  host_.write("a/ONE/TWO/F", "on A");
  const auto select = [&](char letter) {
    machine_.DOS_INTERRUPT(DOS_FUNCTION_INTERRUPT, {.AH = DosFunction::SelectDrive,
                                                    .DL = static_cast<std::uint8_t>(letter - 'A')});
    return dos_.DOS_GET_DRIVE();
  };
  EXPECT_EQ(dos_.DOS_CHANGE_DIR("a:one\\two"), DOS_OK);
  EXPECT_EQ(dos_.DOS_GET_DIRECTORY(), "");
  EXPECT_EQ(dos_.readFile("A:F").value, "on A");
  EXPECT_EQ(select('B'), 'C');
  EXPECT_EQ(select('Q'), 'C');
  EXPECT_EQ(select('A'), 'A');
  EXPECT_EQ(dos_.DOS_GET_DIRECTORY(), "ONE\\TWO");
  EXPECT_THAT(find("*.*"), ElementsAre("F"));
  EXPECT_EQ(dos_.DOS_REMOVE_DIR("\\ONE\\TWO"), DOS_CURRENT_DIRECTORY);

  EXPECT_GT(dos_.DOS_FREE_SPACE(' ').value.bytesPerCluster, 0);
  EXPECT_EQ(dos_.DOS_FREE_SPACE('Q').error, DRIVE_INVALID);
  EXPECT_EQ(dos_.DOS_FREE_SPACE('B').error, DRIVE_NOT_READY);
}

TEST_F(DosTest, NothingIsOverwrittenByAccident) {
  host_.write("c/ONE", "1");
  host_.write("c/TWO", "2");
  host_.write("c/SET/LOCKED", "3");
  fs::permissions(host_.path() / "c/SET/LOCKED", fs::perms::owner_read);
  // D: leads to the same directory as C:, and set\..\one comes back to ONE, so this would copy a
  // file onto itself.
  EXPECT_EQ(dos_.DOS_COPY_FILE("ONE", "d:set\\..\\one"), DOS_ACCESS_DENIED);
  EXPECT_EQ(dos_.DOS_COPY_FILE("MISSING", "ONE"), DOS_FILE_NOT_FOUND);
  EXPECT_EQ(dos_.DOS_COPY_FILE("ONE", "SET\\LOCKED"), DOS_ACCESS_DENIED);
  // POSIX lets the owner of a directory delete a read-only file in it, so this refusal needs a
  // look at the permissions of the file itself.
  EXPECT_EQ(dos_.DOS_DELETE_FILE("SET\\LOCKED"), DOS_ACCESS_DENIED);
  EXPECT_EQ(dos_.DOS_REMOVE_DIR("SET"), DOS_ACCESS_DENIED);
  EXPECT_EQ(dos_.DOS_RENAME_FILE("ONE", "TWO"), DOS_ACCESS_DENIED);
  EXPECT_EQ(dos_.DOS_RENAME_FILE("ONE", "A:ONE"), DOS_NOT_SAME_DEVICE);
  EXPECT_TRUE(dos_.isSameFile("C:SET", "D:\\set\\"));
  EXPECT_FALSE(dos_.isSameFile("MISSING", "MISSING"));

  EXPECT_EQ(dos_.replaceFile("ONE", "TWO"), DOS_OK);
  EXPECT_EQ(dos_.DOS_RENAME_FILE("SET", "other"), DOS_OK);
  EXPECT_THAT(host_.entries(), ElementsAre("a/", "c/", "c/OTHER/", "c/OTHER/LOCKED", "c/TWO"));
  EXPECT_EQ(host_.read("c/TWO"), "1");
}

TEST_F(DosTest, ACopyThatFailsAtAnyPointLeavesTheOldDestination) {
  host_.write("c/FROM", "new");
  host_.write("a/TO", "old");
  const auto before = host_.entries();
  files_.leaveRoomFor(2);
  EXPECT_EQ(dos_.DOS_COPY_FILE("FROM", "A:TO"), DOS_DISK_FULL);
  files_.mend();
  // Each round fails the next change in turn, until the number exceeds the changes a copy makes. A
  // copy of three changes would fail in rounds 1 to 3 and end the loop in round 4. ASSERT leaves
  // the test at the first damage.
  for (int change = 1;; ++change) {
    ASSERT_EQ(host_.read("a/TO"), "old");
    ASSERT_EQ(host_.entries(), before);
    files_.failChange(change);
    const DosError error = dos_.DOS_COPY_FILE("FROM", "A:TO");
    ASSERT_EQ(error != DOS_OK, files_.hasFailed());
    if (error == DOS_OK) break;
  }
  EXPECT_EQ(host_.read("a/TO"), "new");
}

// The limit of `ulimit -f` stands for a full disk: the program hears of it and goes on.
TEST_F(DosTest, AFileSizeLimitIsAFullDisk) {
  host_.write("a/TO", "old");
  const auto before = host_.entries();
  // The limit is lowered in the child process that EXPECT_EXIT creates, so later tests keep
  // theirs. Going beyond it raises SIGXFSZ, which ends a process by default, so exit code 0 also
  // shows that the signal did not.
  EXPECT_EXIT(
      {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool refused = dos_.writeFile("A:TO", std::string(10'000, 'x')) == DOS_DISK_FULL;
        std::_Exit(refused && host_.entries() == before && host_.read("a/TO") == "old" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(DosTest, TheWriteTestLeavesNoTraceAndNamesTheStepThatFailed) {
  host_.write("c/@.TMP", "mine");
  host_.write("c/.talmerion-" + std::to_string(::getpid()) + ".tmp", "left by a killed run");
  EXPECT_EQ(dos_.DOS_TEST_WRITE('C'), DOS_OK);
  EXPECT_EQ(dos_.DOS_TEST_WRITE('A'), DOS_OK);
  EXPECT_THAT(host_.entries(), ElementsAre("a/", "c/", "c/@.TMP"));
  EXPECT_EQ(host_.read("c/@.TMP"), "mine");
  EXPECT_EQ(dos_.DOS_TEST_WRITE('B'), TEST_CREATE_FAILED);
  // Each constant serves as the number of the change to fail and as the expected answer, so their
  // values must follow the order create, close, delete.
  for (const int step : {TEST_CREATE_FAILED, TEST_CLOSE_FAILED, TEST_DELETE_FAILED}) {
    files_.failChange(step);
    EXPECT_EQ(dos_.DOS_TEST_WRITE('A'), step);
    EXPECT_EQ(dos_.DOS_UNHOOK_CRITICAL(), DOS_OK) << "the hook outlived the test";
  }
}

// A failure of the disk itself is a result of these routines, and never outlives their call.
TEST_F(DosTest, TheCriticalErrorHookTurnsAFailingDiskIntoAResult) {
  dos_.DOS_HOOK_CRITICAL();
  EXPECT_EQ(dos_.DOS_UNHOOK_CRITICAL(), DOS_OK);
  files_.failChange(1);
  EXPECT_EQ(dos_.DOS_TEST_WRITE('A'), TEST_CREATE_FAILED);
  EXPECT_EQ(dos_.DOS_UNHOOK_CRITICAL(), DOS_OK);
  files_.failSpace(DOS_NOT_READY);
  EXPECT_EQ(dos_.DOS_FREE_SPACE('A').error, CRITICAL_ERROR);
  EXPECT_EQ(dos_.DOS_UNHOOK_CRITICAL(), DOS_OK);
  files_.mend();
  EXPECT_EQ(dos_.DOS_FREE_SPACE('A').error, DOS_OK);
  EXPECT_TRUE(isCriticalError(DOS_NOT_READY) && isCriticalError(DOS_GENERAL_FAILURE));
  EXPECT_FALSE(isCriticalError(DOS_ACCESS_DENIED) || isCriticalError(DOS_DISK_FULL));
}

TEST_F(DosTest, ReadsLinesHoweverTheyEnd) {
  // A last line counts with or without its line end, a final line end adds no empty line, and the
  // closing Ctrl-Z (octal 32) is not part of the text.
  for (const char* bytes : {"a\r\n\r\nb\r\n", "a\n\nb", "a\n\r\nb\r\n\032"}) {
    host_.write("c/T", bytes);
    EXPECT_THAT(dos_.readLines("T").value, ElementsAre("a", "", "b"));
  }
  EXPECT_EQ(dos_.readLines("U").error, DOS_FILE_NOT_FOUND);
}

TEST_F(DosTest, RunsOnlyInstalledPrograms) {
  std::string tail;
  dos_.installProgram("PKX.EXE", [&](std::string_view given) { tail = given; });
  EXPECT_EQ(dos_.DOS_EXEC("S:\\pkx.exe", " 1 2"), DOS_OK);
  EXPECT_EQ(tail, " 1 2");
  EXPECT_EQ(dos_.DOS_EXEC("/bin/sh", ""), DOS_FILE_NOT_FOUND);
}

TEST(FarMemoryTest, HandsOutZeroedBlocksAndKeepsWithinBounds) {
  FarMemory memory;
  const FarAddress first = memory.allocate(786).value();
  const FarAddress second = memory.allocate(4000).value();
  std::ranges::fill(memory.resolve(first, 786), std::byte{1});
  EXPECT_THAT(memory.resolve(second, 4000), testing::Each(std::byte{0}));
  memory.release(first);
  EXPECT_EQ(memory.allocate(786), first);
  EXPECT_THAT(memory.resolve(first, 786), testing::Each(std::byte{0}));

  while (const auto block = memory.allocate(5000))
    EXPECT_EQ(memory.resolve(*block, 5000).size(), 5000);
  EXPECT_EQ(memory.allocate(SIZE_MAX), std::nullopt);
  // An address is offset first, then segment, and the byte is segment * 16 + offset: 0x0050 * 16 =
  // 0x0500.
  EXPECT_EQ(memory.resolve({0x0500, 0}, 410).data(), memory.resolve({0, 0x0050}, 410).data());
  EXPECT_TRUE(memory.resolve({0xFFFF, 0xFFFF}, 1).empty());
  // 0xFFFF * 16 + 0x000F is 0xFFFFF, the last byte of the first megabyte, so the second byte falls
  // outside.
  EXPECT_TRUE(memory.resolve({0x000F, 0xFFFF}, 2).empty());
  // 1 + SIZE_MAX wraps to 0, so a check that adds offset and length would let this through.
  EXPECT_TRUE(memory.resolve({1, 0}, SIZE_MAX).empty());
}

}  // namespace
}  // namespace talmerion
