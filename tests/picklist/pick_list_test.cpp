/*
 * Runs the pick list inside a small program and checks which rows stand in its window and what a
 * choice returns. A test hands call a body and a script. The body is kept in the global caller,
 * where callerBody finds it and passes it the services and a request whose window is already set.
 * The script's checks take effect while the request waits for input, so each sees the list as the
 * keys before it left it.
 */
#include "base/text.h"
#include "fixture/program_test.h"
#include "platform/dos/machine.h"
#include "services/repository_access.h"
#include "services/services.h"

namespace talmerion {
namespace {

using namespace Key;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Area WINDOW{10, 24, 15, 55};  // four rows inside
constexpr Attribute BAR = 31;

// A transaction's body is a plain function, so it finds the test's part here.
std::function<void(Services&, PickRequest&)> caller;

void callerBody(Session& session) {
  Services services(session);
  services.FM_START("S:");
  services.setUpPickLists("S:");
  DBCHECK(services.db.DML_INIT(0), OK);
  PickRequest request = services.pickLists.GI_NEW_REQUEST();
  request.GI_SET_WINDOW(WINDOW);
  caller(services, request);
}

// The window's rows that hold something; the one with the bar is in brackets.
std::vector<std::string> listed(const Display& display) {
  std::vector<std::string> rows;
  // The first cell inside the frame alone tells whether the bar is there. A bar on a blank row
  // leaves no trace, and trimming hides how far a text is indented.
  for (int row = WINDOW.top + 1; row < WINDOW.bottom; ++row) {
    std::string text;
    for (int column = WINDOW.left + 1; column < WINDOW.right; ++column) {
      text += display.cells[row][column].character;
    }
    text = trimmed(text);
    const bool hasBar = display.cells[row][WINDOW.left + 1].attribute == BAR;
    if (!text.empty()) rows.push_back(hasBar ? "[" + text + "]" : text);
  }
  return rows;
}

// The rows are captured by value because the step runs later. The default argument is evaluated
// where lists is called, so a failure points at the script's own line.
Step lists(std::vector<std::string> rows,
           std::source_location where = std::source_location::current()) {
  return check([rows](const Display& display) { EXPECT_EQ(listed(display), rows); }, where);
}

void listNames(PickRequest& request) {
  request.GI_INIT_REQUEST(PICK_MODE::Records, "DSNAMES");
  request.GI_ADD_COLUMN("DSNAME", 1, 1, 30, true);
}

class PickListTest : public ProgramTest {
 protected:
  // The nine names sort as A, B, CUST, CUST_NO, CUT, E, K, M, Z, which the paging tests count on.
  // One item has its names unsorted, so that set order can be told from alphabetical order.
  PickListTest() : ProgramTest({"caller", "TAIL", callerBody}) {
    import(R"({"items": [{"names": ["A"]}, {"names": ["B"]}, {"names": ["CUST"]},
                         {"names": ["CUST_NO", "Z", "K", "M", "E"]}, {"names": ["CUT"]}],
               "diagrams": [
                 {"name": "OTHER", "entities": [{"name": "STRANGER"}]},
                 {"name": "SALES", "entities": [{"name": "BUYER"}, {"name": "ORDER"}],
                  "relationships": [{"name": "PAYS", "master": "BUYER", "detail": "ORDER"},
                                    {"name": "NAMES", "master": "ORDER", "detail": "BUYER"},
                                    {"name": "SPLITS", "master": "ORDER", "detail": "ORDER"}]}]})");
  }
  // The stored body may refer to locals of a test that has ended, so it must not stay in the
  // global.
  ~PickListTest() override { caller = nullptr; }

  void call(decltype(caller) body, Script script) {
    caller = std::move(body);
    run("S:", std::move(script));
  }

  // What the user chooses from the list that `setUp` asks for.
  std::optional<std::string> choose(const std::function<void(PickRequest&)>& setUp, Script script) {
    std::optional<std::string> chosen;
    call(
        [&](Services&, PickRequest& request) {
          setUp(request);
          chosen = request.choose();
        },
        std::move(script));
    return chosen;
  }
};

