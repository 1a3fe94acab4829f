#include "flowload/error_report.h"

#include <array>
#include <utility>

#include "base/text.h"

namespace talmerion::flowload {
namespace {

using enum REPORT_CODE;

constexpr PRINT_MODES LABEL_MODES{PrintMode::NormalType};
constexpr PRINT_MODES VALUE_MODES{PrintMode::DoubleStrike, PrintMode::NormalType};
constexpr int LINES_FOR_AN_ENTRY = 6;

// In the order of the codes.
constexpr auto MESSAGES = std::to_array<std::string_view>({
    "    Invalid process reference number : ",
    "    Invalid data store reference number : ",
    "    Data flow joins two data stores : ",
    "    Inconsistent usage of data flow : ",
    "    Invalid process reference number for this diagram : ",
    "    Cyclic DFD, invalid process for this diagram : ",
    "    Invalid data flow name : ",
    "    Invalid external source name : ",
    "    Missing name or reference number on ",
    "    Invalid data store name : ",
    "    Duplicate data flow name : ",
    "    Inconsistent process name : ",
    "    Warning - process description will be lost : ",
    "    Warning - data store / entity association will be lost : ",
    "    Warning - function association will be lost : ",
    "    Warning - event association will be lost : ",
    "",
    "    No data flows to or from object : ",
    "    Duplicate process reference number : ",
    "    Inconsistent data store name and reference ",
    "    Data flow starts or ends at expansion box : ",
    "    This picture has not been loaded as it is unused",
    "    Incorrect process at start or end of flow : ",
    "    Too many data flows in picture",
    "    Too many data stores, processes and entities in picture",
    "    Picture ends early, without the line : ",
    "    Id is not a number from -32767 to 32767 : ",
    "    Field is too long : ",
    "    Value is too long : ",
    "    Picture cannot be read : ",
});
static_assert(MESSAGES.size() == static_cast<std::size_t>(UnreadablePicture) + 1);

bool isWarning(REPORT_CODE code) {
  return (code >= DescriptionLost && code <= EventAssociationLost) || code == UnusedPicture;
}

// The value that follows the message on its line.
std::string_view subjectOf(const ReportEntry& entry) {
  switch (entry.code) {
    case FlowJoinsStores:
    case InconsistentFlow:
    case FlowOffPicture: return entry.value3;
    case InconsistentStore: return {};
    default: return entry.value1;
  }
}

}  // namespace

void ErrorReport::HLF_REPORT_LINE(std::string_view processNumber, std::string_view setText,
                                  const ReportEntry& entry) {
  const bool isFirst = !std::exchange(open_, true);
  if (isFirst) printer_.LP_START_REPORT();
  if (isFirst || printer_.LP_NEED_LINES(LINES_FOR_AN_ENTRY)) printPageHeading(setText);
  if (entry.code != EarlierFlowUse) {
    printEntryHeading(processNumber, entry.code);
    printMessage(entry);
  }
  printDetails(entry);
  // The earlier use of an inconsistent flow follows without a gap.
  if (entry.code != InconsistentFlow) printer_.LP_SKIP_LINES(1);
}

void ErrorReport::end() {
  if (std::exchange(open_, false)) printer_.LP_END_REPORT();
}

void ErrorReport::printPageHeading(std::string_view setText) {
  printRule();
  printer_.LP_PUT_TEXT_AT(1, "Error report for DFD Load/Reload function", LABEL_MODES);
  print(53, "Date", 59, printer_.state().date);
  printer_.LP_PUT_TEXT_AT(73, "Page", LABEL_MODES);
  printer_.LP_PUT_INT_AT(77, printer_.state().pageNumber, 4, VALUE_MODES);
  printer_.LP_NEW_LINE();
  print(1, "DFD diagram set", 17, setText);
  printer_.LP_NEW_LINE();
  printRule();
  printer_.LP_SKIP_LINES(2);
}

void ErrorReport::printRule() {
  printer_.LP_SET_MODE(LABEL_MODES);
  printer_.LP_PUT_REPEATED('-', printer_.state().pageColumns);
  printer_.LP_NEW_LINE();
}

void ErrorReport::printEntryHeading(std::string_view processNumber, REPORT_CODE code) {
  const std::string_view warning =
      processNumber.empty() ? "WARNING " : "WARNING on DFD expansion of ";
  print(isWarning(code) ? warning : "ERROR on dfd expansion of ", processNumber);
  printer_.LP_NEW_LINE();
}

void ErrorReport::printMessage(const ReportEntry& entry) {
  print(MESSAGES.at(static_cast<std::size_t>(entry.code)), subjectOf(entry));
  printer_.LP_NEW_LINE();
}

void ErrorReport::printDetails(const ReportEntry& entry) {
  switch (entry.code) {
    case FlowJoinsStores:
    case InconsistentFlow:
    case FlowOffPicture: printFlowEnds("    Flow between ", entry); break;
    case EarlierFlowUse:
      printFlowEnds("    Last used between ", entry);
      printer_.LP_NEW_LINE();
      print(1, "    On DFD process ", 20, entry.value3);
      break;
    case InvalidStoreName: print(1, "    Data store ref ", 22, entry.value2); break;
    case DuplicateFlowName: print("    Previously used on ", entry.value2); break;
    case InconsistentProcessName: {
      print("    Process ref ", entry.value2);
      printer_.LP_NEW_LINE();
      print(1, "    Last used as ", 18, entry.value3);
      const int column = 19 + lengthOf(entry.value3);
      print(column, " on DFD process ", column + 17, entry.value4);
      break;
    }
    case InconsistentStore:
      printStore("    Name ", 12, entry.value2, entry.value1);
      printer_.LP_NEW_LINE();
      printStore("    Previous name ", 17, entry.value4, entry.value3);
      break;
    default:
      if (entry.code < PictureEndsEarly) return;
      printPlaceInFile(entry);
  }
  printer_.LP_NEW_LINE();
}

void ErrorReport::printFlowEnds(std::string_view label, const ReportEntry& entry) {
  print(label, entry.value1);
  const int used = lengthOf(label) + lengthOf(entry.value1);
  print(used + 2, " and ", used + 8, entry.value2);
}

void ErrorReport::printStore(std::string_view label, int column, std::string_view name,
                             std::string_view reference) {
  print(1, label, column, name);
  print(lengthOf(name) + 14, " ref ", lengthOf(name) + 21, reference);
}

void ErrorReport::printPlaceInFile(const ReportEntry& entry) {
  print("    In file ", entry.value2);
  if (!entry.value3.empty()) print(", line ", entry.value3);
  if (!entry.value4.empty()) print("; the most characters that fit are ", entry.value4);
}

void ErrorReport::print(int labelColumn, std::string_view label, int valueColumn,
                        std::string_view value) {
  printer_.LP_PUT_TEXT_AT(labelColumn, label, LABEL_MODES);
  printer_.LP_PUT_TEXT_AT(valueColumn, value, VALUE_MODES);
}

}  // namespace talmerion::flowload
