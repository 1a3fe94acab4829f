#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/database/database.h"
#include "schema/reference.h"
#include "services/report_printer.h"
#include "services_a/library/conventions.h"
#include "services_a/library/library.h"
#include "services_a/lists/lists.h"
#include "services_a/objects/navigation.h"
#include "services_a/reporting/report_frame.h"
#include "services_a/reporting/report_options.h"

namespace talmerion::reports {

using namespace earlier;

// One run of a report program: the started library, the lists, and the frame of its reports.
class ReportRun {
 public:
  // Opens the repository, starts the library and shows the program's title.
  ReportRun(const Session& session, ScreenMsg title, const ReportStyle& style);

  template <class Message>
  void show(Message message) {
    library.messages.MS_SHOW_MESSAGE(message);
  }

  // Asks which objects to report, with the hot keys on. Nothing when the user leaves.
  std::optional<REPORT_CHOICE> choose(OBJECT_KIND kind);

  // Whether the choice holds an object to print. When it holds none, as when a search emptied the
  // list, the user is told that there is nothing to print.
  bool offersAnything(OBJECT_KIND kind, const REPORT_CHOICE& choice);

  // Calls `print` for each chosen entity, relationship or data item name until the report is
  // cancelled. The object is then the run unit; a marked data item stands for all its names.
  void forEachChosen(OBJECT_KIND kind, const REPORT_CHOICE& choice,
                     const std::function<void()>& print);

  // The same for the members of a set, from the one that `first` has just found. `print` must leave
  // the set's current member as it is.
  void forEachMember(std::string_view set, DbStatus first, const std::function<void()>& print);

  Library library;
  Lists lists{library};
  ReportFrame frame;
  Database& db = library.db;
  ReportPrinter& printer = library.printer;

 private:
  void forMarked(OBJECT_KIND kind, const Reference& reference, const std::function<void()>& print);
};

// One choice on an option screen, and the screens that draw its box.
struct Option {
  ScreenMsg ticked;
  ScreenMsg unticked;
  bool on = false;

  void toggle(ReportRun& run) {
    on = !on;
    run.show(on ? ticked : unticked);
  }
};

}  // namespace talmerion::reports