// The window holds four of the nine names. From B, PgDn moves window and bar by four, to E. The
// next can shift the window by just one, to its last position, and the bar goes one with it, to K.
// End and PgUp turn Z on the last row into CUT on the last row, and Up then gives CUST_NO.
TEST_F(PickListTest, MovesByLineAndByPageAndStopsAtTheEnds) {
  // clang-format off
  const Script script = {
      lists({"[A]", "B", "CUST", "CUST_NO"}), shows("▼"), hides("▲"), shows("↑↓ or type  Enter"),
      Up, Down, PgDn,               lists({"CUT", "[E]", "K", "M"}),
      PgDn,                         lists({"E", "[K]", "M", "Z"}),
      PgDn, Down,                   lists({"E", "K", "M", "[Z]"}), shows("▲"), hides("▼"),
      Home, Down, Down, Down, Down, lists({"B", "CUST", "CUST_NO", "[CUT]"}),
      End, PgUp,                    lists({"B", "CUST", "CUST_NO", "[CUT]"}),
      Up, Enter};
  // clang-format on
  EXPECT_EQ(choose(listNames, script), "CUST_NO");
  EXPECT_EQ(screenText(console.display()).find("CUST"), std::string::npos);
  EXPECT_EQ(choose(listNames, {Down, Esc}), std::nullopt);
}

// Typing matches the start of a name, with small letters as capitals and a blank as an underscore.
// No name starts with CUST_NX, so the x rings the one bell and is not kept. Two Backspaces leave
// CUST, the first name that fits. Down ends the search, so m starts a new one.
TEST_F(PickListTest, JumpsToWhatIsTyped) {
  EXPECT_EQ(choose(listNames, {"cust n", shows("Find: CUST_N"), "x", shows("Find: CUST_N "),
                               Backspace, Backspace, lists({"A", "B", "[CUST]", "CUST_NO"}), Down,
                               hides("Find"), "m", lists({"E", "K", "[M]", "Z"}), Enter}),
            "M");
  EXPECT_EQ(console.bells(), 1);
}

TEST_F(PickListTest, ShowsOwnersAndLiteralsOnTwoLinesAndLeavesTheCurrencyAlone) {
  call(
      [](Services& services, PickRequest& request) {
        // The program stands on an entity of OTHER while the list walks through SALES. The last
        // two checks read whether both positions were put back.
        Database& db = services.db;
        DBCHECK(db.DML_FIND_BY_KEY("LDSDIAGS", "OTHER"), OK);
        DBCHECK(db.DML_FIND_FIRST_OF_RUN_UNIT("ENTITIES"), OK);
        request.GI_INIT_REQUEST(PICK_MODE::Records, "RELNAMES");
        request.GI_ADD_RESTRICTION("LDSDIAGS", "SALES");
        // A name in braces is printed as it stands, and the > form reads an item from the record's
        // owner in that set. The numbers are line, column and width: BUYER in four columns becomes
        // BUY and a mark. The column marked true supplies the answer. Each relationship takes two
        // rows, and Down moves by a whole one.
        request.GI_ADD_COLUMN("{From}", 1, 8, 4, false);
        request.GI_ADD_COLUMN("RENAME", 1, 1, 6, true);
        request.GI_ADD_COLUMN(">RELFROM ENNAME", 1, 13, 9, false);
        request.GI_ADD_COLUMN(">RELTO ENNAME", 2, 13, 4, false);
        EXPECT_EQ(request.choose(), "SPLITS");
        EXPECT_EQ(db.DML_GET_ITEM("ENNAME").value, "STRANGER");
        EXPECT_EQ(db.DML_GET_MEMBER_ITEM("LDNAME,LDSDIAGS").value, "OTHER");
      },
      {lists({"[NAMES  From ORDER]", "[BUY\x10]", "PAYS   From BUYER", "ORD\x10"}), Down, Down,
       Enter});
}

