/*
 * Loads small pictures through the program's forms and compares what the repository and the
 * printed report hold afterwards. A test draws its pictures, runs the program with a script of
 * keys and screen checks, and then reads SALES back through a new connection. The cases go from
 * objects and flows that several pictures share to input that ends in a refusal or a stop.
 */
#include <random>

#include "flowload/flowload_test.h"
#include "schema/dfd.h"

namespace talmerion::flowload {
namespace {

class LoadTest : public FlowLoadTest {
 protected:
  // Each appearance of a flow as "picture: source -name-> target".
  Texts appearances() const {
    const auto db = openSales();
    exchange::Navigator walk(*db);
    // The owner of a flow's end may be of three types that keep their key in different items, told
    // apart by the second character of the type. A call looks up its own owner first, so the calls
    // below may be evaluated in any order.
    const auto keyOf = [&](const std::string& end) {
      exchange::done(db->DML_MEMBER_FROM_MEMBER(end + ",DFINSTS"));
      const char type = db->DML_GET_OWNER_TYPE(end).value.at(1);
      return db->DML_GET_ITEM(type == 'F' ? "DDPREF" : type == 'A' ? "DATASREF" : "EXNAME").value;
    };
    Texts texts;
    walk.forEach("FLOWS,DFDSETS", [&] {
      const std::string name = walk.member<IOFLOW>("FLOWS").name.str();
      walk.forEach("DFINSTS,FLOWS", [&] {
        texts.push_back(keyOf("FLOWON") + ": " + keyOf("FLOWFROM") + " -" + name + "-> " +
                        keyOf("FLOWTO"));
      });
    });
    return texts;
  }
};

TEST_F(LoadTest, StoresEachObjectAndFlowOnce) {
  // Flows drawn without a name are numbered through the whole set: this one becomes FLOW_1, and
  // the one on picture -1 FLOW_2.
  draw("SHOP", topPicture().flow(3, 2, ""));
  draw("-1", Drawing()
                 .external("Customer")
                 .process("1.1", "Sell")
                 .store("M1/2", "Tray")
                 .box()
                 .flow(2, 1, "Order", "BI-DIRECTIONAL FLOW")
                 .flow(2, 3, ""));
  run(INTERACTIVE, load());

  EXPECT_THAT(appearances(),
              ElementsAre("0: 1 -FILED-> D1", "0: D1 -FLOW_1-> 1", "1: 1.1 -FLOW_2-> M1/2",
                          "1: 1.1 -ORDER-> CUSTOMER", "0: CUSTOMER -ORDER-> 1"));
  EXPECT_THAT(processNames(), ElementsAre("0", "SELL"));
  EXPECT_THAT(stored("KIND", "DSTORES,DFDSETS"), ElementsAre("D", "M"));
  EXPECT_THAT(stored("IOREF", "FLOWREFS"), ElementsAre("    1", "    2", "    3", "    4"));
  EXPECT_THAT(printouts(), IsEmpty());
  EXPECT_EQ(slot(), "");

  const auto db = openSales();
  exchange::Navigator walk(*db);
  EXPECT_THAT(walk.member<DFDSET>("DFDSETS"),
              testing::FieldsAre("SALES", "Created by transaction FLOWLOAD", TODAY, 'P', 'C'));
  EXPECT_THAT(walk.items<int>("LEVEL", "DFDPROCS,DFDSETS"), ElementsAre(0, 0, 1));
}

TEST_F(LoadTest, CutsJoinedNamesAlikeOnEveryPicture) {
  // The first external's second line starts just beyond the cut, and the second one is drawn on a
  // single line: both are one external, without a blank at the end.
  const auto picture = [](const char* number, const char* external) {
    return Drawing()
        .external("The head office of our", external)
        .process(number, "Sell")
        .process("2", "Work out the discount for", "a large order")
        .flow(1, 2, "Order")
        .flow(2, 3, "Total");
  };
  draw("SHOP", picture("1", "largest customer"));
  draw("-1", picture("1.1", "largest"));
  run(INTERACTIVE, load());
  EXPECT_THAT(processNames(), ElementsAre("0", "SELL", "WORK OUT THE DISCOUNT FOR A LAR"));
  // Names are cut at 31 characters. Of THE HEAD OFFICE OF OUR LARGEST CUSTOMER these end with the
  // blank after LARGEST; dropping it leaves 30, the same name as on the other picture.
  EXPECT_THAT(stored("EXNAME", "SOURCES"), ElementsAre("THE HEAD OFFICE OF OUR LARGEST"));
}

TEST_F(LoadTest, SkipsPicturesWhoseProcessIsNotInTheSet) {
  const auto expansion = [](const char* part) {
    return Drawing().process(part, "Part").external("Bank").flow(1, 2, "");
  };
  draw("SHOP", topPicture());
  draw("-A", expansion("10.1"));
  draw("-3", expansion("3.1"));
  draw("-31", expansion("3.1.1"));
  // A dash alone names no process; this picture is left out without a warning.
  draw("-", expansion("4"));
  run(INTERACTIVE, load());
  std::string warnings;
  // Warnings come level by level, not in the order of drawing: 3 and 10, then 3.1. The A in the
  // file name is 10.
  for (const std::string number : {"3", "10", "3.1"}) {
    warnings += "WARNING on DFD expansion of " + number +
                "\n    This picture has not been loaded as it is unused\n\n";
  }
  EXPECT_EQ(entries(), warnings);
  EXPECT_THAT(processNames(), ElementsAre("0", "SELL"));
}

TEST_F(LoadTest, ExpandsProcessesWhoseNumbersAreDrawnWithBlanks) {
  // The blanks must not keep the files -1 and -2 from finding their processes, or both would be
  // reported as unused.
  draw("SHOP", Drawing()
                   .process(" 1", "Sell")
                   .process("2 ", "Ship")
                   .store("D1", "Orders")
                   .flow(1, 3, "Filed")
                   .flow(3, 2, "Picked"));
  draw("-1", Drawing().process("1.1", "Take").store("D1", "Orders").flow(1, 2, "Filed"));
  draw("-2", Drawing().store("D1", "Orders").process("2.1", "Pack").flow(1, 2, "Picked"));
  run(INTERACTIVE, load());
  EXPECT_THAT(printouts(), IsEmpty());
  EXPECT_THAT(processNames(), ElementsAre("0", "PACK", "SELL", "SHIP", "TAKE"));
}

TEST_F(LoadTest, MergesSeveralTopPicturesAndTakes199Files) {
  draw("SHOP", topPicture());
  draw("ANNEX", Drawing().process("1", "Sell").external("Bank").flow(1, 2, "Takings"));
  // With SHOP and ANNEX these make 199 files, the most that a set takes. Those two have no leading
  // dash, so both are drawings of process 0.
  for (int i = 0; i < 197; ++i) draw("-Z" + std::to_string(i), {});
  run(INTERACTIVE, load());
  EXPECT_THAT(appearances(),
              ElementsAre("0: 1 -FILED-> D1", "0: CUSTOMER -ORDER-> 1", "0: 1 -TAKINGS-> BANK"));
}

TEST_F(LoadTest, CommandFormRefusesWhatCannotBeDone) {
  draw("SHOP", topPicture());
  run(INTERACTIVE, load());
  const auto refused = [](Msg error) { return Script{shows(error), Enter}; };
  // One run takes the whole script, so what a refusal leaves in the fields is the start of the
  // next step: when the l is entered the set field still holds SALES, which is why the load is
  // refused.
  run(INTERACTIVE,
      Script{showsAt(5, 39, "SALES"), Enter} + refused(Msg::FieldMandatory) +
          Script{F1, shows(Msg::DfdCommandHelp), Esc, "xl", F9} +
          refused(Msg::DfdSetAlreadyLoaded) + Script{"r", Tab, "_TWO", Down} +
          refused(Msg::NoSuchDfdSet) + Script{F2, Enter, Enter, "no-where", Enter} +
          refused(Msg::NoSuchDiagramFile) + Script{F2, Enter, showsAt(7, 39, "SHOP   "), F9} +
          Script{showsAt(6, 27, "C"), showsAt(8, 27, "P"), F1, shows(Msg::DfdOptionsHelp), Esc,
                 Esc} +
          Script{"d", Enter, Enter, "SHOP", Enter} + refused(Msg::DfdDirectoryNotWanted) +
          Script{Up, ShiftTab, "l", Enter, "2", Enter, F9, "r", F9} + refused(Msg::FieldMandatory) +
          Script{Esc, showsAt(5, 39, "SALES "), Esc});
  EXPECT_THAT(sets(), ElementsAre("SALES"));
}

TEST_F(LoadTest, StopsOnWhatItCannotGoOnWith) {
  for (const char* tail : {"S: TX - 1", "S: TX - 1 [ZZZZ:0500]", "S: TX - 2 [0000:0500]"}) {
    EXPECT_THAT(runToStop(tail, {Enter}), HasSubstr("5001")) << tail;
    EXPECT_EQ(slot(), "");
  }
  // The name 1st is an error for the report, but a flow to object 9, where three are drawn, stops
  // the run. What was found before still gets printed.
  draw("SHOP", topPicture().flow(1, 2, "1st").flow(1, 9, "Astray"));
  runToStop(INTERACTIVE, load() + Script{shows("DFD picture is corrupt in process 0"), Enter});
  EXPECT_EQ(slot(), "Insert by FLOWLOAD");
  EXPECT_THAT(printout(), HasSubstr("Invalid data flow name : 1ST"));

  // Together with SHOP these are 200 files, one too many.
  for (int i = 1; i < 200; ++i) draw("-" + std::to_string(i), {});
  runToStop(INTERACTIVE, load() + Script{shows("Too many DFD files in set"), Enter});
  EXPECT_THAT(sets(), IsEmpty());
}

TEST_F(LoadTest, NoDamagedPictureChangesAnExistingSet) {
  draw("SHOP", topPicture());
  run(INTERACTIVE, load());
  const Texts before = appearances();
  const std::string sound = Drawing()
                                .external("Customer")
                                .process("1.1", "Part")
                                .store("D1", "Orders")
                                .flow(1, 2, "Order")
                                .flow(2, 3, "Filed")
                                .text();
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once.
  const std::string damage("\0\n,<>/*.-0129AEIN_ \xff", 20);
  // The default seed gives the same numbers in each run, so a failing round can be repeated.
  std::mt19937 random;
  for (int round = 0; round < 60; ++round) {
    std::string text = sound;
    for (int i = 0; i < 2; ++i) text[random() % text.size()] = damage[random() % damage.size()];
    directory.write("SHOP/-1.DFD", text);
    // Each round needs a set name of its own, as a damaged picture may still load and a loaded set
    // cannot be loaded again.
    const std::string name = "TRY" + std::to_string(round);
    const std::string stop = play(program, INTERACTIVE, load(name.c_str()) + Script{Esc, Enter});
    EXPECT_THAT(stop, testing::AnyOf("", HasSubstr("5014"))) << text;
  }
  EXPECT_EQ(appearances(), before);
}

}  // namespace
}  // namespace talmerion::flowload
