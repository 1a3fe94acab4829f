#pragma once

#include <string>
#include <string_view>

#include "platform/database/database.h"
#include "reports/object_pages.h"
#include "reports/report_run.h"
#include "schema/lds.h"
#include "services_a/reporting/report_frame.h"

namespace talmerion::reports {

// What is printed of an entity besides its volumetrics.
struct EntityBlocks {
  bool description = false;
  bool relationships = false;
  bool items = false;
  bool itemTexts = false;
};

// Where the summary and the description space their pages differently.
struct EntitySpacing {
  int endsAfterRule;
  int endsAfterEntityLine;
  int endsBeforeVolumes;
  int endsAfterDescriptionHead;
  int linesForDescriptionLine;
};

// Prints entities of the current LDS diagram, each on pages of its own.
class EntityPages {
 public:
  EntityPages(ReportRun& run, const EntityBlocks& blocks, const EntitySpacing& spacing);

  // Prints the entity that is the run unit.
  void ENT_PRINT_ENTITY();

 private:
  void ENT_PAGE_HEADER();
  void ENT_VOLUMES_HEAD();
  void ENT_PRINT_VOLUMES(const ENTITY& entity);
  void ENT_DESCRIPTION_HEAD();
  void ENT_PRINT_DESCRIPTION();
  void ENT_RELATIONSHIPS_HEAD(std::string_view title);
  void ENT_PRINT_RELATIONSHIPS(std::string_view memberSet, std::string_view ownerSet,
                               std::string_view title);
  void printRelationship(std::string_view ownerSet);
  void ENT_ITEMS_HEAD();
  void ENT_PRINT_ITEMS();
  void printItem();

  ReportRun& run_;
  ReportFrame& frame_;
  Database& db_;
  EntityBlocks blocks_;
  EntitySpacing spacing_;
  std::string diagram_;
  ObjectLine entityLine_;
};

}  // namespace talmerion::reports
