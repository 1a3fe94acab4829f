// The item usage summary: the relations and entities that use each data item name.

#include "base/text.h"
#include "reports/object_pages.h"
#include "reports/reports.h"
#include "schema/lds.h"
#include "schema/names.h"

namespace talmerion::reports {
namespace {

constexpr ReportStyle STYLE{.title = "DATA INVENTORY ITEM USAGE SUMMARY", .titleColumn = 23};

constexpr int LINES_FOR_NAME = 10;
constexpr int LINES_FOR_USE = 6;
constexpr int NAME_WIDTH = Name::capacity();

// The name's heading.
constexpr int NAME_REF_LABEL_COLUMN = 55;
// Must match where printNamed puts the reference for a label at 55, which is 55 + 59 - 54 = 60, or
// the underline misses it.
constexpr int NAME_REF_COLUMN = 60;

// The columns of a row: who uses the name, and as what.
constexpr int USER_COLUMN = 5;
constexpr int USER_REF_COLUMN = 36;
constexpr int ITEM_COLUMN = 42;
constexpr int ITEM_REF_COLUMN = 73;

// What is printed besides the raw relations.
struct UsageOptions {
  bool optimisedRelations = false;
  bool entities = false;
};

// Prints the uses of one name after another: the raw relations, then the optional blocks. The
// caller prints the first page header, and PRINT_DATA_ITEM adds others as pages fill. nameLine_
// holds the name throughout, for repeated headings, for the search among a relation's fields and
// for the names with roles.
class UsagePages {
 public:
  UsagePages(ReportRun& run, const UsageOptions& options)
      : run_(run), frame_(run.frame), db_(run.db), options_(options) {}

  void PRINT_PAGE_HEADER() {
    frame_.ruledHeading();
    frame_.endLines(2);
  }

  // Prints the name that is the current member of DSLINKS.
  void PRINT_DATA_ITEM() {
    // Copied at the start, since the blocks move the run unit. The assignment also restarts the
    // continuation count for this name.
    nameLine_ = {memberItem<Name>(db_, "DSNAME", "DSLINKS"),
                 ownerItem<Reference>(db_, "DIREF", "DSLINKS")};
    showProgress();
    if (run_.printer.LP_NEED_LINES(LINES_FOR_NAME)) PRINT_PAGE_HEADER();
    PRINT_GH();
    PRINT_RELATIONS("RAWSYN");
    // Parts the blocks with a blank line, unless a new page has just been started. It also makes
    // sure that the next block's head has room, as PRINT_SET_HEAD makes no check of its own.
    if (!continuedOnNewPage()) frame_.endLines();
    if (options_.optimisedRelations) PRINT_RELATIONS("RLNSYN");
    if (!continuedOnNewPage()) frame_.endLines();
    if (options_.entities) PRINT_ENTITIES_USING();
  }

 private:
  // Not over a report that is on the screen.
  void showProgress() {
    constexpr int ROW = 2;
    constexpr int REFERENCE_COLUMN = 39;
    constexpr int NAME_COLUMN = 45;
    if (run_.printer.isOnScreen()) return;
    run_.library.write(ROW, REFERENCE_COLUMN, Slot::Banner, nameLine_.reference);
    // Padded to full width so that a short name wipes out what is left of a longer one before it.
    run_.library.write(ROW, NAME_COLUMN, Slot::Banner, leftAligned(nameLine_.name, NAME_WIDTH));
  }

  void PRINT_GH() {
    frame_.endLines();
    nameLine_.print(frame_, "Data Item", NAME_REF_LABEL_COLUMN);
    frame_.endLines();
    frame_.useValueModes();  // the blanks before the underline too
    frame_.underline(VALUE_COLUMN, MAX_NAME_LENGTH);
    frame_.underline(NAME_REF_COLUMN, Reference::capacity());
    frame_.endLines();
  }

  // Starts a new page under the name's heading when this one is nearly full.
  bool continuedOnNewPage() {
    if (!run_.printer.LP_NEED_LINES(LINES_FOR_USE)) return false;
    PRINT_PAGE_HEADER();
    PRINT_GH();
    return true;
  }

  void PRINT_SET_HEAD(std::string_view set) {
    // This head takes an extra line, because a diagram's name gets a line to itself above its
    // entities.
    if (set == "EDISYN") {
      frame_.label(1, "LDS Diagram");
      frame_.endLines();
      frame_.label(USER_COLUMN, "Entity Name");
    } else {
      frame_.label(USER_COLUMN, set == "RAWSYN" ? "RAW" : "OPT");
      frame_.label(9, "Relation Name");
    }
    frame_.label(38, "Ref");
    frame_.label(ITEM_COLUMN, "Item");
    frame_.label(75, "Ref");
    frame_.endLines();
  }

  // Prints the set's head and finds the name's first member there; without one, a blank line.
  bool startUses(std::string_view set) {
    PRINT_SET_HEAD(set);
    // The owner is the current member of DSLINKS, so a block must leave that member in place for
    // the next one. The member found here is where DML_FIND_NEXT goes on from.
    if (findFirstOwned(db_, set, "DSLINKS")) return true;
    frame_.endLines();
    return false;
  }

  void printUser(std::string_view name, std::string_view reference) {
    frame_.value(USER_COLUMN, name);
    frame_.value(USER_REF_COLUMN, reference);
  }

