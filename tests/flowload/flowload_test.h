#pragma once

#include "companions/exchange/navigator.h"
#include "fixture/program_test.h"
#include "flowload/drawing.h"
#include "flowload/flowload.h"
#include "messages/msg.h"
#include "services/parameter_block.h"

namespace talmerion::flowload {

using namespace Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

inline constexpr std::string_view INTERACTIVE = "S: TX - 1 [0000:0500]";
inline constexpr std::string_view CONTINUATION = "S: TX X 3 [0000:0500]";

// The pictures are in the directory SHOP, and the set is SALES unless another is named.
class FlowLoadTest : public ProgramTest {
 protected:
  FlowLoadTest() : ProgramTest(TRANSACTION) {
    settings.sharedMemory = std::make_shared<SharedMemory>();
  }
  ~FlowLoadTest() override { EXPECT_THAT(brokenRules(), IsEmpty()); }

  void draw(const std::string& name, const Drawing& drawing) {
    directory.write("SHOP/" + name + ".DFD", drawing.text());
  }

  // A customer (1) orders from process 1 (2), which files the order in D1 (3).
  static Drawing topPicture(std::string_view processName = "Sell") {
    return Drawing()
        .external("Customer")
        .process("1", processName)
        .store("D1", "Orders")
        .flow(1, 2, "Order")
        .flow(2, 3, "Filed");
  }

  static Script command(const char* letter, const char* set) {
    return {letter, Enter, Clear, set, Enter};
  }
  static Script load(const char* set = "SALES") {
    return command("L", set) + Script{"shop", Enter, "C", Enter, "P", Enter};
  }
  static Script reload() { return command("R", "SALES") + Script{"SHOP", Enter, F9}; }
  // Back on the command form, which says nothing more: the report tells why.
  static Script rejected() {
    return {shows(Msg::DfdCommandForm), showsAt(MESSAGE_ROW, 0, std::string(SCREEN_COLUMNS, ' ')),
            Esc};
  }
  static Script deletion(const char* set = "SALES") { return command("D", set) + Script{Enter}; }

  // The last report without its page heading and its final form feed.
  std::string entries() const {
    const std::string report = printout();
    const std::size_t start = report.find("-\n\n\n") + 4;
    return report.substr(start, report.rfind('\f') - start);
  }

  std::string slot() const {
    FarMemory memory(settings.sharedMemory);
    CALLER_PARAMETER_BLOCK block(memory);
    EXPECT_TRUE(block.MNU_SET_BLOCK_ADDRESS("[0000:0500]"));
    return block.MNU_GET_SLOT(FOLLOW_UP_SLOT);
  }

  // The process list, a bar, and the flag file.
  std::string followUp() const {
    return directory.read("PROCDLET.XMT") + "|" + directory.read("DFDLOAD.FLG");
  }

  // One item of each member of a system set, or with "A,DFDSETS" of a set that SALES owns.
  Texts stored(std::string_view item, std::string_view sets) const {
    const auto db = openSales();
    return exchange::Navigator(*db).items(item, sets);
  }
  Texts sets() const { return stored("DFDNAME", "DFDSETS"); }
  Texts processNames() const { return stored("DFDPNAME", "DDPNAMES,DFDSETS"); }

  std::unique_ptr<Database> openSales() const {
    auto db = openRepository();
    exchange::found(db->DML_FIND_BY_KEY("DFDSETS", "SALES"));
    return db;
  }
};

}  // namespace talmerion::flowload
