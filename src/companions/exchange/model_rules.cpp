#include "companions/exchange/model_rules.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "schema/names.h"

namespace talmerion::exchange {
namespace {

// The names that objects of one kind have been given in one place.
class Scope {
 public:
  Scope(const Place& place, std::string_view noun) : place_(place), noun_(noun) {}

  // Refuses a name that has been defined before. Returns the place of the object.
  Place define(std::string_view name) {
    Place inner = place_.inner(noun_, name);
    if (!names_.insert(name).second) inner.refuse("the name is defined twice");
    return inner;
  }

 private:
  const Place& place_;
  std::string_view noun_;
  std::unordered_set<std::string_view> names_;
};

void checkRole(const Place& outer, std::string_view noun, const Name& name, std::string_view role) {
  if (!roleFits(name, role))
    outer.inner(noun, name)
        .refuse("the name and the role " + excerpt(role) + " have more than " +
                std::to_string(MAX_NAME_AND_ROLE_LENGTH) + " characters together");
}

void checkEntity(const Entity& entity, const Place& place) {
  std::vector<EDIXR> links;
  for (const EntityItem& item : entity.items) {
    checkRole(place, EntityItem::NOUN, item.name, item.link.EDROLE);
    links.push_back(item.link);
  }
  if (const auto fault = firstKeyOrGroupFault(links))
    place.inner(EntityItem::NOUN, entity.items[fault->index].name).refuse(fault->rule);
}

void checkDiagram(const Diagram& diagram, const Place& place) {
  Scope entities(place, Entity::NOUN);
  for (const Entity& entity : diagram.entities)
    checkEntity(entity, entities.define(entity.record.ENNAME));
  Scope relationships(place, Relationship::NOUN);
  for (const Relationship& relationship : diagram.relationships)
    relationships.define(relationship.record.RENAME);
}

}  // namespace

void checkModel(const Model& model, const Place& file) {
  Scope items(file, Item::NOUN);
  for (const Item& item : model.items)
    for (const Name& name : item.names) items.define(name);

  Scope composites(file, Composite::NOUN);
  for (const Composite& composite : model.composites) composites.define(composite.name);

  Scope diagrams(file, Diagram::NOUN);
  for (const Diagram& diagram : model.diagrams)
    checkDiagram(diagram, diagrams.define(diagram.record.LDNAME));

  Scope raw(file, Relation::NOUN);
  Scope optimised(file, Relation::NOUN);
  for (const Relation& relation : model.relations) {
    Scope& scope = relation.record.RLNSET == RAW_RELATIONS ? raw : optimised;
    const Place place = scope.define(relation.record.RLNAME);
    if (std::ssize(relation.fields) > MAX_RELATION_FIELDS)
      place.refuse("it has more than " + std::to_string(MAX_RELATION_FIELDS) + " fields");
    for (const Field& field : relation.fields)
      checkRole(place, Field::NOUN, field.name, field.role);
  }
}

// A depth-first walk with a stack of its own, since a chain of composites may be of any length.
std::vector<Name> circleOfComposites(const std::vector<Composite>& composites) {
  struct Visit {
    const Composite* composite;
    std::size_t partsDone = 0;
    bool onPath = false;
  };
  std::unordered_map<std::string_view, Visit> visits;
  for (const Composite& composite : composites) visits[composite.name] = {&composite};

  for (const Composite& start : composites) {
    std::vector<Visit*> path = {&visits.at(start.name)};
    while (!path.empty()) {
      Visit& visit = *path.back();
      visit.onPath = visit.partsDone < visit.composite->parts.size();
      if (!visit.onPath) {
        path.pop_back();
        continue;
      }
      const auto part = visits.find(visit.composite->parts[visit.partsDone++]);
      if (part == visits.end()) continue;
      if (part->second.onPath) {
        std::vector<Name> circle;
        for (auto on = std::ranges::find(path, &part->second); on != path.end(); ++on)
          circle.push_back((*on)->composite->name);
        return circle;
      }
      path.push_back(&part->second);
    }
  }
  return {};
}

}  // namespace talmerion::exchange
