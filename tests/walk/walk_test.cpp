// One walk through the sample project in a real terminal that runs all twelve programs from the
// menu. It starts as the README's tour does.

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "support/terminal.h"

namespace talmerion {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A terminal cannot tell Esc and a letter from Alt and that letter, so what is awaited after Esc
// is never on the screen before it.
const std::string MENU = "Main menu";

// Each turn gives the keys to type and the text to wait for before the next turn. The order
// matters: printouts are numbered as they are made, so a program that prints and is added in the
// middle shifts the later numbers, here and in checkFiles. The values typed here, such as 12 and
// 321, are looked for again in checkRepository and checkFiles.
const std::vector<Turn> WALK{
    // A schema, which finds a data item undefined; its definition; a second schema.
    {{"i"}, "LDS Name:"},
    {{"sales", "F9"}, "Printed printouts/0001-schemabuild"},
    {{"a"}, "Name or reference"},
    {{"F2", "card", "Enter"}, "UNDEFINED"},
    {{"C-h", "alpha", "Tab", "C-h", "12", "F9", "Escape"}, "Name or reference"},
    {{"Escape"}, MENU},
    {{"i"}, "LDS Name:"},
    {{"sales", "Enter", "2", "F9"}, MENU},
    // An entity's volume.
    {{"d"}, "choose an entity"},
    {{"sales", "Enter", "F2", "pay", "Enter"}, "Operational master"},
    {{"C-h", "321", "F9", "Escape"}, "choose an entity"},
    {{"Escape"}, MENU},
    // A DFD set, and a faulty one.
    {{"h"}, "Directory of its pictures"},
    {{"l", "Enter", "shop", "Enter", "bookshop", "Enter", "c", "Enter", "l", "Enter"}, MENU},
    {{"h"}, "Directory of its pictures"},
    {{"l", "Enter", "C-h", "faulty", "Enter", "faulty", "Enter"}, "Which system"},
    {{"c", "Enter", "l", "Enter"}, "Directory of its pictures"},
    {{"Escape"}, "Printed printouts/0002-flowload"},
    // A transfer.
    {{"g"}, "Transfer from which"},
    {{"Down", "Enter", "Up", "Enter"}, "one by one?"},
    {{"n"}, "Transfer from which"},
    {{"Escape"}, "Printed printouts/0003-attrmove"},
    // The reports.
    {{"n"}, "Which LDS diagram"},
    {{"Down", "Enter"}, "Mark what to report"},
    {{"End"}, "Which LDS diagram"},
    {{"Escape"}, "Printed printouts/0004-descprint"},
    {{"j"}, "Printed printouts/0005-itemprint"},
    {{"k"}, "Tick what else"},
    {{"End"}, "Mark what to report"},
    {{"End"}, "Printed printouts/0006-usageprint"},
    {{"l"}, "Printed printouts/0007-diagprint"},
    {{"m"}, "Tick the blocks"},
    {{"c", "End", "Enter"}, "Mark what to report"},
    {{"End"}, "Tick the blocks"},
    {{"Escape"}, "Printed printouts/0008-sumprint"},
    {{"o"}, "Which LDS diagram"},
    {{"Down", "Enter", "n"}, "Mark what to report"},
    {{"End"}, "Which LDS diagram"},
    {{"Escape"}, "Printed printouts/0009-linkprint"},
    // A copy of the DFD set's pictures.
    {{"2"}, "Copy or delete?"},
    {{"c", "Enter", "bookshop", "Enter", "Enter", "backup", "F9"}, "From set"},
    {{"Escape"}, "Copy or delete?"},
    {{"Escape"}, MENU},
};

// Returns a reference into the list, which must outlive it. A missing name throws, so the test
// fails there with that name.
const json& named(const json& list, const std::string& name) {
  for (const json& object : list) {
    if (object.at("name") == name) return object;
  }
  throw std::out_of_range("nothing is named " + name);
}

class WalkTest : public testing::Test {
 protected:
  // The quotes keep a path with spaces together as one word for the shell, so a name must not
  // contain a single quote itself.
  std::string place(const std::string& name) const {
    return "'" + (home.path() / name).string() + "'";
  }

