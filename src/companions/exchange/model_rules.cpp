/*
 * Checks a model for faults that show only when several values are seen together, and finds
 * composites that contain themselves. checkModel works from the file inwards: a Scope turns a name
 * into a Place, and the checks one level down report against that Place. circleOfComposites stands
 * apart and is not called by checkModel, so whoever needs that rule must ask for it. Both keep
 * views of the model's names while they work, so the model must not change meanwhile.
 */
#include "companions/exchange/model_rules.h"

#include <algorithm>
#include <functional>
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
  // Held by reference, so the place must outlive the scope.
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
  // Gets one link for each item in the same order, so that the index of a fault also finds the
  // name of the item at fault.
  std::vector<EDIXR> links;
  for (const EntityItem& item : entity.items) {
    checkRole(place, EntityItem::NOUN, item.name, item.link.EDROLE);
    links.push_back(item.link);
  }
  if (const auto fault = firstKeyOrGroupFault(links))
    place.inner(EntityItem::NOUN, entity.items[fault->index].name).refuse(fault->rule);
}

void checkDiagram(const Diagram& diagram, const Place& place) {
  // Entities and relationships have a scope each, so one of either kind may share a name. Both
  // scopes are new for each diagram, so another diagram may use the same names again.
  Scope entities(place, Entity::NOUN);
  for (const Entity& entity : diagram.entities)
    checkEntity(entity, entities.define(entity.record.ENNAME));
  Scope relationships(place, Relationship::NOUN);
  for (const Relationship& relationship : diagram.relationships)
    relationships.define(relationship.record.RENAME);
}

// Refuses a data item name given twice. A file may hold millions of names, so only their hashes
// are held all together, and only the names whose hashes meet are compared.
void refuseRepeatedItemNames(const std::vector<Item>& items, const Place& file) {
  const std::hash<std::string_view> hashOf;
  std::vector<std::size_t> hashes;
  std::size_t count = 0;
  // Counted first so that the one large vector is allocated once rather than grown by copying.
  for (const Item& item : items) count += item.names.size();
  hashes.reserve(count);
  for (const Item& item : items)
    for (const std::string_view name : item.names) hashes.push_back(hashOf(name));
  std::ranges::sort(hashes);
  std::vector<std::size_t> shared;
  // Takes each repeated hash once. With 3 7 7 7 9, the search stops at the first 7, stores it, and
  // upper_bound moves on to 9, where no pair is left. As the hashes are sorted, so is `shared`,
  // which the binary search below relies on.
  for (auto at = hashes.begin(); (at = std::adjacent_find(at, hashes.end())) != hashes.end();) {
    shared.push_back(*at);
    at = std::upper_bound(at, hashes.end(), *at);
  }
  hashes = {};

  // Different names whose hashes happen to meet both enter the scope, where the names themselves
  // are compared, so neither is refused.
  Scope names(file, Item::NOUN);
  for (const Item& item : items)
    for (const std::string_view name : item.names)
      if (std::ranges::binary_search(shared, hashOf(name))) names.define(name);
}

}  // namespace

void checkModel(const Model& model, const Place& file) {
  refuseRepeatedItemNames(model.items, file);

  Scope composites(file, Composite::NOUN);
  for (const Composite& composite : model.composites) composites.define(composite.name);

  Scope diagrams(file, Diagram::NOUN);
  for (const Diagram& diagram : model.diagrams)
    checkDiagram(diagram, diagrams.define(diagram.record.LDNAME));

  // The same name may stand once among the raw relations and once among the others. Whatever is
  // not RAW_RELATIONS counts as optimised.
  Scope raw(file, Relation::NOUN);
  Scope optimised(file, Relation::NOUN);
  for (const Relation& relation : model.relations) {
    Scope& scope = relation.record.RLNSET == RAW_RELATIONS ? raw : optimised;
    const Place place = scope.define(relation.record.RLNAME);
    for (const Field& field : relation.fields)
      checkRole(place, Field::NOUN, field.name, field.role);
  }
}

// A depth-first walk with a stack of its own, since a chain of composites may be of any length.
std::vector<Name> circleOfComposites(const std::vector<Composite>& composites) {
  struct Visit {
    const Composite* composite;
    // The place to resume at when the walk comes back. It is kept from one start to the next, so
    // no composite's parts are gone through twice.
    NameList::Iterator nextPart;
    bool onPath = false;
  };
  std::unordered_map<std::string_view, Visit> visits;
  for (const Composite& composite : composites)
    visits[composite.name] = {&composite, composite.parts.begin()};

  for (const Composite& start : composites) {
    std::vector<Visit*> path = {&visits.at(start.name)};
    while (!path.empty()) {
      Visit& visit = *path.back();
      // Only the end of the path is updated here. A composite further up stays marked while its
      // last part is being followed, which is how a way back to it is noticed.
      visit.onPath = visit.nextPart != visit.composite->parts.end();
      if (!visit.onPath) {
        path.pop_back();
        continue;
      }
      const auto part = visits.find(*visit.nextPart++);
      // A part that is not itself a composite leads nowhere.
      if (part == visits.end()) continue;
      if (part->second.onPath) {
        std::vector<Name> circle;
        // Leaves out what merely leads to the circle. If X has the part A, A has B and B has A,
        // the path is X, A, B and the result is A, B. A composite that is its own part gives a
        // circle of one.
        for (auto on = std::ranges::find(path, &part->second); on != path.end(); ++on)
          circle.push_back((*on)->composite->name);
        return circle;
      }
      // One that was finished earlier has no next part, so it is popped again at once.
      path.push_back(&part->second);
    }
  }
  return {};
}

}  // namespace talmerion::exchange
