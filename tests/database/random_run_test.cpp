// Gives the database and a plain model of its rules the same random commands.

#include <random>

#include "database/model.h"

namespace talmerion {
namespace {

// Each command goes to db and to the model in turn; agree() compares the statuses, and
// compareCurrency() what each then holds as current. The seed is the test's parameter, so a
// failing run can be repeated.
class RandomRunTest : public WarehouseTest, public testing::WithParamInterface<int> {
 protected:
  // The limit must be above 0. The result runs from 0 to limit - 1.
  int below(std::size_t limit) { return static_cast<int>(random() % limit); }

  // Few and short, so that they collide and are prefixes of each other; one byte is above 127.
  std::string anyName() {
    std::string name;
    // The length is 0 to 3, so the empty name occurs as well.
    for (int length = below(4); length > 0; --length) name += "AB \xE9"[below(4)];
    return name;
  }

  // One time in three, the favourite.
  Model::Set& anySet(const char* favourite) {
    if (below(3) == 0) return model.sets[favourite];
    // Draws from all sets, $SYSSET and the favourite included.
    return std::next(model.sets.begin(), below(model.sets.size()))->second;
  }

  // Compares the status of a command with that of the model's rule.
  void agree(const char* command, DbStatus status, const std::function<DbStatus()>& rule) {
    DbStatus expected = DB_STATUS_OK;
    try {
      // The database has already run the command when this is called, since its status is an
      // argument. The rule runs here so that a status it throws can be caught.
      expected = rule();
    } catch (DbStatus error) {
      expected = error;
    }
    EXPECT_EQ(status, expected) << command;
    // Adds 0 on a failure, which still makes an entry, so a command that was tried but never
    // succeeded is found at the end of the run.
    successes[command] += status == DB_STATUS_OK;
  }

  void expectRecord(const DbResult<Thing>& read, int record, const std::string& what) {
    // Covers both 0 for none and SYSTEM, which is negative: neither can be read as a record.
    ASSERT_EQ(read.status == DB_STATUS_OK, record > 0) << what;
    if (record <= 0) return;
    EXPECT_EQ(read.value.tag, record) << what;
    EXPECT_TRUE(read.value == model.at(record).thing) << what;
  }

  void compareCurrency(Model::Set& set) {
    expectRecord(db.DML_GET_RUN_UNIT<Thing>(), model.runUnit, "run unit");
    expectRecord(db.DML_GET_MEMBER<Thing>(set.name), set.current, "member of " + set.name);
    expectRecord(db.DML_GET_OWNER<Thing>(set.name), set.owner, "owner of " + set.name);
    // Without an owner the model looks up 0, whose list is empty, so the count must be 0.
    EXPECT_EQ(db.DML_COUNT_MEMBERS(set.name).value, std::ssize(set.membersOf[set.owner]));
  }

  void giveCommand(Model::Set& set);

