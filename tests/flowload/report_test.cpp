/*
 * Loads faulty pictures and compares the report with the text expected, down to its blanks and
 * page breaks. The first tests draw many faults at once and expect the entries in the order in
 * which pictures, objects and flows are gone through. The later ones turn to the report itself: on
 * the screen when there is no printer, over several pages, and after a write that failed. The
 * pictures are rejected, so the scripts end back on the command form.
 */
#include "flowload/flowload_test.h"

namespace talmerion::flowload {
namespace {

using ReportTest = FlowLoadTest;

TEST_F(ReportTest, ListsWhatIsWrongWithinAPicture) {
  // The top picture expands process 0, where 1.2 is one level too deep; it is reported for both
  // objects that bear it. Entries come object by object, then flow by flow, and at the end for
  // objects without a flow, here Loose alone, which is object 2.
  draw("SHOP", Drawing()
                   .process("1.2", "Deep")
                   .process("", "Loose")
                   .process("1.2", "")
                   .store("X1", "1st")
                   .store("D1", "Orders")
                   .store("D1", "Bills")
                   .external("_Bank")
                   .box()
                   .flow(1, 3, "2nd")
                   .flow(4, 5, "Copy")
                   .flow(6, 7, "Copy")
                   .flow(8, 1, "In"));
  run(INTERACTIVE, load() + rejected());
  // The literal closes right after "reference " because that line of the report ends in a blank,
  // which is easily lost at the end of a source line.
  EXPECT_EQ(printout(),
            R"(--------------------------------------------------------------------------------
Error report for DFD Load/Reload function           Date  07/05/1990    Page   1
DFD diagram set SHOP
--------------------------------------------------------------------------------


ERROR on dfd expansion of 0
    Invalid process reference number for this diagram : 1.2

ERROR on dfd expansion of 0
    Missing name or reference number on LOOSE

ERROR on dfd expansion of 0
    Missing name or reference number on 1.2

ERROR on dfd expansion of 0
    Invalid process reference number for this diagram : 1.2

ERROR on dfd expansion of 0
    Duplicate process reference number : 1.2

ERROR on dfd expansion of 0
    Invalid data store reference number : X1

ERROR on dfd expansion of 0
    Invalid data store name : 1ST
    Data store ref   X1

ERROR on dfd expansion of 0
    Inconsistent data store name and reference )"
            R"(
    Name   BILLS   ref   D1
    Previous name ORDERS ref D1

ERROR on dfd expansion of 0
    Invalid external source name : _BANK

ERROR on dfd expansion of 0
    Invalid data flow name : 2ND

ERROR on dfd expansion of 0
    Data flow joins two data stores : COPY
    Flow between 1ST  and  ORDERS

ERROR on dfd expansion of 0
    Duplicate data flow name : COPY
    Previously used on 0

ERROR on dfd expansion of 0
    Data flow starts or ends at expansion box : IN

ERROR on dfd expansion of 0
    No data flows to or from object : LOOSE

)"
            "\f");
  EXPECT_THAT(sets(), IsEmpty());
}

TEST_F(ReportTest, ListsWhereAnExpansionContradictsThePicturesBefore) {
  draw("SHOP", topPicture()
                   .process("2", "Buy")
                   .process("3", "Pay")
                   .flow(3, 4, "Demand")
                   .flow(5, 1, "Refund"));
  // On the top picture process 2 was Buy, Orders was D1, and Filed ran from 1 to D1. Process 1
  // would be part of its own expansion. Aside runs from 2 to 1, so neither end lies within process
  // 1.
  draw("-1", Drawing()
                 .process("2", "Purchase")
                 .process("1.1", "File")
                 .store("D2", "Orders")
                 .process("1", "Sell")
                 .flow(3, 2, "Filed")
                 .flow(1, 4, "Aside"));
  // Tell is no error, since its target 2.1 lies within the process that this picture expands.
  draw("-2", Drawing()
                 .process("3", "Payment")
                 .process("0", "All")
                 .process("2.1", "Ask")
                 .flow(2, 3, "Up")
                 .flow(1, 3, "Tell"));
  run(INTERACTIVE, load() + rejected());
  EXPECT_EQ(entries(), R"(ERROR on dfd expansion of 1
    Inconsistent process name : PURCHASE
    Process ref 2
    Last used as BUY  on DFD process  0

ERROR on dfd expansion of 1
    Inconsistent data store name and reference )"
                       R"(
    Name   ORDERS   ref   D2
    Previous name ORDERS ref D1

ERROR on dfd expansion of 1
    Cyclic DFD, invalid process for this diagram : 1

ERROR on dfd expansion of 1
    Inconsistent usage of data flow : FILED
    Flow between D2  and  1.1
    Last used between 1  and  D1
    On DFD process 0

ERROR on dfd expansion of 1
    Incorrect process at start or end of flow : ASIDE
    Flow between 2  and  1

ERROR on dfd expansion of 2
    Inconsistent process name : PAYMENT
    Process ref 3
    Last used as PAY  on DFD process  0

ERROR on dfd expansion of 2
    Invalid process reference number : 0

)");
  EXPECT_THAT(sets(), IsEmpty());
  // Errors on the expansions keep the top picture out as well: not even its external is stored.
  EXPECT_THAT(stored("EXNAME", "SOURCES"), IsEmpty());
}

