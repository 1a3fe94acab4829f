/*
 * Parses an exchange file into a model and adds to the repository whatever it lacks, as one unit
 * of work. Importer looks each object up by name or key, counts it as kept or added, and stores
 * the new ones with reference numbers of its own. It steers by the database's current records:
 * most helpers either set the run unit or make it the owner of a set, so the order of the calls
 * decides what gets linked to what. importModel completes the work only after the last object, and
 * turns storage and commit failures into messages that say whether anything was stored.
 */
#include <algorithm>
#include <new>
#include <optional>
#include <span>
#include <sstream>

#include "base/error_stop.h"
#include "companions/exchange/exchange.h"
#include "companions/exchange/model_parser.h"
#include "companions/exchange/model_reader.h"
#include "companions/exchange/model_rules.h"
#include "companions/exchange/navigator.h"
#include "schema/names.h"
#include "schema/system.h"

namespace talmerion::exchange {
namespace {

// Counts an object as kept or as added. Returns whether it is to be added.
bool countIn(Tally& tally, bool isThere) {
  // The conditional yields the counter itself, not a copy, so the increment lands in the tally.
  ++(isThere ? tally.kept : tally.added);
  return !isThere;
}

// Up to one record's worth of a relation's fields, of which `before` have been stored.
RFE fieldRecord(std::span<const Field> fields, int before) {
  RFE record;
  for (const Field& field : fields.first(std::min<std::size_t>(fields.size(), RFE::CAPACITY))) {
    // RFITEMS serves as the next free index and, once the loop ends, as the count.
    const int index = record.RFITEMS++;
    record.references[index] = referenceOf(before + index + 1);
    record.names[index] = nameWithRole(field.name, field.role);
    record.keyFlags[index].value = field.key == YES ? KEY_FIELD : ' ';
    record.groups[index].value = field.group;
    record.optionalFlags[index].value = field.optional == YES ? YES : ' ';
  }
  return record;
}

// Stores the objects of a model that the repository lacks.
class Importer {
 public:
  Importer(Database& database, const Place& file, const DateText& today)
      : db_(database), file_(file), today_(today) {}

  ImportSummary import(const Model& model) {
    // Items go first. A name used by a later object would otherwise be defined as a bare undefined
    // item, and the file's own item would then count as there and lose its record and description.
    for (const Item& item : model.items) importItem(item);
    for (const Composite& composite : model.composites) importComposite(composite);
    // Only added parts can close a new circle. The check needs them stored, so a refusal comes
    // after changes that the unit of work then undoes.
    if (summary_.composites.added > 0) refuseCircularComposites(model.composites);
    for (const Diagram& diagram : model.diagrams) importDiagram(diagram);
    for (const Relation& relation : model.relations) importRelation(relation);
    summary_.skippedLists = model.hadSkippedLists;
    return summary_;
  }

 private:
  bool find(std::string_view set, std::string_view key) {
    return found(db_.DML_FIND_BY_KEY(set, key));
  }

  // Makes the run unit the current owner of the set, which may well be empty.
  void ownByRunUnit(std::string_view set) { found(db_.DML_FIND_FIRST_OF_RUN_UNIT(set)); }
  // In "DSLINKS,DIREFS" the current member of DIREFS becomes the owner of DSLINKS.
  void ownByMember(std::string_view sets) { found(db_.DML_FIND_FIRST_OF_MEMBER(sets)); }

  // Takes the number after the one held by the set's last member, or starts from "" when the set
  // is empty. Where the set has an owner, as EDINUM does, the numbers run within that owner.
  Reference nextReference(std::string_view set, std::string_view item, const Place& place) {
    const std::optional<Reference> next =
        referenceAfter(found(db_.DML_FIND_LAST(set)) ? valueOf(db_.DML_GET_ITEM(item)) : "");
    // refuse throws, so `next` holds a number below.
    if (!next) place.refuse("every reference number is in use");
    return *next;
  }

  // The description goes to the run unit.
  void addDescription(const Description& description) {
    // The caller must have just created the object, as it has to be the run unit still. The owner
    // is set once, before the loop, because each new line becomes the run unit in its turn.
    if (description.empty()) return;
    ownByRunUnit("DESCRIPS");
    for (const TextLine& line : description) {
      done(db_.DML_CREATE_RECORD("DESCLINE", DESCLINE{line}));
      done(db_.DML_CONNECT("DESCRIPS"));
    }
  }

