/*
 * Prints one entity at a time: page heading and volumetrics first, then the chosen blocks, each
 * run by printBlock with callbacks of this class. The entity must be the run unit on entry. It is
 * saved in a currency slot at once, because reading rows moves the run unit and every block finds
 * its first member from that slot. The page headers share entityLine_, which counts the pages of
 * the entity.
 */
#include "reports/entity_pages.h"

#include "base/text.h"
#include "schema/inventory.h"
#include "schema/names.h"

namespace talmerion::reports {
namespace {

constexpr CURRENCY_SLOT ENTITY_SLOT = 2;

}  // namespace

EntityPages::EntityPages(ReportRun& run, const EntityBlocks& blocks, const EntitySpacing& spacing)
    : run_(run),
      frame_(run.frame),
      db_(run.db),
      blocks_(blocks),
      spacing_(spacing),
      diagram_(memberItem(db_, "LDNAME", "LDSDIAGS")) {}

void EntityPages::ENT_PRINT_ENTITY() {
  required(db_.DML_SAVE_RUN_UNIT(ENTITY_SLOT));
  const ENTITY entity = required(db_.DML_GET_RUN_UNIT<ENTITY>());
  // Assigning the whole line also sets its continuation back to 0, so the first page of each
  // entity carries no number.
  entityLine_ = {entity.ENNAME, entity.ENREF};
  ENT_PAGE_HEADER();
  ENT_PRINT_VOLUMES(entity);
  if (blocks_.description) ENT_PRINT_DESCRIPTION();
  if (blocks_.relationships) {
    // A member of RELTO has this entity as its detail, so its owner in RELFROM is the master to
    // list. The second call swaps the sets to list the details.
    ENT_PRINT_RELATIONSHIPS("RELTO", "RELFROM", "Masters");
    ENT_PRINT_RELATIONSHIPS("RELFROM", "RELTO", "Details");
  }
  if (blocks_.items) ENT_PRINT_ITEMS();
  run_.printer.LP_NEW_PAGE();
}

void EntityPages::ENT_PAGE_HEADER() {
  printDiagramHeading(frame_, diagram_);
  frame_.endLines(spacing_.endsAfterRule);
  entityLine_.print(frame_, "Entity Name");
  frame_.endLines(spacing_.endsAfterEntityLine);
}

void EntityPages::ENT_VOLUMES_HEAD() {
  frame_.endLines(spacing_.endsBeforeVolumes);
  frame_.label(1, "Entity volumetrics");
  frame_.endLines(2);
}

// The last line is left for the next block to end.
void EntityPages::ENT_PRINT_VOLUMES(const ENTITY& entity) {
  // Fills the right half of a line without ending it: insertions stand beside the period,
  // deletions beside the record count, and amendments alone.
  const auto changes = [this](std::string_view label, std::string_view volume) {
    frame_.label(44, label);
    frame_.value(56, volume);
  };
  ENT_VOLUMES_HEAD();
  frame_.label(1, "Vol. Period");
  frame_.value(VALUE_COLUMN, entity.ENVOLPER);
  changes("Insertions", entity.ENINS);
  frame_.endLines();
  changes("Amendments", entity.ENAMEND);
  frame_.endLines();
  frame_.label(1, "No. of recs.");
  frame_.value(VALUE_COLUMN, entity.ENRECS);
  changes(" Deletions", entity.ENDELETE);
}

void EntityPages::ENT_DESCRIPTION_HEAD() {
  frame_.endLines(2);
  frame_.label(1, "Entity Description");
  frame_.endLines(spacing_.endsAfterDescriptionHead);
}

void EntityPages::ENT_PRINT_DESCRIPTION() {
  printBlock(run_, ENTITY_SLOT,
             {.set = "DESCRIPS",
              .linesForRow = spacing_.linesForDescriptionLine,
              .pageHeader = [this] { ENT_PAGE_HEADER(); },
              .head = [this] { ENT_DESCRIPTION_HEAD(); },
              .row = [this] { printDescriptionLine(run_); }});
}

void EntityPages::ENT_RELATIONSHIPS_HEAD(std::string_view title) {
  // The first line end closes the line that the volumetrics leave open.
  frame_.endLines(2);
  frame_.label(1, title);
  frame_.endLines(2);
  frame_.label(1, "Relationship Name");
  frame_.label(35, "Ref");
  frame_.label(41, "Entity Name");
  frame_.label(76, "Ref");
  frame_.endLines(2);
}

void EntityPages::ENT_PRINT_RELATIONSHIPS(std::string_view memberSet, std::string_view ownerSet,
                                          std::string_view title) {
  printBlock(run_, ENTITY_SLOT,
             {.set = memberSet,
              .linesWhenEmpty = 5,  // the column heads are on the fifth
              .pageHeader = [this] { ENT_PAGE_HEADER(); },
              .head = [&] { ENT_RELATIONSHIPS_HEAD(title); },
              .row = [&] { printRelationship(ownerSet); }});
}

// The relationship, and the entity at its other end.
void EntityPages::printRelationship(std::string_view ownerSet) {
  // The relationship is copied first, since finding its owner makes the entity the run unit. The
  // owner is sought in the set that is not being walked.
  const RELSHIP relationship = required(db_.DML_GET_RUN_UNIT<RELSHIP>());
  required(db_.DML_FIND_OWNER(ownerSet));
  const ENTITY other = required(db_.DML_GET_RUN_UNIT<ENTITY>());
  frame_.value(1, relationship.RENAME);
  frame_.value(32, relationship.REREF);
  frame_.value(41, other.ENNAME);
  frame_.value(73, other.ENREF);
  frame_.endLines();
}

void EntityPages::ENT_ITEMS_HEAD() {
  frame_.endLines(2);
  frame_.label(1, "Data Items");
  frame_.label(16, "Name");
  frame_.label(40, "Length");
  frame_.label(48, "Format");
  frame_.endLines(2);
}

void EntityPages::ENT_PRINT_ITEMS() {
  // The head's four line ends put the first row on the fifth line, and a row with its text takes
  // two, hence six lines to start and two for each row.
  printBlock(run_, ENTITY_SLOT,
             {.set = "EDIORDER",
              .linesWithRows = 6,
              .linesForRow = 2,
              .pageHeader = [this] { ENT_PAGE_HEADER(); },
              .head = [this] { ENT_ITEMS_HEAD(); },
              .row = [this] { printItem(); }});
}

void EntityPages::printItem() {
  // Climbs from the link to its name and from the name to its data item. Each step replaces the
  // run unit, so each record is read before the next find.
  const EDIXR link = required(db_.DML_GET_RUN_UNIT<EDIXR>());
  required(db_.DML_FIND_OWNER("EDISYN"));
  const std::string name = required(db_.DML_GET_ITEM("DSNAME"));
  required(db_.DML_FIND_OWNER("DSLINKS"));
  const DITEM item = required(db_.DML_GET_RUN_UNIT<DITEM>());
  const std::string withRole = nameWithRole(name, link.EDROLE);

  if (link.EDKEY == YES) frame_.value(1, "K");
  // A group of B prints as (B) in columns 2 to 4, between the key mark in 1 and the optional mark
  // in 5.
  if (link.EDCOMP != NO_GROUP) frame_.value(2, std::string{'(', link.EDCOMP, ')'});
  if (link.EDOPTNL == YES) frame_.value(5, "O");
  // A role that makes the name too long is dropped whole, not cut.
  frame_.value(9, lengthOf(withRole) <= MAX_NAME_LENGTH ? withRole : name);
  frame_.value(41, rightAligned(item.DILENGTH, 5));
  frame_.value(48, item.DIFORMAT);
  frame_.endLines();
  if (blocks_.itemTexts) {
    frame_.value(VALUE_COLUMN, link.comment);
    frame_.endLines();
  }
}

}  // namespace talmerion::reports
