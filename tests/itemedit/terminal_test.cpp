#include "support/terminal.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/text.h"
#include "itemedit/itemedit_test.h"

namespace talmerion::itemedit {
namespace {

class ItemEditTerminalTest : public ItemEditTest {
 protected:
  static void enter(Terminal& terminal, const std::string& text) {
    terminal.type(text);
    terminal.press({"Enter"});
  }

  void leave(Terminal& terminal) {
    terminal.press({"Escape"});
    EXPECT_TRUE(terminal.endsCleanly());
    EXPECT_THAT(brokenRules(), IsEmpty());
  }
};

TEST_F(ItemEditTerminalTest, CreatesAnItemGivesItASecondNameAndMergesIntoThat) {
  Terminal items("itemedit S: A", directory.path(), {80, 24});
  ASSERT_TRUE(items.shows("Name or reference"));
  enter(items, "city");
  ASSERT_TRUE(items.shows("Next field"));
  items.type("alpha");
  items.press({"F9"});
  ASSERT_TRUE(items.shows("Name or reference"));
  leave(items);

  Terminal names("itemedit S: B", directory.path());
  ASSERT_TRUE(names.shows("CITY"));
  names.press({"Enter", "a", "Tab"});
  enter(names, "borough");
  ASSERT_TRUE(names.shows("║BOROUGH"));
  names.press({"Escape"});
  ASSERT_TRUE(names.shows("One of its names"));
  leave(names);

  Terminal merge("itemedit S: C", directory.path());
  ASSERT_TRUE(merge.shows("BOROUGH"));
  merge.press({"F2"});
  ASSERT_TRUE(merge.shows("CUST_NO"));
  merge.press({"End", "Enter", "F9"});
  ASSERT_TRUE(merge.shows("for good: TOWN"));
  enter(merge, "y");
  ASSERT_TRUE(merge.hides("TOWN"));
  leave(merge);

  EXPECT_EQ(item("BOROUGH")["format"], "ALPHA");
  EXPECT_EQ(stored()["diagrams"][0]["entities"][0]["items"][2]["name"], "BOROUGH");
}

// Alt with a key, or with what is no key, as three terminals send it: the form keeps its edits.
TEST_F(ItemEditTerminalTest, NoEscCombinationAbandonsTheForm) {
  const std::string everywhere = "\033\r\033\x18\033\xC3\xA4\033[25~";
  for (const auto& [entry, combinations] :
       {std::pair{"rxvt-unicode-256color", "\033\033[A\033\033[15~\033\033[7~\033\t\033[d"},
        std::pair{"putty-256color", "\033\033[A\033\033[15~\033\033[11~\033\t"},
        std::pair{"linux", "\033\033[A\033\t\033[23~"}}) {
    const std::string name = "city_" + std::string(entry).substr(0, 3);
    Terminal items("env TERM=" + std::string(entry) + " itemedit S: A", directory.path());
    ASSERT_TRUE(items.shows("Name or reference"));
    items.press({"C-h"});  // the name of the last run is offered
    enter(items, name);
    ASSERT_TRUE(items.shows("Next field"));
    items.type("alpha");
    items.type(combinations + everywhere);
    items.press({"F9"});
    ASSERT_TRUE(items.shows("Name or reference")) << entry;
    leave(items);
    EXPECT_EQ(item(upperCase(name))["format"], "ALPHA") << entry;
  }
}

// A character outside ASCII is refused under every terminal, multiplexers too: ä, ² and ³ would be
// Alt-D, F2 and F3 less their eighth bit. Two Escs typed ahead are two.
TEST_F(ItemEditTerminalTest, APastedTextKeepsItsAsciiAndTwoEscsLeave) {
  const std::string pasted = "Fläche in m² oder Volumen in m³ bei 20 °C, siehe Anhang.";
  const std::string ascii = "Flche in m oder Volumen in m bei 20 C, siehe Anhang.";
  const std::pair<const char*, const char*> runs[] = {{"tmux-256color", "TOWN"},
                                                      {"screen-256color", "SPARE"}};
  // What is stored, less the name of the last run and the dates of the items that are amended.
  const auto storedNow = [&] {
    Json now = stored();
    now.erase("defaults");
    for (Json& item : now["items"]) {
      for (const auto& [entry, name] : runs) {
        if (item["names"][0] == name) item.erase("amended");
      }
    }
    return now;
  };
  Json expected = storedNow();
  for (const auto& [entry, name] : runs) {
    Terminal items("env TERM=" + std::string(entry) + " itemedit S: A", directory.path());
    ASSERT_TRUE(items.shows("Name or reference"));
    items.press({"C-h"});  // the name of the last run is offered
    enter(items, name);
    ASSERT_TRUE(items.shows("Description")) << entry;
    items.press(std::vector<std::string>(9, "Tab"));
    ASSERT_TRUE(
        items.eventually([&] { return items.query("#{cursor_y},#{cursor_x}") == "13,14"; }));
    items.type(pasted);
    ASSERT_TRUE(items.shows(ascii)) << entry;
    items.press({"F9"});
    const auto descriptionStored = [&] {
      const Json now = stored();
      for (const Json& item : now["items"]) {
        if (item["names"][0] == name)
          return item["description"][0].get<std::string>().starts_with(ascii);
      }
      return false;
    };
    ASSERT_TRUE(items.eventually(descriptionStored)) << entry;
    items.type("\033\033");
    EXPECT_TRUE(items.endsCleanly()) << entry;

    for (Json& item : expected["items"]) {
      if (item["names"][0] == name)
        item["description"][0] = ascii + item["description"][0].get<std::string>();
    }
  }
  EXPECT_EQ(storedNow(), expected);
  EXPECT_THAT(brokenRules(), IsEmpty());
}

// Each lock call of a store fails once, as where the file system's lock service fails. The commit
// is followed by the lock of the next transaction: whichever call failed, the fatal-error screen
// must say what the repository then holds.
TEST_F(ItemEditTerminalTest, SaysOfAStoreWhoseLockFailedWhatTheRepositoryHolds) {
  if (std::system("strace -o /dev/null true 2>/dev/null") != 0) {
    GTEST_SKIP() << "strace, which makes the locks fail, is not installed or may not trace";
  }
  // The leak checker of the sanitized build cannot work under a tracer, and would fail the run.
  const std::string traced = "env ASAN_OPTIONS=detect_leaks=0 strace -f -qq";
  const auto callsSoFar = [&] {
    std::ifstream log(directory.path() / "calls");
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(log), {}, '\n'));
  };
  int before = 0;
  int after = 0;
  {
    Terminal counted(traced + " -o calls -e trace=fcntl itemedit S: A", directory.path());
    ASSERT_TRUE(counted.shows("Name or reference"));
    enter(counted, "counted");
    ASSERT_TRUE(counted.shows("Next field"));
    before = callsSoFar();
    counted.press({"F9"});
    ASSERT_TRUE(counted.shows("Name or reference"));
    after = callsSoFar();
    leave(counted);
  }
  ASSERT_GT(after, before);