  // An item is there when one of its names is. The names that it lacks then join it, so that the
  // file's objects that use them reach the same item.
  void importItem(const Item& item) {
    // Set as soon as one name is found, so it also tells whether the item is there.
    std::optional<Name> knownName;
    Reference there;
    std::vector<bool> isMissing;  // a bit for each name, since an item may have millions
    for (const std::string_view name : item.names) {
      isMissing.push_back(!find("DSNAMES", name));
      if (isMissing.back()) continue;
      done(db_.DML_FIND_OWNER("DSLINKS"));
      const Reference owner = valueOf(db_.DML_GET_ITEM("DIREF"));
      // Say A and B belong to item 7: a third name of item 9 is refused as "a name of another item
      // than B". This is checked for all names before the item is changed.
      if (knownName && owner != there)
        file_.inner(Item::NOUN, item.names.front())
            .refuse(std::string(name) + " is a name of another item than " + knownName->str());
      knownName = name;
      there = owner;
    }
    if (countIn(summary_.items, knownName.has_value())) {
      addItem(item);
      return;
    }
    // Of an item that is there, only the missing names are taken over; the file's record and
    // description are not used.
    NameList missing;
    // Runs alongside the names, one bit for each: with A and C known and B not, the bits are 0, 1,
    // 0 and only B is added.
    auto missingAt = isMissing.begin();
    for (const std::string_view name : item.names)
      if (*missingAt++) missing.push_back(name);
    if (!missing.empty()) {
      addNames(there, missing);
      summary_.joinedNames += static_cast<int>(missing.size());
      ++summary_.itemsJoined;
    }
  }

  // A change of its names dates the item.
  void addNames(const Reference& item, const NameList& names) {
    // The lookups of the names have moved the current records, so the item is found again by its
    // reference.
    done(db_.DML_FIND_BY_KEY("DIREFS", item.view()));
    done(db_.DML_PUT_ITEM("DIAMEND", today_.view()));
    ownByMember("DSLINKS,DIREFS");
    for (const std::string_view name : names) {
      done(db_.DML_CREATE_RECORD("DSYNONYM", DSYNONYM{name}));
      done(db_.DML_CONNECT("DSLINKS"));
    }
  }

  // Leaves the item's last name as the run unit.
  void addItem(const Item& item) {
    DITEM record = item.record;
    record.DIAMEND = today_;
    // The number is given here, whatever the file's record holds.
    record.DIREF = nextReference("DIREFS", "DIREF", file_.inner(Item::NOUN, item.names.front()));
    done(db_.DML_CREATE_RECORD("DITEM", record));
    addDescription(item.description);
    // The description may have moved the run unit, so the owner is taken from DIREFS, where the
    // new item is still the current member.
    ownByMember("DSLINKS,DIREFS");
    for (const std::string_view name : item.names) {
      done(db_.DML_CREATE_RECORD("DSYNONYM", DSYNONYM{name}));
      done(db_.DML_CONNECT("DSLINKS"));
    }
  }

  // Makes a data item name the run unit, defining it first when the inventory lacks it.
  void useName(const Name& name) {
    // A successful find already leaves the name as the run unit; addItem does the same for its
    // only name.
    if (find("DSNAMES", name)) return;
    ++summary_.items.added;
    addItem({.names = {name}, .record = undefinedItem({}, today_)});
  }

  void importComposite(const Composite& composite) {
    // This comes before the test for parts, so that even a composite without parts gets its name
    // defined.
    useName(composite.name);
    // Besides telling whether there are parts, this makes the composite the owner of ACDITEMS,
    // which the connects below rely on. A composite that has parts is kept as it is: the file's
    // parts are not merged in.
    const bool hasParts = found(db_.DML_FIND_FIRST_OF_RUN_UNIT("ACDITEMS"));
    if (composite.parts.empty() || !countIn(summary_.composites, hasParts)) return;
    // useName makes the part the run unit, and the connect then puts that into the composite's
    // set.
    for (const std::string_view part : composite.parts) {
      useName(part);
      done(db_.DML_CONNECT("ACDITEMS"));
    }
  }

  // A circle may be closed by composites that were there before, so the file alone cannot tell.
  // The refusal names a composite of the circle that the file gives, since that is what to mend.
  void refuseCircularComposites(const std::vector<Composite>& given) {
    // Reads back every composite, old and new, now that the file's are stored.
    const std::vector<Name> circle = circleOfComposites(readComposites(db_));
    if (circle.empty()) return;
    const auto onCircle = [&](const Composite& composite) {
      return std::ranges::find(circle, composite.name) != circle.end();
    };
    const auto named = std::ranges::find_if(given, onCircle);
    file_.inner(Composite::NOUN, named == given.end() ? circle.front() : named->name)
        .refuse("it would be a part of itself");
  }

