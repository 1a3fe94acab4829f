/*
 * Reads the object at which a list walk stands and writes it into rows of the current screen. The
 * layout decides how many rows one object fills, and the kind of the walk decides which record is
 * read. The loaders take no object as argument: they use the current members of the sets and the
 * current field of the field list, so the walk must have set these first.
 */
#include "services_a/lists/row_loader.h"

#include "base/text.h"
#include "schema/lds.h"
#include "schema/names.h"
#include "services_a/objects/field_list.h"
#include "services_a/objects/navigation.h"

namespace talmerion::earlier {
namespace {

using enum OBJECT_KIND;

constexpr char OPTIONAL_FLAG = 'o';

// Maps a stored flag to the one displayed: YES becomes 'o', 'n' and 'f' stay as they are, and any
// other value shows as a blank.
char shownOptionalFlag(char stored) {
  if (stored == YES) return OPTIONAL_FLAG;
  return stored == 'n' || stored == 'f' ? stored : ' ';
}

}  // namespace

void RowLoader::SC_LOAD_ROW(int row) {
  if (list().layout == LIST_LAYOUT::Relationships) return SC_LOAD_RELATIONSHIP_PAIR(row);
  if (list().layout == LIST_LAYOUT::Usage) return SC_LOAD_USAGE_ROW(row);
  table_.row(row) = loadObject();
}

LIST_ROW RowLoader::loadObject() {
  switch (list().walk.kind) {
    case Relation: return SC_LOAD_RELATION_ROW(list().set);
    case RelationField: return SC_LOAD_FIELD_ROW();
    case Entity: return SC_LOAD_ENTITY_ROW(list().set);
    case EntityItem: return SC_LOAD_ITEM_ROW();
    case Diagram: return SC_LOAD_LDS_ROW();
    default: return SC_LOAD_NAME_ROW();
  }
}

// Fills four rows for one relationship. With 15 rows to a column, row 3 takes the relationship,
// row 4 is blanked, and rows 18 and 19 take the entities that own it through RELFROM and RELTO.
void RowLoader::SC_LOAD_RELATIONSHIP_PAIR(int row) {
  table_.row(row) = SC_LOAD_RELATIONSHIP_ROW();
  table_.row(row + 1) = {};
  table_.row(row + COLUMN_ROWS) = SC_LOAD_ENTITY_ROW("RELFROM");
  table_.row(row + COLUMN_ROWS + 1) = SC_LOAD_ENTITY_ROW("RELTO");
}

void RowLoader::SC_LOAD_USAGE_ROW(int row) {
  const bool ofRelations = list().walk.kind == RelationField;
  table_.row(row) = loadObject();
  // The companion goes into the same line of the right column: entry 4 fills rows 4 and 19.
  table_.row(row + COLUMN_ROWS) =
      ofRelations ? SC_LOAD_RELATION_ROW(list().set) : SC_LOAD_ENTITY_ROW("EDIORDER");
}

LIST_ROW RowLoader::SC_LOAD_RELATION_ROW(std::string_view set) {
  const auto relation = required(db_.DML_GET_MEMBER<RELATION>(set));
  // The state UN is hidden for a raw relation only where the list is not restricted to raw ones by
  // its key prefix. RW is hidden in every list.
  const bool rawAmongOthers =
      relation.RLNSET == RAW_RELATIONS && list().walk.keyPrefix != RAW_RELATIONS;
  const bool hidden = relation.RLSTATE == "RW" || (relation.RLSTATE == "UN" && rawAmongOthers);
  return {.kind = Relation,
          .reference = relation.RLREF,
          .name = relation.RLNAME.str(),
          .state = hidden ? "" : relation.RLSTATE.str()};
}

LIST_ROW RowLoader::SC_LOAD_FIELD_ROW() {
  const FIELD_ENTRY field = required(fields_.RF_GET_FIELD());
  return {.kind = RelationField,
          .reference = field.reference,
          .name = field.name.str(),
          .key = field.key,
          .optional = shownOptionalFlag(field.optional),
          .group = field.group,
          .mark = field.mark};
}

// A data item is listed under its first name.
LIST_ROW RowLoader::SC_LOAD_NAME_ROW() {
  // A walk over data items stands on the item, so its first name must become current in DSLINKS
  // before the two reads below. In a walk over names that position is already the listed name and
  // must not move.
  if (list().walk.kind == DataItem) required(db_.DML_FIND_FIRST_OF_MEMBER("DSLINKS,DIREFS"));
  return {.kind = DataItemName,
          .reference = ownerItem(db_, "DIREF", "DSLINKS"),
          .name = memberItem(db_, "DSNAME", "DSLINKS")};
}

// Entities are the members of two sets, and the owners of all others.
LIST_ROW RowLoader::SC_LOAD_ENTITY_ROW(std::string_view set) {
  const bool isMember = set == "ENTITIES" || set == "ENTREFS";
  const ENTITY entity =
      required(isMember ? db_.DML_GET_MEMBER<ENTITY>(set) : db_.DML_GET_OWNER<ENTITY>(set));
  LIST_ROW row{.kind = Entity, .reference = entity.ENREF, .name = entity.ENNAME.str()};
  // This mark takes precedence over the side: an operational master reached through RELTO shows
  // 'O', not 'D'. Other entities read as members keep the blank mark.
  if (entity.ENOPMAS == YES) {
    row.mark = OPERATIONAL_MASTER_MARK;
  } else if (!isMember) {
    row.mark = set == "RELTO" ? DETAIL_MARK : MASTER_MARK;
  }
  return row;
}

LIST_ROW RowLoader::SC_LOAD_LDS_ROW() {
  return {.kind = Diagram, .name = memberItem(db_, "LDNAME", "LDSDIAGS")};
}

LIST_ROW RowLoader::SC_LOAD_RELATIONSHIP_ROW() {
  const auto relationship = required(db_.DML_GET_MEMBER<RELSHIP>(list().set));
  return {.kind = Relationship,
          .reference = relationship.REREF,
          .name = relationship.RENAME.str(),
          .mark = relationship.RESINGLE};
}

LIST_ROW RowLoader::SC_LOAD_ITEM_ROW() {
  const auto item = required(db_.DML_GET_MEMBER<EDIXR>("EDISYN"));
  // The name comes from the owner of the EDISYN member, the role from the member itself.
  std::string name = nameWithRole(ownerItem(db_, "DSNAME", "EDISYN"), item.EDROLE);
  // Cutting to one character less than the maximum leaves space for the '*' that shows the name is
  // incomplete.
  if (lengthOf(name) > MAX_NAME_LENGTH) name = name.substr(0, MAX_NAME_LENGTH - 1) + '*';
  return {.kind = EntityItem,
          .reference = item.EDREF,
          .name = name,
          .key = item.EDKEY == YES ? KEY_FIELD : ' ',
          .optional = item.EDOPTNL == YES ? OPTIONAL_FLAG : ' ',
          .group = item.EDCOMP};
}

}  // namespace talmerion::earlier
