// The compiler of the four text files, and the modules that read them.

#include "base/error_stop.h"
#include "fixture/earlier_test.h"
#include "msgc/earlier_output.h"
#include "msgc/record_writer.h"

namespace talmerion::earlier {
namespace {

using namespace Key;
using testing::HasSubstr;
using testing::Property;
using testing::Throws;
using testing::ThrowsMessage;

const std::string FALLBACK = "fallback\nhelp \"nothing\"\n";

// Number 9 gives a prompt P9 with both forms and a help page titled "prompt 9.", which lets a test
// tell from the title whose page was opened.
std::string promptSource(int number) {
  const std::string n = std::to_string(number);
  return "prompt " + n + " P" + n + "\nstandard\n| A long question\nterse\n| Short?\n" +
         "help \"prompt " + n + ".\"\n";
}

msgc::EarlierOutput compiled(const std::string& source) {
  msgc::EarlierTexts texts;
  msgc::parseEarlierSource("test.msg", source, texts);
  return msgc::compile(texts);
}

class TextsTest : public LibraryTest {
 protected:
  // The files must be written and the directory set before the three modules open them. A test
  // that later changes the message or page file has to load it again itself.
  void install(const std::string& source) {
    for (const auto& [name, bytes] : compiled(source).files) directory.write(name, bytes);
    library.state.systemDirectory = "C:";
    library.errors.ER_OPEN();
    library.messages.MS_LOAD_INDEX();
    library.help.HP_OPEN_PAGES();
  }
  // Adds the Enter that ends the wait, so scripts passed in leave it out. F1, the hot keys and the
  // Alt key are handled inside the wait.
  void awaitEnter(Script script) {
    script.emplace_back(Enter);
    console.play(std::move(script));
    library.keys.KB_GET_KEY_WITH_HELP({Enter});
  }
};

TEST(EarlierCompilerTest, RefusesWhatIsIncompleteOrDoesNotFit) {
  // The cases show the limits: two lines for a prompt, 38 characters for an error (the one here
  // has 39) and six for a legend label ("Options" has seven). Screens and legends share one range
  // of numbers, so a legend 7 collides with a screen 7.
  const std::pair<const char*, const char*> cases[] = {
      {"prompt 1 A\nterse\n| a\nhelp \"a\"", "test.msg:3: A has no standard form"},
      {"prompt 1 A\nstandard\n| a\nterse\nhelp \"a\"", "no terse form"},
      {"prompt 1 A\nstandard\n| a\nterse\n| a", "no help page"},
      {"prompt 1 A\nstandard\n| a\n| b\n| c", "no room"},
      {"error 1 A \"a\"\nhelp as Missing", "no help page"},
      {"error 1 A \"this text has one character too many...\"", "38 characters"},
      {"screen 7 A\nlegend 7 B", "7 is already at test.msg:3"},
      {"legend 1 A\nnormal \"Help,Options\"", "more than six"},
      {"screen 1 A\nhelp \"a\"", "belongs to no prompt"}};
  for (const auto& [source, fault] : cases) {
    // Parsing and compiling both run inside the lambda, so a fault found by either one counts.
    EXPECT_THAT([source] { compiled(FALLBACK + source); },
                ThrowsMessage<msgc::SourceError>(HasSubstr(fault)));
  }
}

TEST_F(TextsTest, EveryPromptAndErrorFindsItsOwnHelp) {
  std::string source = FALLBACK;
  // The source runs from 78 down to 3 while the lookups climb, so finding a page cannot depend on
  // source order. Steps of three leave numbers such as 4 without any help.
  for (int n = 26; n > 0; --n) {
    const std::string number = std::to_string(3 * n);
    source += promptSource(3 * n) + "error " + number + " E" + number + " \"Wrong\"\n" +
              "help \"error " + number + ".\"\n";
  }
  install(source);
  const auto expectHelp = [this](int prompt, int error, const std::string& title) {
    // Sets the contexts directly, since they are what F1 goes by; nothing needs to be shown on the
    // screen first.
    library.state.promptContext = static_cast<Prompt>(prompt);
    library.state.errorContext = static_cast<Error>(error);
    awaitEnter({F1, shows("Help: " + title), Esc});
  };
  for (int n = 3; n <= 78; n += 3) {
    expectHelp(n, 0, "prompt " + std::to_string(n) + ".");
    // Both numbers have help here, and the error's page wins: with n = 3, prompt 78 is open but
    // "error 3." appears.
    expectHelp(81 - n, n, "error " + std::to_string(n) + ".");
  }
  expectHelp(0, 0, "nothing");
  expectHelp(4, 0, "nothing");
  // An error without a page of its own leads to the fallback, not to the page of prompt 3.
  expectHelp(3, 4, "nothing");
  expectHelp(3, 99, "nothing");
}

TEST(HelpIndexTest, AnErrorAtOnePromptMayHaveHelpOfItsOwn) {
  std::string index(80, '\0');
  // Four words make a row: prompt, error, first page and one more. A 1 in the prompt's place
  // matches where no row has the prompt itself, so prompt 6 with error 28 gets page 11, while
  // prompt 5 has its own row and gets 13.
  msgc::putWords(index, 0, {1, 0, 10, 1, 1, 28, 11, 1, 5, 0, 12, 1, 5, 28, 13, 1});
  EXPECT_EQ(findHelp(index, Prompt{5}, Error{28})->firstPage, 13);
  EXPECT_EQ(findHelp(index, Prompt{6}, Error{28})->firstPage, 11);
  EXPECT_EQ(findHelp(index, NO_PROMPT, NO_ERROR)->firstPage, 10);
  // With one byte missing nothing is found, instead of rows being read out of step.
  EXPECT_FALSE(findHelp(index.substr(1), NO_PROMPT, NO_ERROR));
}

TEST_F(TextsTest, HelpPagesTurnOnlyWhereThereIsAnotherAndLeaveTheScreenAsItWas) {
  install("fallback\nhelp \"one\"\nhelp \"two\"\nhelp \"three\"");
  library.screen.DS_WRITE_TEXT(5, 5, 7, "the form");
  const Cells before = display().cells;
  // Four of these keys have nothing to do in the viewer and ring, PgUp on the first page among
  // them. End closes it.
  awaitEnter({F1, PgUp, F1, AltF6, shows("Help: one"), Space, PgDn, PgDn, shows("Help: three"),
              PgUp, shows("Help: two"), End});
  EXPECT_EQ(console.bells(), 4);
  EXPECT_EQ(display().cells, before);

  // Neither a page file cut short before the pages nor a missing index opens an empty viewer.
  directory.write("HPFILE.VX",
                  directory.read("HPFILE.VX").substr(0, MessageLayout::HELP_PAGE_RECORD_SIZE));
  // The page file has to be opened again to see the cut. The emptied index below needs no such
  // call and counts at the next F1.
  library.help.HP_OPEN_PAGES();
  awaitEnter({F1});
  EXPECT_EQ(console.bells(), 5);
  directory.write("HELP.VX", "");
  awaitEnter({F1});
  EXPECT_EQ(console.bells(), 6);
  EXPECT_EQ(display().cells, before);
}

TEST_F(TextsTest, TheHotKeysChangeThePromptsFormAndTheOptionsAreKept) {
  install(FALLBACK + promptSource(9));
  library.messages.MS_SHOW_MESSAGE(Prompt{9});
  awaitEnter({shows("A long question"), AltF5, shows("Short?"), hides("question")});
  // Alt-F5 stores the option at once, as the last place going from 1 to 0, and also redraws the
  // prompt already on the screen.
  EXPECT_EQ(CO_GETDEFAULT(*database, "DGLOB"), "000010");
  library.messages.MS_SHOW_MESSAGE(Prompt{9});
  EXPECT_EQ(row(20), "Short?");

  std::string file = directory.read("MSFILE.VX");
  // Entries are four bytes long, eleven to a block of 52 after two leading bytes. For 609, 608 /
  // 11 is 55 with 3 left over, so the word is at 55 * 52 + 2 + 3 * 4 = 2874. With 1 there the
  // standard form appears although the terse one is still chosen.
  msgc::putWords(file, (609 - 1) / 11 * 52 + 2 + (609 - 1) % 11 * 4, {1});
  directory.write("MSFILE.VX", file);
  library.messages.MS_LOAD_INDEX();
  library.messages.MS_SHOW_MESSAGE(Prompt{9});
  EXPECT_EQ(row(20), "A long question");
}

TEST_F(TextsTest, TheLegendFollowsTheAltKeyUntilItIsSwitchedOff) {
  install(FALLBACK + R"(legend 1 Keys
                        normal "Help,,Search"
                        alt "AAAAAA,BBBBBB,CCCCCC,DDDDDD,EEEEEE,FFFFFF,GGGGGG,HHHHHH,I,JJJJJJ")");
  library.messages.MS_SHOW_MESSAGE(Legend{1});
  // A key takes eight columns, its number included, so the empty second label still leaves "2" in
  // place and key 7 starts at column 48.
  const Step normal = showsAt(24, 0, "1Help   2       3Search 4 ");
  awaitEnter({normal, holdAlt(), showsAt(24, 48, "7GGGGGG 8HHHHHH 9I      10JJJJJJ"), releaseAlt(),
              normal, F1, holdAlt(), hides("GGG"), releaseAlt(), Esc, holdAlt(), shows("GGG"),
              releaseAlt()});
  library.switchOffHotKeysAndLegend();
  // After the switch-off Alt no longer changes the legend, and F1 rings instead of opening help.
  awaitEnter({holdAlt(), F1, normal});
  EXPECT_EQ(console.bells(), 1);

  // Labels are not cut at six letters here: further letters land on the first place of the next
  // key, each over the last. Of "ng" only g stays at key 2, and h goes to key 4.
  library.legend.DS_ADD_LEGEND('N', "Overlong,Seventh");
  EXPECT_THAT(row(24), testing::StartsWith("1Overlo 2g      3Sevent 4h "));
}

TEST_F(TextsTest, AnUnknownTypeOrAMissingTextStopsTheProgram) {
  // Only the fallback is installed, so number 5 exists neither as a prompt nor as an error.
  install(FALLBACK);
  const auto fatal = [](int code) { return Throws<FatalError>(Property(&FatalError::code, code)); };
  EXPECT_THAT([&] { library.messages.MS_SHOW_MESSAGE('X', 1); }, fatal(3006));
  EXPECT_THAT([&] { library.messages.MS_SHOW_MESSAGE(Prompt{5}); }, fatal(3007));
  EXPECT_THAT([&] { library.errors.ER_SHOW_ERROR(Error{5}); },
              ThrowsMessage<ErrorStop>(HasSubstr("ERFILE.VX")));
}

}  // namespace
}  // namespace talmerion::earlier
