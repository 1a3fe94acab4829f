/*
 * Walks every object of an open repository and collects a line for each broken rule. Inspection
 * moves through the sets with a Navigator, and each check works on the record that the walk has
 * just made current, reading its owners and members from there. A check first names its object
 * with lookAt, and expect then puts that name before each fault. Faults are gathered, not thrown,
 * so one run can report many. The database's currency is what the checks share, and the function
 * at the end keeps a snapshot of it around the run.
 */
#include "repository_checks/repository_checks.h"

#include <set>

#include "companions/exchange/model_reader.h"
#include "companions/exchange/model_rules.h"
#include "companions/exchange/navigator.h"
#include "schema/names.h"

namespace talmerion {
namespace {

using exchange::found;
using exchange::valueOf;

class Inspection {
 public:
  explicit Inspection(Database& database) : db_(database), walk_(database) {}

  // Faults pile up in faults_, so an Inspection serves for one run. The search for a circle among
  // composites looks at all of them together and adds at most one line, which names the first
  // composite of the circle.
  std::vector<std::string> run() {
    walk_.forEach("DIREFS", [&] { checkItem(); });
    walk_.forEach("DSNAMES", [&] { checkName(); });
    if (const auto circle = exchange::circleOfComposites(exchange::readComposites(db_));
        !circle.empty())
      faults_.push_back("composite " + circle.front().str() + ": is a part of itself");
    walk_.forEach("ENTREFS", [&] { checkEntity(); });
    walk_.forEach("RELREFS", [&] { checkRelationship(); });
    walk_.forEach("DFDSETS", [&] { checkDfdSet(); });
    walk_.forEach("FLOWREFS", [&] { checkFlow(); });
    walk_.forEach("SOURCES", [&] { checkExternal(); });
    walk_.forEach("RLNREFS", [&] { checkRelation(); });
    return faults_;
  }

 private:
  // Names the object that the following faults are about.
  void lookAt(const std::string& noun, std::string_view itemOfSet) {
    // Has to come before the first expect of a check, or its faults would carry the name of the
    // object looked at before.
    subject_ = noun + " " + valueOf(db_.DML_GET_MEMBER_ITEM(itemOfSet));
  }

  // Hands the condition back, so that a caller can skip what makes sense only when it holds.
  bool expect(bool holds, const std::string& fault) {
    if (!holds) faults_.push_back(subject_ + ": " + fault);
    return holds;
  }

  // In "RELNAMES,RELREFS" the first set is the one whose owner is wanted, the second the one whose
  // current member is asked about. On success the owner becomes the current record, and checkLink
  // and checkRelationship read its items directly afterwards.
  bool hasOwner(std::string_view sets) { return found(db_.DML_MEMBER_FROM_MEMBER(sets)); }

  void checkItem() {
    lookAt("data item", "DIREF,DIREFS");
    expect(walk_.findFirst("DSLINKS,DIREFS"), "has no name");
  }

  void checkName() {
    lookAt("name", "DSNAME,DSNAMES");
    expect(isName(walk_.member<DSYNONYM>("DSNAMES").DSNAME), "is not a valid name");
    expect(hasOwner("DSLINKS,DSNAMES"), "belongs to no data item");
    // Covers links that still have a name but no entity. The walk from the entities in checkEntity
    // cannot come across these.
    walk_.forEach("EDISYN,DSNAMES",
                  [&] { expect(hasOwner("EDIORDER,EDISYN"), "has a link without an entity"); });
  }

  void checkEntity() {
    lookAt("entity", "ENNAME,ENTREFS");
    expect(hasOwner("ENTITIES,ENTREFS"), "is on no diagram");
    // Checks each link and gathers all of them in the entity's order, since the rules on keys and
    // groups concern the links as a whole.
    const std::vector<EDIXR> links = walk_.collect("EDIORDER,ENTREFS", [&] { return checkLink(); });
    if (const auto fault = firstKeyOrGroupFault(links)) expect(false, fault->rule);
    expect(walk_.member<ENTITY>("ENTREFS").ENEDCOMP == groupsInUse(links),
           "ENEDCOMP differs from the groups in use");
    // Two sets hold the links of an entity; they are compared by their number of members.
    expect(walk_.items("EDREF", "EDINUM,ENTREFS").size() == links.size(),
           "EDINUM and EDIORDER differ");
  }