  void importDiagram(const Diagram& diagram) {
    const Name& name = diagram.record.LDNAME;
    // Found or created, the diagram is now the current member of LDSDIAGS, so one that was there
    // can still gain entities and relationships.
    if (countIn(summary_.diagrams, find("LDSDIAGS", name)))
      done(db_.DML_CREATE_RECORD("LDSDIAG", LDSDIAG{name, today_}));
    ownByMember("ENTITIES,LDSDIAGS");
    ownByMember("RELNAMES,LDSDIAGS");

    const Place place = file_.inner(Diagram::NOUN, name);
    // Entities come first, since a relationship looks up both of its ends among them.
    for (const Entity& entity : diagram.entities)
      importEntity(entity, place.inner(Entity::NOUN, entity.record.ENNAME));
    for (const Relationship& relationship : diagram.relationships)
      importRelationship(relationship, place.inner(Relationship::NOUN, relationship.record.RENAME));
  }

  void importEntity(const Entity& entity, const Place& place) {
    ENTITY record = entity.record;
    if (!countIn(summary_.entities, find("ENTITIES", record.ENNAME))) return;
    record.ENREF = nextReference("ENTREFS", "ENREF", place);
    record.ENDATE = today_;
    // Gathers the groups of all the items as bits; they must be complete before the record is
    // created.
    for (const EntityItem& item : entity.items) record.ENEDCOMP |= groupBit(item.link.EDCOMP);
    done(db_.DML_CREATE_RECORD("ENTITY", record));
    addDescription(entity.description);

    // Both sets take their owner from ENTITIES and not from the run unit, which a description may
    // have moved.
    ownByMember("EDIORDER,ENTITIES");
    ownByMember("EDINUM,ENTITIES");
    for (const EntityItem& item : entity.items) {
      EDIXR link = item.link;
      // The number is sought first, because useName must be the last to set the run unit before
      // the name becomes the owner of EDISYN.
      link.EDREF = nextReference("EDINUM", "EDREF", place);
      useName(item.name);
      ownByRunUnit("EDISYN");
      done(db_.DML_CREATE_RECORD("EDIXR", link));
    }
  }

  void ownByEntity(std::string_view set, const Name& entity, const Place& place) {
    if (!find("ENTITIES", entity)) place.refuse("no entity named " + entity.str());
    ownByRunUnit(set);
  }

  void importRelationship(const Relationship& relationship, const Place& place) {
    // Both ends are looked up before the relationship itself, so an unknown entity is refused even
    // when the relationship is already there.
    ownByEntity("RELFROM", relationship.master, place);
    ownByEntity("RELTO", relationship.detail, place);
    RELSHIP record = relationship.record;
    if (!countIn(summary_.relationships, find("RELNAMES", record.RENAME))) return;
    record.REREF = nextReference("RELREFS", "REREF", place);
    done(db_.DML_CREATE_RECORD("RELSHIP", record));
    addDescription(relationship.description);
  }

  void importRelation(const Relation& relation) {
    RELATION record = relation.record;
    // The key is RLNSET followed by the name, so one name can occur under different values of
    // RLNSET.
    if (!countIn(summary_.relations, find("RLNTYPE", record.RLNSET + record.RLNAME.str()))) return;
    const std::span<const Field> fields = relation.fields;
    record.RLREF = nextReference("RLNREFS", "RLREF", file_.inner(Relation::NOUN, record.RLNAME));
    // Both counts are worked out from the file's fields rather than taken from its record.
    record.RLKEYCNT = static_cast<std::int16_t>(std::ranges::count(fields, YES, &Field::key));
    record.RLFLDCNT = static_cast<std::int16_t>(fields.size());
    done(db_.DML_CREATE_RECORD("RELATION", record));

    // The relation is still the run unit here; the records created below would take its place.
    ownByRunUnit("RFEORDER");
    // CAPACITY + 1 fields make two records, the second with one field; no fields make none.
    for (int stored = 0; stored < record.RLFLDCNT; stored += RFE::CAPACITY)
      done(db_.DML_CREATE_RECORD("RFE", fieldRecord(fields.subspan(stored), stored)));

    const std::string_view users = usageSetOf(record);
    for (const Field& field : fields) {
      useName(field.name);
      ownByRunUnit(users);
      // The name now owns the usage set, but the relation is what must join it, so the run unit
      // goes back to the relation through RLNREFS.
      done(db_.DML_RUN_UNIT_FROM_MEMBER("RLNREFS"));
      done(db_.DML_CONNECT(users));
    }
  }