  void printUse(std::string_view name, std::string_view reference) {
    // A name joined with its role can be longer than a plain name and is cut to the column's
    // width.
    frame_.value(ITEM_COLUMN, cutTo(name, NAME_WIDTH));
    frame_.value(ITEM_REF_COLUMN, reference);
    frame_.endLines();
  }

  void PRINT_RELATIONS(std::string_view set) {
    FieldList& fields = run_.lists.fields;
    for (bool more = startUses(set); more; more = found(db_.DML_FIND_NEXT(set))) {
      // Comes before RF_OPEN_FIELDS, which is handed no relation and has to go by the currency.
      alignMember(db_, "RLNREFS", set);
      const RELATION relation = required(db_.DML_GET_MEMBER<RELATION>(set));
      fields.RF_OPEN_FIELDS();
      // The name may stand in several fields of one relation. Each gets a row, but the relation is
      // named on the first only: two matching fields give one row with the relation and one with
      // its left half blank. A relation without a match prints nothing.
      for (bool first = true; found(fields.RF_FIND_FIELD(nameLine_.name, Direction::Forward));
           first = false) {
        const FIELD_ENTRY field = required(fields.RF_GET_FIELD());
        // Checked before each row, so a new page repeats the name's heading and the set's head
        // above it.
        if (continuedOnNewPage()) PRINT_SET_HEAD(set);
        if (first) printUser(relation.RLNAME, relation.RLREF);
        printUse(field.name, field.reference);
      }
    }
  }

  // A diagram and an entity are named only where they change.
  void PRINT_ENTITIES_USING() {
    std::string previousDiagram;
    Reference previousEntity;
    for (bool more = startUses("EDISYN"); more; more = found(db_.DML_FIND_NEXT("EDISYN"))) {
      // The link is copied before its owner in EDIORDER, the entity, becomes the run unit.
      const EDIXR link = required(db_.DML_GET_RUN_UNIT<EDIXR>());
      required(db_.DML_FIND_OWNER("EDIORDER"));
      const ENTITY entity = required(db_.DML_GET_RUN_UNIT<ENTITY>());
      // Makes the entity the current member of ENTITIES, so that the diagram can be read as its
      // owner there.
      required(db_.DML_MEMBER_FROM_OWNER("ENTITIES,EDIORDER"));
      const std::string diagram = ownerItem(db_, "LDNAME", "ENTITIES");

      if (continuedOnNewPage()) PRINT_SET_HEAD("EDISYN");
      if (diagram != previousDiagram) {
        frame_.value(1, diagram);
        frame_.endLines();
      }
      // Compared with the row before only, so an entity that turns up again after another one is
      // named again.
      if (entity.ENREF != previousEntity) printUser(entity.ENNAME, entity.ENREF);
      printUse(nameWithRole(nameLine_.name, link.EDROLE), link.EDREF);
      previousDiagram = diagram;
      previousEntity = entity.ENREF;
    }
  }

  ReportRun& run_;
  ReportFrame& frame_;
  Database& db_;
  UsageOptions options_;
  ObjectLine nameLine_;
};

// Nothing when the user leaves.
std::optional<UsageOptions> CHOOSE_OPTIONS(ReportRun& run) {
  constexpr Area OPTIONS_AREA{2, 0, 22, LAST_COLUMN};
  Option optimised{ScreenMsg::SecondBoxTicked, ScreenMsg::SecondBoxEmpty};
  Option entities{ScreenMsg::ThirdBoxTicked, ScreenMsg::ThirdBoxEmpty};

  run.show(ScreenMsg::UsageOptions);
  run.show(Prompt::ChooseUsageOptions);
  run.show(optimised.unticked);
  run.show(entities.unticked);
  run.show(Legend::HelpOnly);
  while (true) {
    const KEY_CODE key = run.library.keys.KB_GET_KEY_WITH_HELP({Key::Esc, Key::End, 'A', 'B'});
    // A toggle redraws its own box and the loop waits on; only Esc and End get past this point.
    if (key == 'A' || key == 'B') {
      (key == 'A' ? optimised : entities).toggle(run);
      continue;
    }
    // Cleared on both ways out, so the options do not stay on the screen behind what follows.
    run.library.screen.DS_CLEAR_WINDOW(OPTIONS_AREA, WHITE);
    if (key == Key::Esc) return std::nullopt;
    return UsageOptions{optimised.on, entities.on};
  }
}

void printUsage(Session& session) {
  ReportRun run(session, ScreenMsg::ItemUsageTitle, STYLE);
  const std::optional<UsageOptions> options = CHOOSE_OPTIONS(run);
  // There is no loop here: leaving either screen, or finding nothing to print, ends the program,
  // and so does a finished report.
  if (!options) return;
  const std::optional<REPORT_CHOICE> choice = run.choose(OBJECT_KIND::DataItemName);
  if (!choice || !run.offersAnything(OBJECT_KIND::DataItemName, *choice)) return;

  UsagePages pages(run, *options);
  // Shown before printing starts, since showProgress writes each name and reference on to the
  // screen.
  run.show(ScreenMsg::UsageProgress);
  run.frame.run([&] {
    // Heads the first page, as PRINT_DATA_ITEM prints a page header only when room runs out.
    pages.PRINT_PAGE_HEADER();
    run.forEachChosen(OBJECT_KIND::DataItemName, *choice, [&] { pages.PRINT_DATA_ITEM(); });
  });
}

}  // namespace

const Transaction USAGEPRINT = transaction("usageprint", printUsage, true);

}  // namespace talmerion::reports