  EDIXR checkLink() {
    const auto link = walk_.member<EDIXR>("EDIORDER");
    if (expect(hasOwner("EDISYN,EDIORDER"), "has a link without a name")) {
      const std::string name = valueOf(db_.DML_GET_ITEM("DSNAME"));
      expect(roleFits(name, link.EDROLE), "the role of " + name + " is too long");
    }
    // A faulty link is returned as well, so that the count and the groups in use still cover every
    // link.
    return link;
  }

  void checkRelationship() {
    lookAt("relationship", "RENAME,RELREFS");
    // Without a diagram there is nothing to compare the two ends with, so the check stops here.
    if (!expect(hasOwner("RELNAMES,RELREFS"), "is on no diagram")) return;
    const std::string diagram = valueOf(db_.DML_GET_ITEM("LDNAME"));
    // One fault stands for three cases: no entity at that end, an entity on no diagram, or one on
    // a different diagram. Each step moves the current record on, from relationship to entity to
    // diagram, so the order matters.
    for (const std::string set : {"RELFROM", "RELTO"})
      expect(hasOwner(set + ",RELREFS") && found(db_.DML_FIND_OWNER("ENTITIES")) &&
                 valueOf(db_.DML_GET_ITEM("LDNAME")) == diagram,
             "has no " + set + " entity on its diagram");
  }

  void checkDfdSet() {
    walk_.forEach("DDPNAMES,DFDSETS", [&] {
      lookAt("process name", "DFDPNAME,DDPNAMES");
      expect(walk_.findFirst("DFDNPR,DDPNAMES"), "names no process");
    });
    walk_.forEach("DFDPROCS,DFDSETS", [&] {
      lookAt("process", "DDPREF,DFDPROCS");
      expect(hasOwner("DFDNPR,DFDPROCS"), "has no name");
    });
  }

  void checkFlow() {
    lookAt("flow", "NAME,FLOWREFS");
    expect(hasOwner("FLOWS,FLOWREFS"), "is in no DFD set");
    expect(walk_.findFirst("DFINSTS,FLOWREFS"), "is on no picture");
    walk_.forEach("DFINSTS,FLOWREFS", [&] {
      // A use needs all three owners: FLOWON, FLOWFROM and FLOWTO.
      for (const std::string set : {"FLOWON", "FLOWFROM", "FLOWTO"})
        expect(hasOwner(set + ",DFINSTS"), "has a use without an owner in " + set);
    });
  }

  // Externals outlive DFD sets, so this is where the uses of an erased flow would be left hanging.
  void checkExternal() {
    lookAt("external", "EXNAME,SOURCES");
    for (const std::string set : {"FLOWFROM", "FLOWTO"})
      walk_.forEach(set + ",SOURCES",
                    [&] { expect(hasOwner("DFINSTS," + set), "is the end of an erased flow"); });
  }

  void checkRelation() {
    lookAt("relation", "RLNAME,RLNREFS");
    std::set<std::string> used;
    walk_.forEach("RFEORDER,RLNREFS", [&] {
      const RFE fields = walk_.member<RFE>("RFEORDER");
      // RFITEMS bounds the loop over names, so a value outside 1 to CAPACITY must not get that
      // far. The return leaves this record alone, and the walk goes on with the next.
      if (!expect(fields.RFITEMS >= 1 && fields.RFITEMS <= RFE::CAPACITY, "has a bad RFITEMS"))
        return;
      for (int index = 0; index < fields.RFITEMS; ++index)
        used.emplace(splitNameWithRole(fields.names[index]).name);
    });

    // The relation itself decides which set links it to the names of its fields. A field name used
    // twice in different roles counts once, as both sides are sets of plain names.
    const std::string set(usageSetOf(walk_.member<RELATION>("RLNREFS")));
    std::set<std::string> owners;
    // A relation can have many owners in this set. With none the loop does not start, and owners
    // stays empty.
    for (bool more = hasOwner(set + ",RLNREFS") && found(db_.DML_FIND_FIRST_OWNER(set)); more;
         more = found(db_.DML_FIND_NEXT_OWNER(set)))
      owners.insert(valueOf(db_.DML_GET_ITEM("DSNAME")));
    expect(owners == used, "its owners in " + set + " differ from the names of its fields");
  }

  Database& db_;
  exchange::Navigator walk_;
  std::string subject_;
  std::vector<std::string> faults_;
};

}  // namespace

// The snapshot has to be taken before the first walk, because the checks move the currency all the
// time.
std::vector<std::string> brokenInvariants(Database& database) {
  const CurrencySnapshot currency(database);
  return Inspection(database).run();
}

}  // namespace talmerion
