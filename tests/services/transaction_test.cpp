/*
 * Tests when the repository is committed, how a start with faulty files stops, and how message
 * files are compiled, read and shown. A small probe program stores each key it receives, so that a
 * test can end it in different ways and then read from the repository which key was kept. The
 * message tests compile a source in memory, write it as the message file, open it and look at the
 * screen.
 */
#include <random>

#include "base/error_stop.h"
#include "base/text.h"
#include "msgc/output.h"
#include "schema/schema.h"
#include "services/library_fixture.h"
#include "services/repository_access.h"

namespace talmerion {
namespace {

using namespace Key;
using testing::HasSubstr;

// Stores each key that is typed as a default; "!" then fails a status check, and Esc ends.
void rememberKeys(Session& session) {
  Services services(session);
  services.FM_START(session.commandTail);
  DBCHECKX(services.db.DML_INIT(0), OK, 1);
  services.screen.DS_WRITE_TEXT(LAST_ROW, 0, 7, "a legend");
  services.screen.DS_SET_CURSOR(0, 0);
  // The work of one pass is committed when the next pass waits for a key. Starting at 0 lets the
  // loop begin, and Esc is itself stored before the loop ends.
  for (KEY_CODE key = 0; key != Esc;) {
    key = services.keyboard.KB_GET_KEY(TEXT_CHARACTERS | BYTE_SET{Esc});
    CO_SETDEFAULT(services.db, std::to_string(key), "KEY");
    // The key is stored before this check fails, so the test can see that a fatal error still
    // commits it.
    if (key == '!') DBCHECKX(DB_STATUS_FULL, OK_OR_END, 123);
  }
}

class TransactionTest : public ProgramTest {
 protected:
  TransactionTest() : ProgramTest({"probe", "PROBE_TAIL", rememberKeys}) {}
  // Opens the repository anew, and so sees what the program has committed and nothing it merely
  // had in hand.
  std::string lastKey() { return CO_GETDEFAULT(*openRepository(), "KEY"); }
};

TEST_F(TransactionTest, CommitsAtEachWaitAtTheEndAndOnAFatalError) {
  runAndHangUp("S:", {"A"});
  EXPECT_EQ(lastKey(), "65");
  run("", {shows("PROBE_TAIL"), "S:", Enter, Esc});
  EXPECT_EQ(lastKey(), "27");
  // The Enter typed ahead must not dismiss the error screen, and neither does Esc. The code is
  // shown as 123 + 5000, and database code 17 as hexadecimal 0011.
  EXPECT_EQ(runToStop("S:", {"!", typedAhead(Enter), shows("B00  TALMERION FATAL ERROR"),
                             shows("Error code    :            123\n"
                                   "Database code :             17\n"
                                   "Description   : DBCHECKX - Database full\n"),
                             Esc, Enter}),
            "? Error: TALMERION error\n  Error Code 5123, Status  0011\n");
  EXPECT_EQ(lastKey(), "33");
  EXPECT_THAT(screenText(console.display()), testing::Not(HasSubstr("a legend")));
}

TEST_F(TransactionTest, AFaultySystemDirectoryOrRepositoryStopsItClearly) {
  // Each run gets one step further than the last, because the file it missed is written in
  // between; the order of these steps matters.
  EXPECT_THAT(runToStop("C:", {shows("System parameter file missing"), Enter}), HasSubstr("5016"));
  directory.write("PARAMS.DAT", "");
  EXPECT_THAT(runToStop("C:", {}), HasSubstr("Message file missing"));
  directory.write("MSFILE.KZ", "short");
  EXPECT_THAT(runToStop("C:", {}), HasSubstr("Message file damaged"));
  EXPECT_THAT(runToStop(repeated('S', 81), {}), HasSubstr("longer than 80"));

  {
    // Keeps the repository in use while the program starts. The block closes it again before the
    // file is overwritten below.
    Database other(repositorySchema(), directory.path() / "repository.db");
    ASSERT_EQ(other.DML_INIT(0), DB_STATUS_OK);
    EXPECT_THAT(runToStop("S:", {shows("Database code :             60\n"
                                       "Description   : DBCHECKX - Repository cannot be opened\n"),
                                 Enter}),
                testing::ContainsRegex("Status  003C\nThe repository .*repository.db is in use"));
  }

  directory.write("repository.db", "a shopping list");
  console.setTerminal(false);
  // Without a terminal no key can be awaited, so the script is empty and the error goes to
  // standard error.
  EXPECT_THAT(runToStop("S:", {}), HasSubstr("repository.db"));
  EXPECT_THAT(console.standardError(), HasSubstr("FATAL ERROR"));
}

class MessagesTest : public ServicesTest {
 protected:
  static std::string compiled(const std::string& source) {
    const std::vector<msgc::Message> messages = msgc::parseSource("test.msg", source);
    msgc::checkDistinct(messages);
    return msgc::messageFile(messages);
  }
  void open(const std::string& bytes) {
    directory.write("MSFILE.KZ", bytes);
    services.messages.MS_OPEN("C:");
  }
};

TEST_F(MessagesTest, AttributeLinesWrapAndMayBeShort) {
  // Values count modulo 256, so 256 becomes 0. The line with a small s changes nothing, since
  // attribute 0 stays 255, and a line without values is accepted.
  applyAttributeLines(screen, {"S1   255,256;007", "s1 001", "S2"});
  EXPECT_EQ(screen.DS_GET_ATTRIBUTE(0), 255);
  EXPECT_EQ(screen.DS_GET_ATTRIBUTE(1), 0);
  EXPECT_EQ(screen.DS_GET_ATTRIBUTE(2), 7);
}

TEST_F(MessagesTest, ASourceIsDrawnAsWritten) {
  const std::string wide = repeated('w', 79) + "!";
  open(compiled("message 900 Last\n lines 22 0\n | a `b` ►\n | " + wide +
                "\n clear status\n choices 2\n"));
  console.play({showsAt(22, 0, "a b ►"), "c", "b"});
  EXPECT_EQ(services.messages.MS_CHOICE(Msg{900}), 'B');
  // The status is cleared after the text is drawn, which blanks the first 38 columns of this row
  // and leaves the rest of the wide line.
  EXPECT_EQ(row(23), repeated(' ', 38) + wide.substr(38));
  // The backquotes take up no column, so the highlighted b stands in column 2.
  EXPECT_EQ(screen.DS_READ_CELL(22, 2).attribute, forms.state().highlight);
}

TEST_F(MessagesTest, AFaultySourceIsRefusedWithItsPlace) {
  for (const std::string line : {"text 25 0 \"x\"", "text 0 79 \"xy\"", "text 0 0 pink \"x\"",
                                 "message 1 Two", "text 0 0 \"€\"", "keys \"`F1\"", "bell 2"}) {
    EXPECT_THAT([&] { compiled("message 1 One\n" + line); },
                testing::ThrowsMessage<msgc::SourceError>(testing::StartsWith("test.msg:2: ")))
        << line;
  }
}

// The sanitizers are the judge here.
TEST_F(MessagesTest, ADamagedFileIsSkippedOrStopsTheProgram) {
  const std::string sound =
      compiled("message 1 One\n title \"T\"\n clear window 1 1 5 5\n cursor 3 3\n rule 4\n");
  // Damage starts behind the index, so message 1 is still found and its damaged contents are
  // really read.
  const std::size_t contents = MessageLayout::INDEX_RECORDS * MessageLayout::RECORD_SIZE;
  // The fixed seed gives the same damage in every run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    std::string damaged = sound;
    for (int i = 0; i < 30; ++i) {
      damaged[contents + random() % (sound.size() - contents)] = static_cast<char>(random());
    }
    open(damaged);
    services.messages.MS_SHOW(Msg{1});
  }
  // One missing byte must stop the program when the message is shown.
  open(sound.substr(0, sound.size() - 1));
  EXPECT_THROW(services.messages.MS_SHOW(Msg{1}), ErrorStop);
}

}  // namespace
}  // namespace talmerion