  std::mt19937 random{static_cast<unsigned>(GetParam())};
  Model model{schema};
  // Counts up even when a creation is refused or given up, so no tag is used twice in a run.
  std::uint16_t lastTag = 0;
  std::map<std::string, int> successes;
};

// The text of the command, with its arguments as written, is also the key in successes, so
// FIND_NEXT(a) and FIND_NEXT(other.name) are counted apart. The variable arguments let a rule
// contain commas.
#define AGREE(command, ...) agree(#command, db.DML_##command, [&] { return __VA_ARGS__; })

void RandomRunTest::giveCommand(Model::Set& set) {
  Model& m = model;
  Model::Set& other = anySet("PARTS");
  const std::string a = set.name;
  const std::string ab = a + ", " + other.name;
  const std::string name = anyName();
  const char group = "ab"[below(2)];
  // Built by the model's own rule, so that it has the form of the set's keys and can hit one.
  const std::string key = Model::keyOf(set, {name, group});
  // Only slots 1 to 3 are used, so that saved records are often met again.
  const int slot = 1 + below(3);
  const std::string type = std::array{"BOX", "BAG", "PART", "PART", "PART"}[below(5)];

  const auto yes = [](bool answer) { return answer ? DB_STATUS_OK : DB_STATUS_NOT_FOUND; };
  // The record is worked out before the call, so if need() throws, the target keeps its value.
  const auto assign = [](int& target, int record) { return target = record, DB_STATUS_OK; };
  const auto inGroup = [&](const Thing& thing) { return thing.group == group; };
  const auto named = [&](const Thing& thing) { return thing.name == std::string_view(name); };
  const auto rename = [&](Thing& thing) { thing.name = name; };
  const auto regroup = [&](Thing& thing) { thing.group = group; };
  const auto connect = [&](int owner, int member, bool suits) {
    Model::check(suits, DB_STATUS_WRONG_TYPE);
    return m.connect(set, owner, member);
  };
  const auto connectRunUnit = [&] {
    // Asked for first, so that a missing owner is reported before a missing run unit.
    const int owner = m.ownerOf(set);
    return connect(owner, m.runUnit, m.at(m.need(m.runUnit)).type == set.member);
  };
  const auto connectToRunUnit = [&] {
    // The set's current member is looked for before the run unit, and its absence ends the
    // command.
    const int member = m.need(set.current);
    return connect(m.runUnit, member, m.has(set.owners, m.at(m.need(m.runUnit)).type));
  };

  // clang-format off
  switch (const int choice = below(99); choice) {
    case 0: return AGREE(FIND_FIRST(a), m.find(set, 0, true));
    case 1: return AGREE(FIND_LAST(a), m.find(set, 0, false));
    case 2: return AGREE(FIND_PRIOR(a), m.find(set, set.current, false));
    case 3: return AGREE(FIND_BY_KEY(a, key), m.findKey(set, key, std::equal_to()));
    case 4: return AGREE(FIND_NEXT_AFTER_KEY(a, key), m.findKey(set, key, std::greater()));
    case 5: return AGREE(FIND_FIRST_EQUAL("name," + a, name), m.find(set, 0, true, named));
    case 6: return AGREE(FIND_LAST_EQUAL("group," + a, group), m.find(set, 0, false, inGroup));
    case 7: return AGREE(FIND_NEXT_EQUAL("group," + a, group), m.find(set, set.current, true, inGroup));
    case 8: return AGREE(FIND_CURRENT(a), m.reachMember(set, set.current));
    case 9: return AGREE(CLEAR_MEMBER(a), assign(set.current, 0));
    case 10: return AGREE(FIND_FIRST_OF_MEMBER(ab), m.chooseOwner(set, m.need(other.current)));
    case 11: return AGREE(FIND_FIRST_OF_OWNER(ab), m.chooseOwner(set, m.ownerOf(other)));
    case 12: return AGREE(FIND_FIRST_OF_SLOT(a, slot), m.chooseOwner(set, m.need(m.slots[slot])));
    case 13: return AGREE(FIND_OWNER(a), m.chooseMember(set, m.need(m.runUnit)));
    case 14: return AGREE(MEMBER_FROM_MEMBER(ab), m.chooseMember(set, m.need(other.current)));
    case 15: return AGREE(MEMBER_FROM_OWNER(ab), m.chooseMember(set, m.ownerOf(other)));
    case 16: return AGREE(MEMBER_FROM_SLOT(a, slot), m.chooseMember(set, m.need(m.slots[slot])));
    case 17: return AGREE(FIND_FIRST_OWNER(a), m.reachOwner(set, m.after(set.ownersOf[m.need(set.current)], 0)));
    case 18: return AGREE(FIND_NEXT_OWNER(a), m.nextOwner(set));
    case 19: return AGREE(SAVE_RUN_UNIT(slot), assign(m.slots[slot], m.need(m.runUnit)));
    case 20: return AGREE(SAVE_MEMBER(a, slot), assign(m.slots[slot], m.need(set.current)));
    // A set owned by SYSTEM has no owner record to save, which real() reports as a wrong type.
    case 21: return AGREE(SAVE_OWNER(a, slot), assign(m.slots[slot], m.real(m.ownerOf(set))));
    case 22: return AGREE(CLEAR_SLOT(slot), assign(m.slots[slot], 0));
    case 23: return AGREE(RUN_UNIT_FROM_SLOT(slot), assign(m.runUnit, m.need(m.slots[slot])));
    case 24: return AGREE(TEST_SLOT(slot), yes(m.slots[slot] != 0));
    case 25: return AGREE(TEST_OWNER(a), yes(set.owner != 0));
    // Two empty places do not count as equal: there must be a run unit.
    case 26: return AGREE(TEST_SLOT_OWNER(slot), yes(m.runUnit != 0 && m.slots[slot] == m.runUnit));
    case 27: return AGREE(PUT_ITEM("NAME", name), m.put(m.need(m.runUnit), rename));
    case 28: return AGREE(PUT_MEMBER_ITEM("GROUP," + a, group), m.put(m.need(set.current), regroup));
    case 29: return AGREE(PUT_OWNER_ITEM("NAME," + a, name), m.put(m.ownerOf(set), rename));
    case 30: return AGREE(PUT_MEMBER(a, Thing(name, group, set.current)),
                          m.put(m.need(set.current), [&](Thing& thing) { rename(thing), regroup(thing); }));
    case 31: return AGREE(DISCONNECT(a), m.disconnect(set, false));
    case 32: return AGREE(DISCONNECT_MEMBER(a), m.disconnect(set, true));
    case 33: return AGREE(DELETE_MEMBER(a), m.eraseMember(set));
    case 34: return AGREE(DELETE_RUN_UNIT(), m.erase(m.need(m.runUnit)));
    case 35: return AGREE(INTERSECT_SETS(ab + ",$SYSSET"), m.intersect(set, other));
    // The commands that build up are given more often, so that the sets fill.
    default: switch (choice % 9) {
      // The tag is raised while the database's command is built, before the rule runs, so both
      // sides use the same one.
      case 0: return AGREE(CREATE_RECORD(type, Thing(name, group, ++lastTag)), m.create(type, {name, group, lastTag}));
      case 1: return AGREE(FIND_NEXT(a), m.find(set, set.current, true));
      case 2: return AGREE(FIND_NEXT(other.name), m.find(other, other.current, true));
      case 3: return AGREE(RUN_UNIT_FROM_MEMBER(other.name), assign(m.runUnit, m.need(other.current)));
      case 4: return AGREE(FIND_FIRST_OF_RUN_UNIT(a), m.chooseOwner(set, m.need(m.runUnit)));
      case 5: return AGREE(CONNECT_TO_RUN_UNIT(a), connectToRunUnit());
      // Choices 36 to 98 arrive here, seven for each remainder. This branch takes the remainders
      // 6, 7 and 8, so 21 choices in 99 connect, against one for each case above.
      default: return AGREE(CONNECT(a), connectRunUnit());
    }
  }
  // clang-format on
}

TEST_P(RandomRunTest, AgreesWithTheModel) {
  ASSERT_EQ(db.DML_INIT(0), DB_STATUS_OK);
  // Stops at the first disagreement, since every later comparison would suffer from it.
  for (int round = 0; round < 3000 && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // True in rounds 499, 999 and so on to 2999: six times the database is closed and opened, and
    // must keep its records but not its currency.
    if (round % 500 == 499) {
      ASSERT_EQ(db.DML_TERMINATE(), DB_STATUS_OK);
      ASSERT_EQ(db.DML_INIT(0), DB_STATUS_OK);
      model.reopen();
    }
    // Now and then a round is done in a unit of work that is then given up.
    std::optional<UnitOfWork> unit;
    std::optional<Model> before;
    if (below(50) == 0) {
      unit.emplace(db);
      // The whole model is copied, as giving up the unit must bring back the currency as well as
      // the records.
      before = model;
    }
    // Refers into the model, so it is chosen afresh each round, after the last one may have put an
    // earlier model back.
    Model::Set& set = anySet("USES");
    for (int command = 0; command < 20 && !HasFailure(); ++command) {
      giveCommand(set);
      // Comparing only half the time also lets commands follow each other with no reads between
      // them.
      if (below(2) == 0) compareCurrency(set);
    }
    if (unit) {
      // Destroys the unit without completing it, which undoes the round in the database.
      unit.reset();
      model = *before;
    }
    // Looks at every set, since a command may also have changed one that it did not name.
    for (auto& [name, each] : model.sets) compareCurrency(each);
  }
  if (HasFailure()) return;
  for (const auto& [command, count] : successes) {
    // Agreement on errors alone would prove little, so each command tried must have succeeded at
    // least five times.
    EXPECT_GE(count, 5) << "the run is too poor to show that " << command << " works";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRunTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace talmerion
