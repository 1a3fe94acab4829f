/*
 * Takes a report program from start-up through the choice of objects to the walk over them. Each
 * object is made the run unit before the printing callback is called. A walk by name finds its
 * place again from the last name, so the callback may move the currency; a walk over a set needs
 * its current member left alone.
 */
#include "reports/report_run.h"

namespace talmerion::reports {

ReportRun::ReportRun(const Session& session, ScreenMsg title, const ReportStyle& style)
    : library(session), frame(library, style) {
  library.start();
  show(title);
}

std::optional<REPORT_CHOICE> ReportRun::choose(OBJECT_KIND kind) {
  library.video.setHotKeys(true);
  return ReportOptions(library, lists).RG_REPORT_OPTIONS(kind);
}

bool ReportRun::offersAnything(OBJECT_KIND kind, const REPORT_CHOICE& choice) {
  // The dialogue lists one entity's relationships only when it has some.
  if (choice.pickedList() || choice.ofOneEntity) return true;
  // The same walk as in forEachChosen, so an object found here is the first one printed there.
  const Walk walk{kind, NO_PREFIX, Order::ByName, choice.startName};
  if (found(lists.finder.AC_STEP_OBJECT(walk, Move::First))) return true;
  library.tell(Prompt::NothingToPrint);
  return false;
}

void ReportRun::forEachChosen(OBJECT_KIND kind, const REPORT_CHOICE& choice,
                              const std::function<void()>& print) {
  if (choice.pickedList()) {
    for (const Reference& reference : choice.marked) {
      forMarked(kind, reference, print);
      if (frame.cancelled()) break;
    }
    return;
  }
  // Printing moves the currency, so each step starts from the name that was reached last.
  const Walk walk{kind, NO_PREFIX, Order::ByName, choice.startName};
  const std::string_view set = AC_KIND_SET(kind, Order::ByName).value();
  std::string name;
  for (Move move = Move::First;
       found(lists.finder.AC_STEP_OBJECT(walk, move, name)) && !frame.cancelled();
       move = Move::Next) {
    // The name is kept before printing, and the record is made the run unit for the callback.
    name = memberName(db, set);
    required(db.DML_RUN_UNIT_FROM_MEMBER(set));
    print();
  }
}

void ReportRun::forMarked(OBJECT_KIND kind, const Reference& reference,
                          const std::function<void()>& print) {
  if (kind == OBJECT_KIND::DataItemName) {
    // The reference leads to the data item, and its names are then walked as members of DSLINKS.
    // An item without a name counts as a failure here.
    required(db.DML_FIND_BY_KEY("DIREFS", reference));
    forEachMember("DSLINKS", required(db.DML_FIND_FIRST_OF_MEMBER("DSLINKS,DIREFS")), print);
  } else {
    required(db.DML_FIND_BY_KEY(AC_KIND_SET(kind, Order::ByReference).value(), reference));
    print();
  }
}

void ReportRun::forEachMember(std::string_view set, DbStatus first,
                              const std::function<void()>& print) {
  for (bool more = found(first); more; more = found(db.DML_FIND_NEXT(set))) {
    print();
    // Tested after printing, so the first member is printed even if the report is already
    // cancelled.
    if (frame.cancelled()) break;
  }
}

}  // namespace talmerion::reports
