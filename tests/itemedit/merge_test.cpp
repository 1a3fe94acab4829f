/*
 * Merges one name into another in mode C and checks that each use of the first name passes to the
 * second. merge() plays a merge that is accepted, from the two names through the warning to the
 * form that is ready for the next pair. The tests then read the entity, the composites and the
 * items back from the repository. Refusals and the answer "N" are played by scripts of their own
 * and must leave the export as it was.
 */
#include <map>
#include <utility>

#include "itemedit/itemedit_test.h"

namespace talmerion::itemedit {
namespace {

class MergeTest : public ItemEditTest {
 protected:
  // The second field may already offer a name from an earlier run, hence the Clear. The warning
  // must show the name that will disappear, not the one that stays.
  void merge(const std::string& merged, const std::string& kept) {
    edit("C", Script{merged, Enter, Clear, kept, Enter, showsAt(14, 32, merged), "Y", Enter} +
                  startsAfresh(kept) + Script{Esc});
  }

  // Either answer clears the warning and the message row, and the next pass begins.
  static Script startsAfresh(const std::string& kept) {
    // The first field comes back empty over its 30 places, while the second offers the remembered
    // name again.
    return {blankRow(14),          blankRow(21),
            blankRow(MESSAGE_ROW), showsAt(3, 27, std::string(30, ' ')),
            showsAt(5, 27, kept),  shows(Msg::NameFieldKeys)};
  }

  // The items of the one entity, each with its role after a colon.
  std::vector<std::string> entityItems() const {
    std::vector<std::string> texts;
    const Json items = stored()["diagrams"][0]["entities"][0]["items"];
    for (const Json& link : items) {
      texts.push_back(link["name"].get<std::string>() + ":" + link["role"].get<std::string>());
    }
    return texts;
  }

  std::map<std::string, std::vector<std::string>> composites() const {
    std::map<std::string, std::vector<std::string>> parts;
    const Json all = stored()["composites"];
    for (const Json& composite : all) parts[composite["name"]] = composite["parts"];
    return parts;
  }
};

// Both names belong to one item, so CUST_NO just disappears, its use in the entity passes to
// CLIENT, and the description is neither lost nor doubled.
TEST_F(MergeTest, RenamesWithinOneItem) {
  merge("CUST_NO", "CLIENT");
  EXPECT_EQ(entityItems().front(), "CLIENT:");
  EXPECT_EQ(item("CLIENT")["names"], Json({"ACCOUNT", "CLIENT"}));
  EXPECT_EQ(item("CLIENT")["description"], Json({"Issued once."}));
  EXPECT_EQ(remembered("ADINV"), "CLIENT");
}

// CUST_NO leaves ACCOUNT and CLIENT behind, so its item lives on with one name fewer and counts as
// amended too.
TEST_F(MergeTest, StampsBothItemsWhenTheFirstHasOtherNames) {
  merge("CUST_NO", "SPARE");
  EXPECT_EQ(item("CLIENT")["amended"], LATER);
  EXPECT_EQ(item("SPARE")["amended"], LATER);
}

TEST_F(MergeTest, MovesEveryUseAndErasesAnItemWithItsLastName) {
  // ADDRESS already holds STREET, so it ends with one STREET and not two. TOWN was the only name
  // of its item, which goes: nine items become eight.
  merge("TOWN", "STREET");
  EXPECT_THAT(entityItems(),
              ElementsAre("CUST_NO:", "ADDRESS:", "STREET:DELIVERING", "STREET:", "RAW:"));
  EXPECT_THAT(composites()["ADDRESS"], ElementsAre("STREET"));
  EXPECT_THAT(composites()["LABEL"], ElementsAre("ADDRESS", "STREET"));
  EXPECT_THAT(composites()["PLACE"], ElementsAre("STREET"));
  EXPECT_EQ(stored()["items"].size(), 8);
}

TEST_F(MergeTest, ShortensARoleToTheRoomThatTheNameLeaves) {
  std::string name = "TOWN";
  // Name and role share 28 characters: 18 leave room for all 10 of DELIVERING, 20 leave 8 for
  // DELIVERI, and 29 leave none.
  for (const auto& [length, role] : {std::pair{18, "DELIVERING"}, {20, "DELIVERI"}, {29, ""}}) {
    const std::string longer(length, 'T');
    import(R"({"items": [{"names": [")" + longer + R"("]}]})");
    // Each round merges the name of the round before, so the role is carried along from link to
    // link.
    merge(std::exchange(name, longer), longer);
    EXPECT_EQ(entityItems()[2], longer + ":" + role);
  }
}

// ADDRESS is a part of LABEL, so LABEL inside ADDRESS would contain itself. TOWN is therefore
// dropped from both, and only PLACE gets LABEL in its stead.
TEST_F(MergeTest, NoNameBecomesAPartOfItself) {
  // LABEL holds TOWN directly and through ADDRESS. PLACE is no part of LABEL, and so may hold it.
  merge("TOWN", "LABEL");
  EXPECT_THAT(composites()["LABEL"], ElementsAre("ADDRESS"));
  EXPECT_THAT(composites()["ADDRESS"], ElementsAre("STREET"));
  EXPECT_THAT(composites()["PLACE"], ElementsAre("LABEL"));
}

TEST_F(MergeTest, RefusesNamesThatCannotBeMerged) {
  // A relation forbids the merge from either field, but parts count against the first name only:
  // LABEL has parts and may still be kept, as the test above shows. "2" is refused although SPARE
  // has that reference.
  const std::pair<Script, Msg> cases[] = {
      {{Enter}, Msg::FieldMandatory},
      {{"SPARE", F9}, Msg::FieldMandatory},
      {{"2", Enter}, Msg::MergeTakesNamesOnly},
      {{"NOBODY", Down, Tab}, Msg::NoSuchItemName},
      {{"SPARE", Tab, "NOBODY", Up, F9}, Msg::NoSuchItemName},
      {{"RAW", Enter}, Msg::RelationForbidsMerge},
      {{"SPARE", Tab, "OPTIMISED", Enter}, Msg::RelationForbidsMerge},
      {{"ADDRESS", Enter}, Msg::NameHasParts},
      {{"SPARE", Tab, "SPARE", Enter}, Msg::MergeOfSameName},
  };
  const std::string before = exported();
  for (const auto& [steps, error] : cases) {
    edit("C", steps + refused(error) + Script{Esc});
    EXPECT_EQ(exported(), before);
  }
}

// Only the merge says that it is at work.
TEST_F(MergeTest, AnsweringNoChangesNothingAndStartsAfresh) {
  const std::vector<std::string>& messages = watchMessageRow();
  merge("CLIENT", "ACCOUNT");
  const std::string before = exported();
  // The list fills in SPARE and moves on to the second field, where Clear removes the offered
  // ACCOUNT and F9 is refused until TOWN is typed. After "N" the form offers ACCOUNT again, not
  // TOWN, so a declined merge is not remembered. The one "Working" message comes from the merge
  // before.
  edit("C", Script{F2, "SP", Enter, Clear, F9, Enter, "TOWN", F9, showsAt(14, 32, "SPARE"), "N",
                   Enter, hides("SPARE")} +
                startsAfresh("ACCOUNT") + Script{Esc});
  EXPECT_EQ(exported(), before);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Working, please wait..."), 1);
}

}  // namespace
}  // namespace talmerion::itemedit
