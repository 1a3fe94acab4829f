/*
 * Prints the findings of a command as entries of a heading, a message and details, on pages that
 * FindingsReport manages. The code of an entry decides its message, whether it is an error or a
 * warning, and which detail lines follow. The four values have no fixed meaning; each code uses
 * them in its own way, so subjectOf and printDetails must agree with whoever fills the entry. An
 * inconsistent flow takes two calls, the second with EarlierFlowUse, which adds details only.
 */
#include "flowload/error_report.h"

#include <array>

#include "base/text.h"

namespace talmerion::flowload {
namespace {

using enum REPORT_CODE;

constexpr FindingsReport::Style STYLE{
    .title = "Error report for DFD Load/Reload function",
    .valueModes = {PrintMode::DoubleStrike, PrintMode::NormalType},
    .subjectColumn = 17,
    .emptyLines = 2};
// Matches an inconsistent flow with its earlier use: heading, message and one line of flow ends,
// then two more lines and a gap, which makes six.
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
// Fails the build when a code is added without its message, as long as UnreadablePicture stays the
// last code.
static_assert(MESSAGES.size() == static_cast<std::size_t>(UnreadablePicture) + 1);

// Relies on the codes from DescriptionLost to EventAssociationLost being adjacent in REPORT_CODE;
// an error code put between them would print as a warning.
bool isWarning(REPORT_CODE code) {
  return (code >= DescriptionLost && code <= EventAssociationLost) || code == UnusedPicture;
}

// The value that follows the message on its line.
std::string_view subjectOf(const ReportEntry& entry) {
  // For a flow, value1 and value2 hold its two ends, so its name comes in value3. An inconsistent
  // store has nothing here, since the details print both of its names and references.
  switch (entry.code) {
    case FlowJoinsStores:
    case InconsistentFlow:
    case FlowOffPicture: return entry.value3;
    case InconsistentStore: return {};
    default: return entry.value1;
  }
}

}  // namespace

ErrorReport::ErrorReport(ReportPrinter& printer) : printer_(printer), pages_(printer, STYLE) {}

void ErrorReport::HLF_REPORT_LINE(std::string_view processNumber, std::string_view setText,
                                  const ReportEntry& entry) {
  // True when a page has been started, which then needs its heading before the entry.
  if (pages_.beginEntry(LINES_FOR_AN_ENTRY)) pages_.printHeading({{"DFD diagram set", setText}});
  if (entry.code != EarlierFlowUse) {
    printEntryHeading(processNumber, entry.code);
    printMessage(entry);
  }
  printDetails(entry);
  // The earlier use of an inconsistent flow follows without a gap.
  if (entry.code != InconsistentFlow) printer_.LP_SKIP_LINES(1);
}

void ErrorReport::printEntryHeading(std::string_view processNumber, REPORT_CODE code) {
  // An empty number means the whole set, so the warning then names no expansion.
  const std::string_view warning =
      processNumber.empty() ? "WARNING " : "WARNING on DFD expansion of ";
  print(isWarning(code) ? warning : "ERROR on dfd expansion of ", processNumber);
  printer_.LP_NEW_LINE();
}

void ErrorReport::printMessage(const ReportEntry& entry) {
  // A code beyond the table makes at throw instead of reading past the end.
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
      pages_.print(1, "    On DFD process ", 20, entry.value3);
      break;
    case InvalidStoreName: pages_.print(1, "    Data store ref ", 22, entry.value2); break;
    case DuplicateFlowName: print("    Previously used on ", entry.value2); break;
    case InconsistentProcessName: printOtherName(entry); break;
    // The values come in pairs: value1 is the reference and value2 the name found now, value3 and
    // value4 the same for the previous use.
    case InconsistentStore:
      printStore("    Name ", 12, entry.value2, entry.value1);
      printer_.LP_NEW_LINE();
      printStore("    Previous name ", 17, entry.value4, entry.value3);
      break;
    default:
      // Codes before PictureEndsEarly that have no case of their own have no details. Returning
      // here also skips the line end below, which would print an empty line.
      if (entry.code < PictureEndsEarly) return;
      printPlaceInFile(entry);
  }
  printer_.LP_NEW_LINE();
}

void ErrorReport::printFlowEnds(std::string_view label, const ReportEntry& entry) {
  print(label, entry.value1);
  // The columns follow the text already printed: with used at 23, the word between the ends is
  // given column 25 and the second end column 31.
  const int used = lengthOf(label) + lengthOf(entry.value1);
  pages_.print(used + 2, " and ", used + 8, entry.value2);
}

void ErrorReport::printOtherName(const ReportEntry& entry) {
  print("    Process ref ", entry.value2);
  printer_.LP_NEW_LINE();
  pages_.print(1, "    Last used as ", 18, entry.value3);
  // A name of 6 characters starts at column 18 and ends at 23, so the next label is given column
  // 25 and the process number column 42.
  const int column = 19 + lengthOf(entry.value3);
  pages_.print(column, " on DFD process ", column + 17, entry.value4);
}

void ErrorReport::printStore(std::string_view label, int column, std::string_view name,
                             std::string_view reference) {
  pages_.print(1, label, column, name);
  pages_.print(lengthOf(name) + 14, " ref ", lengthOf(name) + 21, reference);
}

void ErrorReport::printPlaceInFile(const ReportEntry& entry) {
  print("    In file ", entry.value2);
  if (!entry.value3.empty()) print(", line ", entry.value3);
  if (!entry.value4.empty()) print("; the most characters that fit are ", entry.value4);
}

}  // namespace talmerion::flowload
