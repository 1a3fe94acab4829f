/*
 * Types random input into the item editor and checks what is stored. In the first test, outcome
 * predicts each command's effect on a list of links, keysFor and dialogueOf turn the command into
 * keys, and expectStored compares the repository with the prediction. The whole script is built
 * before any of it is played. The second test predicts nothing and presses words at random.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <random>

#include "schema/lds.h"
#include "structedit/structedit_test.h"

namespace talmerion::structedit {
namespace {

using Links = std::vector<EDIXR>;

// What a command should make of an entity's links; nothing when it should be refused. It works on
// positions, and knows most refusals only by their result breaking a rule.
std::optional<Links> outcome(Links links, char letter, int from, int to) {
  const int count = static_cast<int>(links.size());
  // False when either neighbour lies outside the list, so the loops for K and R stop at its ends.
  const auto together = [&](int a, int b) {
    return a >= 0 && b < count && links[a].EDCOMP != NO_GROUP && links[a].EDCOMP == links[b].EDCOMP;
  };
  int highest = 0;
  for (const EDIXR& link : links) highest = std::max(highest, referenceNumber(link.EDREF));
  EDIXR added{.EDREF = referenceOf(highest + 1)};

  if (letter == 'E') links.push_back(added);
  if (letter == 'D') links.erase(links.begin() + from);
  if (letter == 'I') {
    added.EDKEY = links[from].EDKEY;
    // The new link joins a group only where it would split one: before a group's second link, but
    // not before its first.
    if (together(from - 1, from)) added.EDCOMP = links[from].EDCOMP;
    links.insert(links.begin() + from, added);
  }
  // The key takes in the whole group of its last link. With the groups - 1 1 - and from at 1, from
  // moves to 2 and links 0 to 2 become the key.
  if (letter == 'K') {
    while (together(from, from + 1)) ++from;
    for (int i = 0; i < count; ++i) links[i].EDKEY = yesOrNo(i <= from);
  }
  if (letter == 'R') {
    while (together(from - 1, from)) --from;
    for (int i = from; i < count; ++i) links[i].EDKEY = NO;
  }
  if (letter == 'C' || letter == 'U') {
    if (to < from || links[from].EDKEY != links[to].EDKEY) return std::nullopt;
    const std::span range(links.begin() + from, links.begin() + to + 1);
    const std::uint16_t groups = groupsInUse(range);
    if (std::popcount(groups) > 1) return std::nullopt;
    // If the range has a group already, the complement leaves just that one free, so it is chosen
    // again. Otherwise this is the lowest that no link uses.
    const char group = lowestFreeGroup(groups != 0 ? ~groups : groupsInUse(links));
    if (letter == 'C') {
      if (group == NO_GROUP) return std::nullopt;
      // The group moves to the range, so links outside must leave it first: 1 1 - with the range 1
      // to 2 becomes - 1 1.
      for (EDIXR& link : links) link.EDCOMP = link.EDCOMP == group ? NO_GROUP : link.EDCOMP;
    }
    for (EDIXR& link : range) link.EDCOMP = letter == 'C' ? group : NO_GROUP;
  }
  if (firstKeyOrGroupFault(links)) return std::nullopt;
  return links;
}

std::string numberOf(const EDIXR& link) { return std::to_string(referenceNumber(link.EDREF)); }

// Links are typed by number, which need not match their position after an insertion or deletion.
// Only E may come with an empty list.
Script keysFor(const Links& links, char letter, int from, int to) {
  Script keys{std::string{letter}, Enter};
  if (letter != 'E') keys = keys + Script{numberOf(links[from]), Enter};
  if (letter == 'C' || letter == 'U') keys = keys + Script{numberOf(links[to]), Enter};
  return keys;
}

// What is typed once the command has been accepted.
Script dialogueOf(char letter, const std::string& name) {
  if (letter == 'D') return {"Y", Enter};
  if (letter == 'A') return {PgDn, F9, "Y", F9, F9};
  if (letter == 'E' || letter == 'I') return {name, PgDn, F9, F9, F9, F9};
  return {};
}

class RandomTest : public StructEditTest {
 protected:
  void expectStored(const Links& links) const {
    EXPECT_THAT(brokenRules(), IsEmpty());
    Links found;
    // entity returns a temporary. The copy made here lives through the loop, which a reference
    // into the temporary would not.
    for (const Json& item : Json(entity("ORDER")["items"])) {
      const int group = item["group"];
      found.push_back({.EDREF = referenceOf(item["ref"]),
                       .EDKEY = yesOrNo(item["key"]),
                       .EDCOMP = group == 0 ? NO_GROUP : static_cast<char>('0' + group)});
    }
    ASSERT_EQ(describe(found), describe(links));
  }

  static std::string describe(const Links& links) {
    std::string text;
    for (const EDIXR& link : links) text += link.EDREF.str() + link.EDKEY + link.EDCOMP;
    return text;
  }
};

TEST_F(RandomTest, ItemCommandsKeepTheKeyAndTheGroupsSound) {
  constexpr std::string_view COMMANDS = "ACCCDDEIIKRUU";
  std::mt19937 random(6);
  const auto below = [&random](std::size_t limit) { return static_cast<int>(random() % limit); };

  Links links;
  Script script;
  std::map<char, int> done;
  for (int commands = 0; commands < 400; ++commands) {
    const char letter = links.empty() ? 'E' : COMMANDS[below(COMMANDS.size())];
    const int last = std::max(static_cast<int>(links.size()) - 1, 0);
    const int from = below(last + 1);
    // Lies between one before from and four after it, cut to the list, so some ranges run
    // backwards and are refused.
    const int to = std::clamp(from - 1 + below(6), 0, last);
    Script keys = keysFor(links, letter, from, to);
    if (const std::optional<Links> changed = outcome(links, letter, from, to)) {
      keys = keys + dialogueOf(letter, "NAME_" + std::to_string(below(5)));
      links = *changed;
      ++done[letter];
    } else {
      keys = keys + Script{shows("[any key]"), Enter, Esc, F9};
    }
    // Captures a copy of links as they are after this command. The script is played later, when a
    // reference would show every check the final list.
    keys.push_back(check([this, links](const Display&) { expectStored(links); }));
    script = std::move(script) + keys;
  }
  editItems("ORDER", script);
  for (const char letter : COMMANDS) EXPECT_GE(done[letter], 10) << letter;
}

// A user who knows a few words and no rules, and who hangs up wherever the keys run out.
TEST_F(RandomTest, AnyKeysLeaveEveryFunctionRunningAndTheRepositorySound) {
  const Script words{"A", "C",   "D",   "E",   "I",   "K",   "R",   "U",   "Y", "1",      "2", "3",
                     "4", Clear, Clear, "NEW", Enter, Enter, Enter, Enter, Tab, ShiftTab, Up,  Down,
                     Esc, F1,    F2,    F3,    F4,    F7,    F9,    F9,    F9,  PgUp,     PgDn};
  std::mt19937 random(7);
  for (int round = 0; round < 120; ++round) {
    Script script{Clear, "SALES", Enter, Clear, "1", Enter};
    while (script.size() < 200) script.push_back(words[random() % words.size()]);
    // Of the 120 rounds, A and B get 20 each and C gets 80.
    ASSERT_NO_FATAL_FAILURE(withstand(std::string("S: ") + "ABCCCC"[round % 6], script))
        << "round " << round;
  }
  EXPECT_EQ(reimportFault(), "");
}

}  // namespace
}  // namespace talmerion::structedit