  Database& db_;
  // Held by reference, so the place must outlive the importer.
  const Place& file_;
  DateText today_;
  ImportSummary summary_;
};

// Such as "3 items".
std::string counted(int count, std::string_view one, std::string_view several) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : several);
}

// Such as "3 items, 1 entity"; empty when there is none.
std::string listed(const ImportSummary& summary, int Tally::*number) {
  std::string list;
  const auto add = [&](const Tally& tally, std::string_view one, std::string_view several) {
    const int count = tally.*number;
    if (count > 0) list.append(list.empty() ? "" : ", ").append(counted(count, one, several));
  };
  add(summary.items, "item", "items");
  add(summary.composites, "composite", "composites");
  add(summary.diagrams, "diagram", "diagrams");
  add(summary.entities, "entity", "entities");
  add(summary.relationships, "relationship", "relationships");
  add(summary.relations, "relation", "relations");
  return list;
}

}  // namespace

std::string ImportSummary::text() const {
  std::string added = listed(*this, &Tally::added);
  // With 3 items added and 2 names joined to one item, the line reads "Added 3 items, 2 names to
  // an item that was there; kept nothing."
  if (joinedNames > 0) {
    added += (added.empty() ? "" : ", ") + counted(joinedNames, "name", "names") +
             (itemsJoined == 1 ? " to an item that was there" : " to items that were there");
  }
  const std::string kept = listed(*this, &Tally::kept);
  std::string lines = "Added " + (added.empty() ? "nothing" : added) + "; kept " +
                      (kept.empty() ? "nothing" : kept) + ".\n";
  if (skippedLists)
    lines += "Skipped " + std::string(SKIPPED_LISTS) + ": only the programs write them.\n";
  return lines;
}

ModelFile::ModelFile(std::istream& in, std::string_view fileName) : name_(fileName) {
  const Place file(fileName);
  try {
    model_ = std::make_unique<Model>(parseModel(in, file));
  } catch (const std::bad_alloc&) {
    file.refuse("the memory ran out while it was read");
  }
}

// These are defined here because the header only declares Model, and unique_ptr needs the complete
// type to delete it.
ModelFile::ModelFile(ModelFile&&) noexcept = default;
ModelFile::~ModelFile() = default;

ImportSummary importModel(Database& database, const ModelFile& file, std::string_view today) {
  const Place place(file.name());
  // A storage failure rolls the import back, and the user should know that it did.
  const auto nothingImported = [](const StorageError& failure) {
    return StorageError(std::string(failure.what()) + "; nothing was imported");
  };
  try {
    // An exception that leaves this block before complete() destroys `work`, which undoes the
    // import before a handler below runs. Refusals are not caught here and reach the caller with
    // their own text.
    UnitOfWork work(database);
    const ImportSummary summary = Importer(database, place, today).import(file.model());
    work.complete();
    return summary;
  } catch (const StorageError& failure) {
    // Without a database status the failure's own text is all there is; otherwise the message is
    // built anew from the status and the database's storage failure.
    if (failure.status() == DB_STATUS_OK) throw nothingImported(failure);
    throw nothingImported(storageError(failure.status(), database.storageFailure()));
  } catch (const CommitFailure& failedCommit) {
    // Copied into a string, since what() points into a temporary that ends with this statement.
    const std::string failure =
        storageError(failedCommit.databaseCode(), database.storageFailure()).what();
    // A failed commit may still have stored the work, so only Lost may claim that nothing was
    // imported. Unknown leaves the switch for the throw below it.
    switch (failedCommit.stored()) {
      case StoredChange::Lost: throw nothingImported(StorageError(failure));
      case StoredChange::Stored: throw FailureAfterImport(failure + "; the import is stored");
      case StoredChange::StoredPerhapsUnsafe:
        throw FailureAfterImport(failure +
                                 "; the import is stored, but may not be safe on the disk until a "
                                 "later change is stored");
      case StoredChange::Unknown: break;
    }
    throw FailureAfterImport(failure +
                             "; the repository cannot tell whether the import is stored: export "
                             "it to look before you import again");
  } catch (const std::bad_alloc&) {
    throw nothingImported(StorageError("the memory ran out"));
  }
}

ImportSummary importModel(Database& database, std::string_view json, std::string_view fileName,
                          std::string_view today) {
  std::istringstream in{std::string(json)};
  // The text is parsed to its end before the import begins, so a malformed one is refused with the
  // database untouched.
  return importModel(database, ModelFile(in, fileName), today);
}

}  // namespace talmerion::exchange
