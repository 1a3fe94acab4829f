// The relationship description.

#include "reports/object_pages.h"
#include "reports/reports.h"
#include "schema/lds.h"

namespace talmerion::reports {
namespace {

constexpr ReportStyle STYLE =
    diagramReportStyle("RELATIONSHIP DESCRIPTION", 26, 4, Prompt::ReportCancelledChooseAgain);
constexpr CURRENCY_SLOT RELATIONSHIP_SLOT = 3;

// Prints relationships of the current LDS diagram, each on pages of its own.
class RelationshipPages {
 public:
  explicit RelationshipPages(ReportRun& run)
      : run_(run),
        frame_(run.frame),
        db_(run.db),
        diagram_(memberItem(db_, "LDNAME", "LDSDIAGS")) {}

  // Prints the relationship that is the run unit, and leaves it current in RELFROM and RELTO.
  void REL_PRINT_RELATIONSHIP() {
    // Reading an end or a line of description moves the run unit, so both ends and the description
    // start from this slot.
    required(db_.DML_SAVE_RUN_UNIT(RELATIONSHIP_SLOT));
    const RELSHIP relationship = required(db_.DML_GET_RUN_UNIT<RELSHIP>());
    // Sets the continuation back to 0 as well, so the numbering of pages starts anew for each
    // relationship.
    relationshipLine_ = {relationship.RENAME, relationship.REREF};
    REL_PAGE_HEADER();
    printEnd("Master", "RELFROM");
    printEnd("Detail", "RELTO");
    printFlags(relationship);
    printVolumes(relationship);
    REL_PRINT_DESCRIPTION();
    run_.printer.LP_NEW_PAGE();
  }

 private:
  void REL_PAGE_HEADER() {
    printDiagramHeading(frame_, diagram_);
    frame_.endLines(3);
    relationshipLine_.print(frame_, "Relationship");
    frame_.endLines();
  }

  // Goes down to the next line of the fixed part, which a short page cannot hold whole.
  void startLine(int lineEnds = 2) {
    frame_.endLines(lineEnds);
    // The line ends come first, so the check is made on the line about to be filled. On a new page
    // the header has ended its own line, and two more ends leave a gap below it.
    if (!run_.printer.LP_NEED_LINES(1)) return;
    REL_PAGE_HEADER();
    frame_.endLines(2);
  }

  void printEnd(std::string_view label, std::string_view set) {
    // Makes the saved relationship the current member of the set again and its owner the run unit,
    // which is read as the entity. The walk in printRelationships steps on from this member.
    required(db_.DML_MEMBER_FROM_SLOT(set, RELATIONSHIP_SLOT));
    const ENTITY entity = required(db_.DML_GET_RUN_UNIT<ENTITY>());
    startLine();
    printNamed(frame_, label, entity.ENNAME, entity.ENREF);
  }

  void printFlags(const RELSHIP& relationship) {
    startLine();
    frame_.label(1, "Role");
    frame_.value(VALUE_COLUMN, relationship.role);
    frame_.label(49, "Optional");
    // A single character has no terminator, so its length is given with its address.
    frame_.value(59, {&relationship.optional, 1});
    frame_.label(68, "One-to-one");
    frame_.value(80, {&relationship.RESINGLE, 1});
  }

  void printVolumes(const RELSHIP& relationship) {
    // Three line ends leave two blank lines above the volumes, where the other lines have one.
    startLine(3);
    frame_.label(1, "Volumes");
    frame_.label(16, "Minimum");
    frame_.value(25, relationship.minimum);
    frame_.label(40, "Maximum");
    frame_.value(49, relationship.maximum);
    frame_.label(64, "Average");
    frame_.value(73, relationship.average);
    startLine();
    frame_.label(1, "Vol Comment");
    frame_.value(VALUE_COLUMN, relationship.comment);
    frame_.endLines();
  }

  void REL_DESCRIPTION_HEAD() {
    frame_.endLines(2);
    frame_.label(1, "Relationship Description");
    frame_.endLines(2);
  }

  void REL_PRINT_DESCRIPTION() {
    // Block's defaults fit this head: its four line ends put the first row on the fifth line, and
    // linesWithRows asks for five.
    printBlock(run_, RELATIONSHIP_SLOT,
               {.set = "DESCRIPS",
                .pageHeader = [this] { REL_PAGE_HEADER(); },
                .head = [this] { REL_DESCRIPTION_HEAD(); },
                .row = [this] { printDescriptionLine(run_); }});
  }

  ReportRun& run_;
  ReportFrame& frame_;
  Database& db_;
  std::string diagram_;
  ObjectLine relationshipLine_;
};

void printRelationships(ReportRun& run, const REPORT_CHOICE& choice) {
  RelationshipPages pages(run);
  const auto print = [&] { pages.REL_PRINT_RELATIONSHIP(); };
  // A picked list, or a choice not tied to one entity, is walked by forEachChosen. Otherwise the
  // relationships are reached through the sets that the entity owns.
  if (choice.pickedList() || !choice.ofOneEntity) {
    return run.forEachChosen(OBJECT_KIND::Relationship, choice, print);
  }
  // The entity as master, then as detail: a relationship with itself is met both times.
  for (const std::string_view set : {"RELFROM", "RELTO"}) {
    // Both passes start from the entity that is the current member of ENTITIES.
    run.forEachMember(set, run.db.DML_FIND_FIRST_OF_MEMBER(CO_NAME_PAIR(set, "ENTITIES")), print);
    // forEachMember prints before it tests for cancelling, so without this check a report
    // cancelled in the first pass would still print a relationship from the second.
    if (run.frame.cancelled()) break;
  }
}

void REL_RUN(Session& session) {
  ReportRun run(session, ScreenMsg::RelationshipDescriptionTitle, STYLE);
  while (const std::optional<REPORT_CHOICE> choice = run.choose(OBJECT_KIND::Relationship)) {
    if (!run.offersAnything(OBJECT_KIND::Relationship, *choice)) continue;
    run.frame.run([&] { printRelationships(run, *choice); });
  }
}

}  // namespace

const Transaction LINKPRINT = transaction("linkprint", REL_RUN, true);

}  // namespace talmerion::reports
