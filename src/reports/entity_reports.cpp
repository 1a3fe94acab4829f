// The entity summary and the entity description.

#include "reports/entity_pages.h"
#include "reports/reports.h"

namespace talmerion::reports {
namespace {

constexpr ReportStyle SUMMARY_STYLE =
    diagramReportStyle("ENTITY SUMMARY", 33, 8, Prompt::ReportCancelledBackToOptions);
// From the rule to the volumetrics there are four line ends here (2 + 2 + 0) and five in the
// description (3 + 1 + 1). The ends before the volumetrics play no part on continuation pages,
// which do not repeat that block.
constexpr EntitySpacing SUMMARY_SPACING{.endsAfterRule = 2,
                                        .endsAfterEntityLine = 2,
                                        .endsBeforeVolumes = 0,
                                        .endsAfterDescriptionHead = 2,
                                        .linesForDescriptionLine = 3};

// Both titles share one centre: 14 characters from column 33 end at 46, and 18 from column 31 end
// at 48. A title of another length needs another column.
constexpr ReportStyle DESCRIPTION_STYLE =
    diagramReportStyle("ENTITY DESCRIPTION", 31, 8, Prompt::ReportCancelledChooseAgain);
constexpr EntitySpacing DESCRIPTION_SPACING{.endsAfterRule = 3,
                                            .endsAfterEntityLine = 1,
                                            .endsBeforeVolumes = 1,
                                            .endsAfterDescriptionHead = 1,
                                            .linesForDescriptionLine = 2};

constexpr int LINES_FOR_LISTED_NAME = 4;

void printEntities(ReportRun& run, const REPORT_CHOICE& choice, const EntityBlocks& blocks,
                   const EntitySpacing& spacing) {
  // One object serves the whole report, so the diagram's name is read once, before printing moves
  // the currency. forEachChosen then makes each entity the run unit, as ENT_PRINT_ENTITY requires.
  EntityPages pages(run, blocks, spacing);
  run.forEachChosen(OBJECT_KIND::Entity, choice, [&] { pages.ENT_PRINT_ENTITY(); });
}

// Nothing when the user leaves.
std::optional<EntityBlocks> SUM_CHOOSE_OPTIONS(ReportRun& run) {
  // The boxes are local, so every return to this screen starts with all of them empty.
  Option description{ScreenMsg::FirstBoxTicked, ScreenMsg::FirstBoxEmpty};
  Option relationships{ScreenMsg::SecondBoxTicked, ScreenMsg::SecondBoxEmpty};
  Option items{ScreenMsg::ThirdBoxTicked, ScreenMsg::ThirdBoxEmpty};
  Option itemTexts{ScreenMsg::FourthBoxTicked, ScreenMsg::FourthBoxEmpty};

  run.library.video.setHotKeys(true);
  run.show(ScreenMsg::SummaryOptions);
  run.show(Prompt::ChooseSummaryOptions);
  run.show(Legend::SummaryOptionKeys);
  for (const Option& option : {description, relationships, items}) run.show(option.unticked);
  run.show(ScreenMsg::FourthBoxUnavailable);
  while (true) {
    switch (run.library.keys.KB_GET_KEY_WITH_HELP({Key::Esc, Key::End, 'A', 'B', 'C', 'D'})) {
      case 'A': description.toggle(run); break;
      case 'B': relationships.toggle(run); break;
      case 'C':
        items.toggle(run);
        // Either way of toggling the items clears their texts, so the texts can be on only while
        // the items are. After C, D, C, C the items are ticked and the texts are not.
        itemTexts.on = false;
        run.show(items.on ? itemTexts.unticked : ScreenMsg::FourthBoxUnavailable);
        break;
      case 'D':
        if (items.on) {
          itemTexts.toggle(run);
        } else {
          run.library.screen.DS_BELL();
        }
        break;
      case Key::End: return EntityBlocks{description.on, relationships.on, items.on, itemTexts.on};
      default: return std::nullopt;
    }
  }
}

void SUM_LIST_HEADER(ReportFrame& frame, std::string_view diagram) {
  printDiagramHeading(frame, diagram);
  frame.endLines(3);
  frame.label(VALUE_COLUMN, "Entity Name");
  frame.label(REF_COLUMN, "Ref");
  frame.endLines(2);
}

void listEntities(ReportRun& run, const REPORT_CHOICE& choice) {
  const std::string diagram = memberItem(run.db, "LDNAME", "LDSDIAGS");
  SUM_LIST_HEADER(run.frame, diagram);
  run.forEachChosen(OBJECT_KIND::Entity, choice, [&] {
    const ENTITY entity = required(run.db.DML_GET_RUN_UNIT<ENTITY>());
    // The header printed before the walk serves the first page; this one heads the pages that
    // follow.
    if (run.printer.LP_NEED_LINES(LINES_FOR_LISTED_NAME)) SUM_LIST_HEADER(run.frame, diagram);
    run.frame.value(VALUE_COLUMN, entity.ENNAME);
    run.frame.value(REF_COLUMN, entity.ENREF);
    run.frame.endLines();
  });
}

void SUM_RUN(Session& session) {
  ReportRun run(session, ScreenMsg::EntitySummaryTitle, SUMMARY_STYLE);
  while (const std::optional<EntityBlocks> blocks = SUM_CHOOSE_OPTIONS(run)) {
    const std::optional<REPORT_CHOICE> choice = run.choose(OBJECT_KIND::Entity);
    // Leaving the choice of entities, or choosing none that exist, leads back to the options and
    // not out of the program.
    if (!choice || !run.offersAnything(OBJECT_KIND::Entity, *choice)) continue;
    // The item texts need no test, as they cannot be on without the items.
    const bool namesOnly = !blocks->description && !blocks->relationships && !blocks->items;
    const std::optional<KEY_CODE> afterCancelling = run.frame.run([&] {
      if (namesOnly) return listEntities(run, *choice);
      printEntities(run, *choice, *blocks, SUMMARY_SPACING);
    });
    // An empty result does not equal Esc, so it leads back to the options, as does any other key.
    if (afterCancelling == Key::Esc) return;
  }
}

void DESC_RUN(Session& session) {
  constexpr EntityBlocks BLOCKS{.description = true, .relationships = true, .items = true};
  ReportRun run(session, ScreenMsg::EntityDescriptionTitle, DESCRIPTION_STYLE);
  // The choice is the outermost step here, since the blocks are fixed: leaving it ends the
  // program, and after a report it is asked again.
  while (const std::optional<REPORT_CHOICE> choice = run.choose(OBJECT_KIND::Entity)) {
    if (!run.offersAnything(OBJECT_KIND::Entity, *choice)) continue;
    run.frame.run([&] { printEntities(run, *choice, BLOCKS, DESCRIPTION_SPACING); });
  }
}

}  // namespace

const Transaction SUMPRINT = transaction("sumprint", SUM_RUN, true);
const Transaction DESCPRINT = transaction("descprint", DESC_RUN, true);

}  // namespace talmerion::reports
