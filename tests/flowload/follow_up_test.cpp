// Reloading and deleting, in one run or in two.

#include "flowload/flowload_test.h"
#include "schema/dfd.h"
#include "schema/system.h"

namespace talmerion::flowload {
namespace {

using exchange::done;
using exchange::found;

// Every test starts with SALES loaded from the full picture, in a run of its own. A reload or
// deletion that renames or drops processes ends with a process list and a flag file, and a second
// run with the CONTINUATION tail finishes the work. A reload that leaves the processes alone is
// done within the first run.
class FollowUpTest : public FlowLoadTest {
 protected:
  FollowUpTest() {
    draw("SHOP", fullPicture());
    run(INTERACTIVE, load());
  }

  // Process 2 is object 4 here and store D2 object 5, so flow(5, 4) takes Goods from the store to
  // the process.
  static Drawing fullPicture(std::string_view nameOfProcess1 = "Sell") {
    return topPicture(nameOfProcess1).process("2", "Ship").store("D2", "Stock").flow(5, 4, "Goods");
  }

  // Attaches a record to a member of the set, as another tool would.
  template <class Record = Association>
  void attach(const std::string& members, const char* key, const std::string& set, const char* type,
              const Record& record) {
    // The order of the finds matters: openSales settles on SALES, the next two on the member with
    // this key, and the last on its own set, so that DML_CONNECT puts the new record there.
    // Without the commit the program's run would not see it.
    const auto db = openSales();
    found(db->DML_FIND_FIRST_OF_MEMBER(members + ",DFDSETS"));
    done(db->DML_FIND_BY_KEY(members, key));
    found(db->DML_FIND_FIRST_OF_MEMBER(set + "," + members));
    done(db->DML_CREATE_RECORD(type, record));
    done(db->DML_CONNECT(set));
    db->commit();
  }
  void associate(const char* store, const char* entity) {
    attach("DSTORES", store, "DSENXRF", "ENASSOC", {entity});
  }

  // The associated entities, store by store.
  std::vector<Texts> entities() const {
    const auto db = openSales();
    exchange::Navigator walk(*db);
    return walk.collect("DSTORES,DFDSETS", [&] { return walk.items("NAME", "DSENXRF,DSTORES"); });
  }