  int storedThoughFailed = 0;
  for (int call = before + 1; call <= after; ++call) {
    const std::string name = "CALL" + std::to_string(call);
    Terminal items(traced + " -o /dev/null -e trace=fcntl -e inject=fcntl:error=ENOLCK:when=" +
                       std::to_string(call) + " itemedit S: A",
                   directory.path(), {80, 24});
    ASSERT_TRUE(items.shows("Name or reference"));
    items.press(std::vector<std::string>(30, "C-h"));  // the name of the last run is offered
    enter(items, name);
    ASSERT_TRUE(items.shows("Next field"));
    items.press({"F9"});
    const auto hasEnded = [](const std::string& screen) {
      return screen.find("Error code") != std::string::npos ||
             screen.find("F2 List") != std::string::npos;
    };
    ASSERT_TRUE(items.eventually([&] { return hasEnded(items.screen()); }));
    const std::string screen = items.screen();
    if (screen.find("Error code") == std::string::npos) {
      leave(items);
      EXPECT_NE(item(name), nullptr) << call;
      continue;
    }
    items.press({"Enter"});
    EXPECT_EQ(items.exitStatus(), 0);
    if (item(name) != nullptr) {
      ++storedThoughFailed;
      EXPECT_THAT(screen, testing::HasSubstr("Database failure - last change stored")) << call;
    } else {
      EXPECT_THAT(screen, testing::HasSubstr("Database failure - last change not stored")) << call;
    }
  }
  EXPECT_GT(storedThoughFailed, 0) << "no lock after the commit failed";
}

// An Esc typed just before rxvt's Alt-F9 leaves ITEMEDIT. To tell the Esc from Alt-Esc, ITEMEDIT
// read the start of Alt-F9; the rest must not reach the menu, where its "2" would open the DFD
// sets.
TEST_F(ItemEditTerminalTest, AKeyThatAProgramBeganToReadDoesNotActInTheMenu) {
  Terminal menu("talmerion", directory.path(), {80, 24});
  ASSERT_TRUE(menu.shows("Main menu"));
  menu.press({"Enter"});
  ASSERT_TRUE(menu.shows("Name or reference"));
  menu.type("\033\033\033[20~");
  ASSERT_TRUE(menu.shows("Main menu"));
  menu.press({"Escape"});
  EXPECT_TRUE(menu.endsCleanly());
}

}  // namespace
}  // namespace talmerion::itemedit