TEST_F(PickListTest, SaysThatAListIsEmptyAndChoosesNothingFromIt) {
  const auto listOf = [](const char* set, const char* diagram) {
    return [=](PickRequest& request) {
      request.GI_INIT_REQUEST(PICK_MODE::Records, set);
      request.GI_ADD_COLUMN("RENAME", 1, 1, 30, true);
      if (diagram != nullptr) request.GI_ADD_RESTRICTION("LDSDIAGS", diagram);
    };
  };
  // A diagram without relationships, an unknown one and no restriction at all must end alike. The
  // cast is needed because a bare nullptr has another type than the strings, and the list's type
  // could not be deduced.
  for (const char* diagram : {"OTHER", "NO_SUCH_DIAGRAM", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(choose(listOf("RELNAMES", diagram), {shows("Nothing to list"), End, "a", Enter}),
              std::nullopt);
  }
}

TEST_F(PickListTest, HidesTheCallersLegendOfListKeysWhileItsListIsEmpty) {
  const auto legendWhile = [&](const char* set) {
    std::string during;
    call(
        [&](Services& services, PickRequest& request) {
          // The legend is the caller's own text, so it has to be there again once the list closes.
          services.screen.DS_WRITE_TEXT(LAST_ROW, 1, 7, "Enter Choose");
          request.GI_INIT_REQUEST(PICK_MODE::Records, set);
          request.GI_ADD_COLUMN("DSNAME", 1, 1, 30, true);
          request.choose();
          EXPECT_EQ(services.screen.DS_READ_CELL(LAST_ROW, 1).character, 'E');
        },
        {check([&](const Display& display) { during = rowText(display, LAST_ROW); }), Esc});
    return std::string(trimmed(during));
  };
  EXPECT_EQ(legendWhile("DSNAMES"), "Enter Choose");
  EXPECT_EQ(legendWhile("RELNAMES"), "");
}

TEST_F(PickListTest, StartsAtTheTextOfferedAndGoesOnWhereAnEndingKeyLeftIt) {
  call(
      [](Services&, PickRequest& request) {
        listNames(request);
        // Enter is not among the ending keys here, so it leaves the list open, while F2 ends it
        // and still reports K. The second call on the same request goes on at K.
        request.GI_SET_KEYS({Esc, F2});
        request.GI_SET_TEXT("CUT");
        const Picked picked = request.GI_PICK();
        EXPECT_EQ(picked.key, F2);
        EXPECT_EQ(picked.chosen, "K");
        EXPECT_EQ(request.choose(), std::nullopt);
      },
      {lists({"[CUT]", "E", "K", "M"}), Down, Down, Enter, F2, lists({"CUT", "E", "[K]", "M"}),
       Esc});
  EXPECT_THAT(listed(console.display()), IsEmpty());
}

TEST_F(PickListTest, StandsBesideAFormAndFollowsTheKeysHandedIn) {
  call(
      [&](Services& services, PickRequest& request) {
        // GI_PICK_WITH_KEY handles the one key and returns, leaving the list on the screen without
        // a bar. PgDn can move five names by just one in a window of four, so the bar that choose
        // shows afterwards is on Z.
        const auto showNamesOf = [&](const char* name) {
          DBCHECK(services.db.DML_FIND_BY_KEY("DSNAMES", name), OK);
          DBCHECK(services.db.DML_FIND_OWNER("DSLINKS"), OK);
          request.GI_SET_WINDOW(WINDOW);
          request.GI_INIT_REQUEST(PICK_MODE::OtherRecords, "DSLINKS");
          request.GI_ADD_COLUMN("DSNAME", 1, 1, 30, true);
          request.GI_PICK_WITH_KEY(F2);
        };
        services.screen.DS_WRITE_TEXT(12, 30, 7, "beneath");
        showNamesOf("A");
        EXPECT_THAT(listed(console.display()), ElementsAre("A"));
        showNamesOf("Z");
        EXPECT_THAT(listed(console.display()), ElementsAre("CUST_NO", "Z", "K", "M"));
        request.GI_PICK_WITH_KEY(PgDn);
        EXPECT_THAT(listed(console.display()), ElementsAre("Z", "K", "M", "E"));
        EXPECT_EQ(request.choose(), "E");
      },
      {lists({"[Z]", "K", "M", "E"}), "e", Enter});
  EXPECT_THAT(listed(console.display()), ElementsAre("beneath"));
}

TEST_F(PickListTest, ListsDiagramFilesAsTheFieldsTakeThem) {
  for (const char* file :
       {"SHOP/SHOP.DFD", "SHOP/-A.DFD", "SHOP/-2C.DFD", "SHOP/-2.DFD", "SHOP/STRAY.DFD",
        "HALF/-1.DFD", "plan.ids/plan.ids", "plan.ids/TILL.TDS", "EMPTY.IDS/X.IDS", "FILE.IDS",
        "MAP.ERD", "DIR.ERD/X", "far/REMOTE.ERD"}) {
    directory.write(file, "");
  }
  settings.drives['A'] = directory.path() / "far";
  struct Case {
    PICK_MODE mode;
    std::string type, directory;
    std::vector<std::string> rows;
    std::string first;
    char drive = 'C';
  };
  using enum PICK_MODE;
  // HALF has no HALF.DFD and EMPTY.IDS no file of its own name, so neither is a set. FILE.IDS is a
  // plain file and DIR.ERD a directory. Each character after the dash is one level of the number,
  // with A as 10: -2C is 2.12. Sorting is by number, so 10 comes last.
  for (const Case& c : std::vector<Case>{
           {DiagramSets, "DFD", "", {"[SHOP]"}, "SHOP"},
           {DiagramSets, "IDS", "", {"[PLAN]"}, "PLAN"},
           {DiagramFiles, "DFD", "SHOP", {"[0  (top picture)]", "2", "2.12", "10"}, "0"},
           {DiagramFiles, "TDS", "PLAN.IDS", {"[TILL]"}, "TILL"},
           {DiagramFiles, "ERD", "", {"[MAP]"}, "MAP"},
           {DiagramFiles, "ERD", "", {"[REMOTE]"}, "REMOTE", 'A'}}) {
    call(
        [&](Services& services, PickRequest& request) {
          services.machine.dos().selectDrive(c.drive);
          request.GI_INIT_REQUEST(c.mode, c.type);
          if (!c.directory.empty()) request.GI_ADD_RESTRICTION("", c.directory);
          EXPECT_EQ(request.choose(), c.first);
        },
        {lists(c.rows), Enter});
  }
}

// "-0" is read as process 0, which is the top picture's number: the walk must not come back to it.
TEST_F(PickListTest, ListsAPictureNumberOnlyOnceAndReachesEveryOther) {
  for (const char* file : {"SHOP/SHOP.DFD", "SHOP/-0.DFD", "SHOP/-1.DFD", "SHOP/-2.DFD",
                           "SHOP/-3.DFD", "SHOP/-4.DFD"}) {
    directory.write(file, "");
  }
  const auto pictures = [](PickRequest& request) {
    request.GI_INIT_REQUEST(PICK_MODE::DiagramFiles, "DFD");
    request.GI_ADD_RESTRICTION("", "SHOP");
  };
  // Six files give five rows. Four Downs from Home reach 4 and four Ups reach 0 again, so a second
  // 0 would put the count out. The extra Up stays at the top.
  EXPECT_EQ(choose(pictures, {lists({"[0  (top picture)]", "1", "2", "3"}), PgDn, PgDn,
                              lists({"1", "2", "3", "[4]"}), Home, Down, Down, Down, Down,
                              lists({"1", "2", "3", "[4]"}), Up, Up, Up, Up,
                              lists({"[0  (top picture)]", "1", "2", "3"}), Up, Down, Enter}),
            "1");
}

}  // namespace
}  // namespace talmerion
