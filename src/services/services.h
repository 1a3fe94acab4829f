#pragma once

#include <string_view>

#include "services/description_editor.h"
#include "services/field_editor.h"
#include "services/forms.h"
#include "services/keyboard.h"
#include "services/message_file.h"
#include "services/numeric_fields.h"
#include "services/pick_request.h"
#include "services/questions.h"
#include "services/report_printer.h"
#include "services/screen.h"
#include "services/transaction.h"

namespace talmerion {

// The modules of the library, wired to each other for one run of one transaction.
class Services {
 public:
  explicit Services(const Session& session);
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Starts the screen and reads PARAMS.DAT and the message file from the system directory.
  void FM_START(std::string_view directory);
  // GI_SETUP with the forms' own colours.
  void setUpPickLists(std::string_view directory);
  [[nodiscard]] PassingLegend passingLegend(Msg message) { return {screen, forms, message}; }

  Machine& machine;
  Database& db;
  Screen screen;
  Keyboard keyboard;
  MessageFile messages;
  FieldEditor editor;
  Forms forms;
  NumericFields numbers;
  Questions questions;
  PickLists pickLists;
  DescriptionEditor descriptions;
  ReportPrinter printer;

 private:
  void FM_READ_PARAMS(std::string_view directory);
};

}  // namespace talmerion
