#pragma once

#include <string>
#include <string_view>

#include "services/findings_report.h"
#include "services/report_printer.h"

namespace talmerion::ldspds {

// The decisions that the generator takes on the user's behalf.
enum class Exception {
  NoEntities = 1,
  RecordRenamed = 2,
  SetRenamed = 3,
  ElementRenamed = 4,
  IndexKeyInvented = 5,
  FirstUnitAsKey = 8,
  KeyInvented = 9,
  UsageGuessed = 10,
  IndexKeysAdded = 12,
  AddedElementLine = 13,
  BucketArea = 16,
  ViaSetGuessed = 17,
  BucketRecordLine = 18,
};

// The texts that a message speaks of. Each message uses a few.
struct Subjects {
  std::string_view entity;
  std::string_view record;
  std::string_view item;
  std::string_view element;
  std::string_view group;
  std::string_view master;
  std::string_view relationship;
  std::string_view set;
  std::string_view area;
  std::string_view detail;  // the kind of key, the usage and picture, or a count
};

// The report starts with its first message, so a run without exceptions prints nothing.
class ExceptionReport {
 public:
  explicit ExceptionReport(ReportPrinter& printer);

  void SR_OPEN(std::string_view printerProfile, std::string_view lds, std::string_view schema);
  void SR_MESSAGE(Exception code, const Subjects& subjects);
  void SR_CLOSE() { pages_.end(); }

 private:
  void SR_HEADING() { pages_.printHeading({{"LDS", lds_}, {"Schema", schema_}}); }

  ReportPrinter& printer_;
  FindingsReport pages_;
  std::string lds_;
  std::string schema_;
};

}  // namespace talmerion::ldspds
