/*
 * Adds and deletes the names of one item in mode B, where an action, A or D, is followed by the
 * name it applies to. The first form picks the item by name or reference, and the second keeps its
 * list of names in view. Scripts therefore usually end with two Escs, one for each form.
 */
#include "itemedit/itemedit_test.h"

namespace talmerion::itemedit {
namespace {

using NamesTest = ItemEditTest;

TEST_F(NamesTest, AddsAndDeletesNamesWithTheListInView) {
  const Script open{Clear, "1", Enter, showsAt(3, 38, "    1"), shows("ACCOUNT")};
  const Script add{"a", Enter, "buyer no", Enter, showsAt(14, 25, "BUYER_NO")};
  // The list closes up after a deletion: BUYER_NO moves from row 14 to row 13, where CLIENT was.
  const Script remove{"d", Enter, "CLIENT", F9, showsAt(13, 25, "BUYER_NO"), hides("CLIENT")};
  edit("B", Script{"NOBODY", Enter} + refused(Msg::NoSuchDataItem) + open + add + remove +
                Script{Esc, showsAt(4, 37, "BUYER_NO"), Esc});
  EXPECT_EQ(item("CUST_NO")["names"], Json({"CUST_NO", "ACCOUNT", "BUYER_NO"}));
  EXPECT_EQ(item("CUST_NO")["amended"], LATER);

  // The first Esc only closes the list of names. End then picks the last one, BUYER_NO, and since
  // that was the remembered name, its deletion leaves none remembered.
  edit("B", {Enter, "D", Tab, F2, shows("or type"), Esc, hides("or type"), shows("ACCOUNT"), F2,
             End, Enter, showsAt(13, 25, "  "), hides("BUYER_NO"), blankRow(21), Esc, Esc});
  EXPECT_EQ(item("CUST_NO")["names"], Json({"CUST_NO", "ACCOUNT"}));
  EXPECT_EQ(remembered("ADINV"), "");
}

// An empty name gets a different message from each key: Enter finds the field missing, F9 a name
// without a letter. A name already typed is judged by the action in force at the end, so NOBODY,
// typed under A, is refused as soon as the action is D.
TEST_F(NamesTest, RefusesWhatWouldHarmTheInventory) {
  const struct {
    const char* item;
    Script steps;
    Msg error;
  } cases[] = {
      {"CUST_NO", {Enter}, Msg::FieldMandatory},
      {"CUST_NO", {F9}, Msg::FieldMandatory},
      {"CUST_NO", {"A", F9}, Msg::FieldMandatory},
      {"CUST_NO", {"A", Tab, Enter}, Msg::FieldMandatory},
      {"CUST_NO", {"A", Tab, F9}, Msg::NameWithoutLetter},
      {"CUST_NO", {"A", Tab, "42", Enter}, Msg::NameWithoutLetter},
      {"CUST_NO", {"A", Tab, "42", Up, F9}, Msg::NameWithoutLetter},
      {"CUST_NO", {"A", Tab, "4_2", Up, F9}, Msg::NameWithoutLetter},
      {"CUST_NO", {"D", Tab, "42", Up, F9}, Msg::NotANameOfThisItem},
      {"CUST_NO", {"A", Tab, "TOWN", Enter}, Msg::ItemNameTaken},
      {"CUST_NO", {"D", Tab, "NOBODY", Enter}, Msg::NotANameOfThisItem},
      {"CUST_NO", {"A", Tab, "NOBODY", ShiftTab, "D", F9}, Msg::NotANameOfThisItem},
      {"CUST_NO", {"D", Tab, "CUST_NO", Up, F9}, Msg::NameUsedByEntity},
      {"SPARE", {"D", Tab, "CLIENT", Enter}, Msg::NotANameOfThisItem},
      {"SPARE", {"D", Tab, "SPARE", Enter}, Msg::OnlyNameOfItem},
  };
  const std::string before = exported();
  for (const auto& [name, steps, error] : cases) {
    edit("B", Script{name, Enter} + steps + refused(error) + Script{Esc, Esc});
    EXPECT_EQ(exported(), before);
  }
}

// The refused SPARE must not change which item is open: the list then still offers CLIENT, and the
// deletion strikes CUST_NO's item while SPARE keeps its date.
TEST_F(NamesTest, StaysWithItsItemAfterANameOfAnother) {
  edit("B", {"CUST_NO", Enter, "D", Tab, "SPARE", Enter, Enter, F2, "CL", Enter, Esc, Esc});
  EXPECT_EQ(item("CUST_NO")["names"], Json({"CUST_NO", "ACCOUNT"}));
  EXPECT_EQ(item("SPARE")["amended"], TODAY);
}

TEST_F(NamesTest, PagesALongList) {
  import(R"({"items": [{"names": ["N01", "N02", "N03", "N04", "N05", "N06", "N07", "N08", "N09",
                                  "N10", "N11"]}]})");
  // The list opens at its first page although the item was found by N05, and F3 pages back even
  // from the name field.
  edit("B", {"N05", Enter, shows("N01"), hides("N11"), F4, shows("N11"), hides("N01"), "A", Tab, F3,
             shows("N01"), Esc, Esc});
}

}  // namespace
}  // namespace talmerion::itemedit