  // The assertion leaves only this function: after a failed command the caller goes on, with the
  // test already marked as failed.
  static void shell(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // `talmerion` is the command that starts the workbench.
  void walk(const std::string& talmerion) {
    // The import names model.json without a directory, so it has to start inside the project.
    const std::string inProject = "cd " + place(PROJECT) + " && " + talmerion;
    shell(inProject + " import model.json >/dev/null");

    Terminal terminal(talmerion + " " + place(PROJECT), home.path(), {.rows = 24});
    // Fatal, like the next one, because later checks mean little if the walk did not get through.
    ASSERT_TRUE(terminal.shows(MENU));
    ASSERT_TRUE(terminal.answers(WALK));
    terminal.type("q");
    EXPECT_TRUE(terminal.endsCleanly());

    // The shell opens export.json itself, before the command starts. So this works even when the
    // command runs as a user who may not write to the home directory.
    shell(inProject + " export >" + place("export.json"));
    checkRepository(json::parse(home.read("export.json")));
    checkFiles();
  }

  static void checkRepository(const json& all) {
    const auto cardType = [&](const std::string& schema) {
      const json& payment = named(named(all.at("schemas"), schema).at("records"), "PAYMENT");
      return named(payment.at("elements"), "CARD-TYPE").at("settings").at("IDGPIC");
    };
    // SALES was built while CARD-TYPE was still undefined, SALES2 after the walk had given it a
    // length of 12.
    EXPECT_EQ(cardType("SALES"), "X(64)");
    EXPECT_EQ(cardType("SALES2"), "X(12)");

    const auto entity = [&](const std::string& diagram, const std::string& name) {
      // The lambda returns a copy of the entity, not a reference, so use it within the same
      // statement.
      return named(named(all.at("diagrams"), diagram).at("entities"), name);
    };
    EXPECT_EQ(entity("SALES", "PAYMENT").at("length"), 321);
    EXPECT_EQ(named(entity("BUYING", "STOCK").at("items"), "ISBN").at("key"), true);

    // The walk loads two sets, shop and faulty, and only the first may have been stored.
    ASSERT_EQ(all.at("dfd_sets").size(), 1U);
    EXPECT_EQ(named(all.at("dfd_sets"), "SHOP").at("processes").size(), 11U);
  }

  void checkFiles() const {
    const auto printout = [&](const std::string& name) {
      return home.read(PROJECT + "/printouts/" + name + ".txt");
    };
    EXPECT_THAT(printout("0001-schemabuild"), HasSubstr("data item CARD_TYPE on entity PAYMENT"));
    // Comes from the faulty set, whose load must report what is wrong with it.
    EXPECT_THAT(printout("0002-flowload"), HasSubstr("Data flow joins two data stores"));
    EXPECT_THAT(printout("0003-attrmove"), HasSubstr("already exists"));
    // Shows the length typed in the walk; the number of spaces before it is left open.
    EXPECT_THAT(printout("0004-descprint"), testing::ContainsRegex("CARD_TYPE +12  ALPHA"));
    EXPECT_THAT(printout("0005-itemprint"), HasSubstr("CARD_TYPE"));
    EXPECT_THAT(printout("0006-usageprint"), HasSubstr("ITEM USAGE SUMMARY"));
    EXPECT_THAT(printout("0007-diagprint"), AllOf(HasSubstr("BUYING"), HasSubstr("SALES")));
    EXPECT_THAT(printout("0008-sumprint"), HasSubstr("REORDER_LEVEL"));
    // This report was asked for one diagram only, so the other must not appear, whereas the
    // diagram report above covers both.
    EXPECT_THAT(printout("0009-linkprint"),
                AllOf(HasSubstr("CONSISTS_OF"), Not(HasSubstr("BUYING"))));
    // The walk copied the pictures to a set named backup; this checks that one of them has arrived
    // and is not empty.
    EXPECT_NE(home.read(PROJECT + "/BACKUP/BACKUP.DFD"), "");
  }

  // The spaces show up any command that does not quote its paths.
  const std::string PROJECT = "my first project";
  TemporaryDirectory home;
};

TEST_F(WalkTest, FromTheBuildTree) {
  // The project directory must not exist yet, or cp would put the sample inside it instead of
  // making it the project.
  shell("cp -R '" TALMERION_SAMPLE "' " + place(PROJECT));
  walk("'" TALMERION_BIN_DIR "/talmerion'");
}

// Takes both the program and the sample from the installed copy, under a prefix with a space in
// its name.
TEST_F(WalkTest, FromAnInstalledCopyAsAnOrdinaryUser) {
  shell(TALMERION_INSTALL " --prefix " + place("my tools") + " >/dev/null");
  shell("cp -R " + place("my tools/share/talmerion/samples/bookshop") + " " + place(PROJECT));
  std::string asUser;
  // Only root can switch to another user; anyone else is already an ordinary one, and the prefix
  // stays empty.
  if (geteuid() == 0) {
    // The other user needs to get through the home directory and to own the project. The installed
    // tools are not handed over, so the programs must manage without writing there.
    shell("chmod a+rx " + place("") + " && chown -R 65534:65534 " + place(PROJECT));
    asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  // The prefix goes in front of the quoted path, so walk receives the start of a command line and
  // uses it for the import, the terminal and the export alike.
  walk(asUser + place("my tools/bin/talmerion"));
}

}  // namespace
}  // namespace talmerion
