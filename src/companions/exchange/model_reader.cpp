/*
 * Builds a Model by walking a repository's sets from the system sets down to their members. The
 * read functions work on whatever member the walk has made current, so they must be called from
 * inside a loop over that member's set. Their nested walks go through other sets than the loop
 * outside, which can therefore step on to its next member.
 */
#include "companions/exchange/model_reader.h"

#include <algorithm>

#include "companions/exchange/navigator.h"
#include "schema/names.h"

namespace talmerion::exchange {
namespace {

// The names of each member.
NameList namesIn(Navigator& walk, std::string_view sets) {
  NameList names;
  for (const Name& name : walk.items<Name>("DSNAME", sets)) names.push_back(name);
  return names;
}

Item readItem(Navigator& walk) {
  return {.names = namesIn(walk, "DSLINKS,DIREFS"),
          .record = walk.member<DITEM>("DIREFS"),
          .description = walk.items<TextLine>("DESCTEXT", "DESCRIPS,DIREFS")};
}

EntityItem readEntityItem(Navigator& walk) {
  // The name lies in the record that owns the link through EDISYN, while EDIORDER stays on the
  // link itself for the next line to read.
  return {.name = walk.ownerItem("DSNAME", "EDISYN,EDIORDER"),
          .link = walk.member<EDIXR>("EDIORDER")};
}

Entity readEntity(Navigator& walk) {
  return {.record = walk.member<ENTITY>("ENTITIES"),
          .description = walk.items<TextLine>("DESCTEXT", "DESCRIPS,ENTITIES"),
          .items = walk.collect("EDIORDER,ENTITIES", [&] { return readEntityItem(walk); })};
}

Relationship readRelationship(Navigator& walk) {
  return {.record = walk.member<RELSHIP>("RELNAMES"),
          .master = walk.ownerItem("ENNAME", "RELFROM,RELNAMES"),
          .detail = walk.ownerItem("ENNAME", "RELTO,RELNAMES"),
          .description = walk.items<TextLine>("DESCTEXT", "DESCRIPS,RELNAMES")};
}

Diagram readDiagram(Navigator& walk) {
  Diagram diagram = {
      .record = walk.member<LDSDIAG>("LDSDIAGS"),
      .entities = walk.collect("ENTITIES,LDSDIAGS", [&] { return readEntity(walk); }),
      .relationships = walk.collect("RELNAMES,LDSDIAGS", [&] { return readRelationship(walk); })};
  // The two nested walks yield the order of their sets, so the order by reference number is made
  // here. Items, diagrams and relations are not sorted and keep the order of their system sets.
  std::ranges::sort(diagram.entities, {}, [](const Entity& e) { return e.record.ENREF.view(); });
  std::ranges::sort(diagram.relationships, {},
                    [](const Relationship& r) { return r.record.REREF.view(); });
  return diagram;
}

// The arrays of the record run in parallel: one index picks the name, flags and group of the same
// field. The index must be below RFITEMS, which readRelation's loop sees to.
Field fieldOf(const RFE& fields, std::size_t index) {
  const auto [name, role] = splitNameWithRole(fields.names.at(index));
  return {.name = name,
          .role = role,
          .key = yesOrNo(fields.keyFlags[index].value == KEY_FIELD),
          .group = fields.groups[index].value,
          .optional = fields.optionalFlags[index].value};
}

// The fields of one relation may be spread over several RFE records. Two records with RFITEMS 3
// and 2 give five fields, in RFEORDER order.
Relation readRelation(Navigator& walk) {
  Relation relation = {.record = walk.member<RELATION>("RLNREFS")};
  walk.forEach("RFEORDER,RLNREFS", [&] {
    const RFE fields = walk.member<RFE>("RFEORDER");
    for (int index = 0; index < fields.RFITEMS; ++index)
      relation.fields.push_back(fieldOf(fields, index));
  });
  return relation;
}

}  // namespace

std::vector<Composite> readComposites(Database& database) {
  Navigator walk(database);
  std::vector<Composite> composites;
  walk.forEach("DSNAMES", [&] {
    NameList parts = namesIn(walk, "ACDITEMS,DSNAMES");
    // A name without members in ACDITEMS is no composite and is left out.
    if (!parts.empty())
      composites.push_back({walk.member<DSYNONYM>("DSNAMES").DSNAME, std::move(parts)});
  });
  return composites;
}

Model readModel(Database& database) {
  Navigator walk(database);
  // Braced initialisers run in the order written, so each walk has ended before the next one moves
  // the database's currency.
  return {.items = walk.collect("DIREFS", [&] { return readItem(walk); }),
          .composites = readComposites(database),
          .diagrams = walk.collect("LDSDIAGS", [&] { return readDiagram(walk); }),
          .relations = walk.collect("RLNREFS", [&] { return readRelation(walk); })};
}

}  // namespace talmerion::exchange