TEST_F(ReportTest, NamesTheFileAndLineOfDamage) {
  // Processes 1, 2 and 3 each have a flow, so the top picture adds no entry of its own to the
  // damage in its three expansions.
  draw("SHOP", topPicture().process("2", "Buy").process("3", "Pay").flow(4, 5, "Bill"));
  directory.write("SHOP/-1.DFD", "I 1,,,,,,,<PROCESS>\r\n");
  // The store reference has 20 characters where 19 fit. The 80 letters come to 82 with their
  // brackets, which count towards the 80 of a field.
  directory.write("SHOP/-2.DFD",
                  "I 1,,,,,,,<DATA STORE>\nI one,,,,,,,<PROCESS>\n/\n"
                  "N ,,,1,,,<D1234567890123456789>,F\nN ,,,1,,,<" +
                      std::string(80, 'x') + ">,G\n/\n*\n");
  // Writing a file below it makes -3.DFD a directory, which cannot be read as a picture.
  directory.write("SHOP/-3.DFD/INSIDE", "");
  run(INTERACTIVE, load() + rejected());
  EXPECT_EQ(entries(), R"(ERROR on dfd expansion of 1
    Picture ends early, without the line : /
    In file SHOP\-1.DFD, line 1

ERROR on dfd expansion of 2
    Id is not a number from -32767 to 32767 : one
    In file SHOP\-2.DFD, line 2

ERROR on dfd expansion of 2
    Value is too long : D1234567890123456789
    In file SHOP\-2.DFD, line 4; the most characters that fit are 19

ERROR on dfd expansion of 2
    Field is too long : <xxxxxxxxxxxxxxxxxxxxxxx...
    In file SHOP\-2.DFD, line 5; the most characters that fit are 80

ERROR on dfd expansion of 3
    Picture cannot be read : DOS error 5
    In file SHOP\-3.DFD

)");
}

TEST_F(ReportTest, HasTheScreenToItselfWithoutAPrinter) {
  settings.printerOn = false;
  // None of the externals has a flow, so each gives an entry. Esc at the printer question sends
  // the report to the screen, which waits for Enter after C while a line below the entries already
  // names picture 1; the entry for D follows on the next screen.
  draw("SHOP", topPicture().external("A").external("B").external("C"));
  draw("-1", Drawing().external("D"));
  run(INTERACTIVE, load() +
                       Script{shows("Please check the printer"), Esc, shows("object : C"),
                              showsAt(22, 0, "Loading 1 ..."), Enter, shows("object : D"),
                              hides("Working"), Enter} +
                       rejected());
}

TEST_F(ReportTest, HeadsEveryPageAndStartsAfreshForEachCommand) {
  Drawing picture;
  // Twenty processes without a flow give more entries than one page holds. The page breaks between
  // two entries, after that of 17.
  for (int i = 1; i <= 20; ++i) picture.process(std::to_string(i), "Idle");
  draw("SHOP", picture.external("A").external("B").flow(21, 22, "").flow(21, 22, "FLOW_1"));
  run(INTERACTIVE, load() + load() + rejected());
  ASSERT_EQ(printouts().size(), 2U);
  // The second load prints the same as the first, so no page number, name or entry has been
  // carried over.
  EXPECT_EQ(printouts().front(), printout());
  EXPECT_THAT(printout(), HasSubstr("object : 17\n\n\f-----"));
  EXPECT_THAT(printout(), HasSubstr("Page   2\nDFD diagram set SHOP\n"));
}

// The report's last characters are written when it ends, and when that fails the printer is not
// ready as at any other write: once it is, the whole report is there.
TEST_F(ReportTest, AFailedLastWriteAsksAboutThePrinter) {
  for (const int loose : {3, 100}) {
    SCOPED_TRACE(loose);
    Drawing picture = topPicture();
    for (int i = 1; i <= loose; ++i) picture.external("Idle" + std::to_string(i));
    draw("SHOP", picture);
    run(INTERACTIVE, load() + rejected());
    const std::string report = printout();
    // One character short of the whole report. The printer is mended while its question is shown,
    // and Enter goes on from there, with nothing left out or printed twice.
    files.leaveRoomFor(report.size() - 1);
    run(INTERACTIVE,
        load() +
            Script{shows("Please check the printer"), check([&](auto&) { files.mend(); }), Enter} +
            rejected());
    EXPECT_EQ(printout(), report);
  }
}

}  // namespace
}  // namespace talmerion::flowload