  // A waiting reload keeps the set $$TEMP_DFD in the repository besides its two files, so the list
  // of sets is checked as well.
  void expectNothingPending(const Texts& setNames = {"SALES"}) {
    EXPECT_EQ(followUp(), "|");
    EXPECT_EQ(sets(), setNames);
  }
};

TEST_F(FollowUpTest, UnchangedReloadFinishesAtOnceAndKeepsAssociations) {
  associate("D1", "ORDER");
  associate("D1", "LINE");
  associate("D2", "BOOK");
  run(INTERACTIVE, command("R", "SALES") + Script{"SHOP", Enter, "R", F9});
  expectNothingPending();
  EXPECT_EQ(slot(), "");
  EXPECT_THAT(entities(), ElementsAre(Texts{"ORDER", "LINE"}, Texts{"BOOK"}));
  EXPECT_THAT(stored("OPTION1", "DFDSETS"), ElementsAre("R"));
  // The first load numbered the three flows 1 to 3; the reload stores them anew and counts on.
  EXPECT_THAT(stored("IOREF", "FLOWREFS"), ElementsAre("    4", "    5", "    6"));
}

TEST_F(FollowUpTest, RenamingTakesTwoRunsAndNoQuestion) {
  directory.write("RENAME", "the user's own");
  draw("SHOP", fullPicture("Trade"));
  run(INTERACTIVE, reload());
  // The list gives set, process number and new name; SELL stays in the repository until the second
  // run.
  EXPECT_EQ(followUp(), "SALES,1,TRADE\r\n|2\r\nSALES\r\n");
  EXPECT_EQ(slot(), "Insert by FLOWLOAD");
  EXPECT_THAT(processNames(), ElementsAre("0", "SELL", "SHIP"));

  run(CONTINUATION, {});
  expectNothingPending();
  EXPECT_EQ(slot(), "");
  EXPECT_THAT(processNames(), ElementsAre("0", "SHIP", "TRADE"));
  EXPECT_EQ(directory.read("RENAME"), "the user's own");
}

TEST_F(FollowUpTest, LossesNeedConsent) {
  associate("D1", "ORDER");
  associate("D2", "BOOK");
  // This picture lacks process 2 and store D2, so BOOK would go with its store while ORDER keeps
  // D1.
  draw("SHOP", topPicture("Trade"));
  const Script warned = reload() + Script{shows("One or more processes will be lost"),
                                          shows(Msg::DfdReloadLosesEntities)};
  runAndHangUp(INTERACTIVE, warned);
  EXPECT_EQ(followUp(), "|");

  run(INTERACTIVE, warned + Script{"N", Enter, Esc});
  expectNothingPending();
  EXPECT_THAT(entities(), ElementsAre(Texts{"ORDER"}, Texts{"BOOK"}));
  EXPECT_THAT(printout(), HasSubstr("DFD diagram set SALES\n"));
  EXPECT_EQ(entries(),
            "WARNING \n    Warning - data store / entity association will be lost : D2\n\n");

  run(INTERACTIVE, warned + Script{"Y", Enter});
  // Process 2 is dropped, so its new name is left empty.
  EXPECT_EQ(followUp(), "SALES,2,\r\nSALES,1,TRADE\r\n|2\r\nSALES\r\n");
  run(CONTINUATION, {});
  expectNothingPending();
  EXPECT_THAT(entities(), ElementsAre(Texts{"ORDER"}));
}

TEST_F(FollowUpTest, ReloadsASetThatHasNoStoreLeft) {
  associate("D1", "ORDER");
  draw("SHOP", Drawing().process("1", "Sell").process("2", "Ship").flow(1, 2, "Sale"));
  // Processes 1 and 2 keep their numbers and names, so the question is about the entity of D1, and
  // the reload needs no second run.
  run(INTERACTIVE, reload() + Script{hides("processes will be lost"), "Y", Enter});
  expectNothingPending();
  EXPECT_THAT(entities(), IsEmpty());
  EXPECT_THAT(stored("EXNAME", "SOURCES"), IsEmpty());
}

TEST_F(FollowUpTest, FaultyPicturesOrAFailingDiskLeaveTheOldSet) {
  draw("SHOP", topPicture(""));
  run(INTERACTIVE, reload() + rejected());
  expectNothingPending();

  draw("SHOP", fullPicture("Trade"));
  for (const Script& request : {reload(), deletion() + Script{"Y", Enter}}) {
    // The flag file takes 10 bytes for the reload and 13 for the deletion, while the process list
    // takes 15 and 30. So 14 bytes let either flag file through but neither list.
    files.leaveRoomFor(14);  // enough for the flag file only
    run(INTERACTIVE, request + Script{shows(Msg::DfdFollowUpNotWritten), Enter, Esc});
    expectNothingPending();
  }
  EXPECT_THAT(processNames(), ElementsAre("0", "SELL", "SHIP"));
}

TEST_F(FollowUpTest, IncompleteOrStaleFollowUpsAreDropped) {
  draw("SHOP", fullPicture("Trade"));
  run(INTERACTIVE, reload());
  // Starting interactively drops the waiting reload, even though the user leaves at once.
  run(INTERACTIVE, {Esc});
  expectNothingPending();

  run(INTERACTIVE, reload());
  std::filesystem::remove(directory.path() / "PROCDLET.XMT");
  // Without the process list the reload is given up, and the slot keeps its text, which a
  // completed continuation clears.
  run(CONTINUATION, {});
  expectNothingPending();
  EXPECT_EQ(slot(), "Insert by FLOWLOAD");

  run(INTERACTIVE, reload());
  std::filesystem::remove(directory.path() / "DFDLOAD.FLG");
  run(CONTINUATION, {});
  // Without the flag file the temporary set stays behind.
  expectNothingPending({"$$TEMP_DFD", "SALES"});

  directory.write("PROCDLET.XMT", "");
  directory.write("DFDLOAD.FLG", "1\r\nGONE\r\nN\r\n");
  run(CONTINUATION, {});
  EXPECT_THAT(processNames(), ElementsAre("0", "SELL", "SHIP"));
}

// Files that another program writes while the user is at the form are not this run's to hand over.
TEST_F(FollowUpTest, LeavingHandsNothingOver) {
  const Step filesAppear = check([&](const Display&) {
    directory.write("PROCDLET.XMT", "SALES,1,\r\n");
    directory.write("DFDLOAD.FLG", "1\r\nSALES\r\nN\r\n");
  });
  run(INTERACTIVE, {filesAppear, Esc});
  EXPECT_EQ(slot(), "");
  EXPECT_THAT(sets(), ElementsAre("SALES"));
}

TEST_F(FollowUpTest, DeleteShowsWhatGoesAndSparesOtherSets) {
  draw("SHOP", Drawing().external("Bank").process("1", "Pay").flow(2, 1, "Cheque"));
  run(INTERACTIVE, load("OTHER"));
  // Nothing is attached to SALES yet, so the form tells of its contents without a warning.
  run(INTERACTIVE,
      deletion() + Script{shows(Msg::DfdDeleteContents), hides("will be lost"), "N", Enter, Esc});
  expectNothingPending({"OTHER", "SALES"});

  associate("D2", "BOOK");
  attach("DFDPROCS", "1", "PREVENTS", "EVASSOC", {"ORDER_ARRIVES"});
  attach("DFDPROCS", "2", "DFNXREF", "FNASSOC", {"SHIPPING"});
  attach("DDPNAMES", "SHIP", "DESCRIPS", "DESCLINE", DESCLINE{"Packs and posts."});
  run(INTERACTIVE,
      deletion() + Script{shows(Msg::DfdDeleteLosesEntities), shows(Msg::DfdDeleteLosesEvents),
                          shows(Msg::DfdDeleteLosesFunctions),
                          shows(Msg::DfdDeleteLosesDescriptions), "Y", Enter});
  // A deletion lists each process of the set, 0 included, with an empty name.
  EXPECT_EQ(followUp(), "SALES,0,\r\nSALES,1,\r\nSALES,2,\r\n|1\r\nSALES\r\nN\r\n");
  EXPECT_EQ(slot(), "Insert by FLOWLOAD");

  run(CONTINUATION, {});
  expectNothingPending({"OTHER"});
  EXPECT_THAT(stored("EXNAME", "SOURCES"), ElementsAre("BANK"));
  EXPECT_THAT(stored("NAME", "FLOWREFS"), ElementsAre("CHEQUE"));
  run(INTERACTIVE, {hides("OTHER"), Esc});
}

}  // namespace
}  // namespace talmerion::flowload
