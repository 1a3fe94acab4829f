/*
 * Words the generator's decisions and prints them as paragraphs. For each message, compose picks
 * the pieces of text, RunningText breaks them into lines of the page's width, and FindingsReport
 * is asked for room before anything is printed. A heading is printed when it says that one is due,
 * with the names that SR_OPEN kept, so SR_OPEN has to come before the first message. Some messages
 * open a list, whose lines are messages of their own and must follow directly.
 */
#include "ldspds/exception_report.h"

#include <algorithm>
#include <vector>

#include "ldspds/running_text.h"

namespace talmerion::ldspds {
namespace {

constexpr PRINT_MODES BOLD{PrintMode::Bold, PrintMode::NormalType};
constexpr FindingsReport::Style STYLE{.title = "Exception Report for Create IDMS Schema from LDS",
                                      .valueModes = BOLD,
                                      .subjectColumn = 9,
                                      .emptyLines = 1};

// A stretch of text in one type. It holds a view and no copy, so the caller's strings must last
// until the paragraph has been built. The constructors are implicit to let plain literals stand
// between names in the lists below.
struct Piece {
  Piece(const char* words) : text(words) {}
  Piece(std::string_view words, bool isName = false) : text(words), bold(isName) {}

  std::string_view text;
  bool bold = false;
};

Piece bold(std::string_view name) { return {name, true}; }

// linesNeeded counts the empty line before the message too: the single line of NoEntities asks for
// 2, and a list line, which has no gap, for 1.
struct Message {
  int linesNeeded;
  std::vector<Piece> pieces;
};

// Subjects that the caller left out are empty and would leave a hole in the sentence, so each
// caller has to fill those that its code uses.
Message compose(Exception code, const Subjects& of) {
  const Piece entity = bold(of.entity), record = bold(of.record), item = bold(of.item),
              element = bold(of.element), master = bold(of.master), set = bold(of.set);
  // The record's name follows the entity's where the two differ.
  const auto alias = [&](Piece piece) { return of.record == of.entity ? Piece("") : piece; };
  // clang-format off
  switch (code) {
    case Exception::NoEntities:
      return {2, {"WARNING:  no entities on LDS."}};
    case Exception::RecordRenamed:
      return {3, {"Duplicate name: entity ", entity, " converted to record ", record}};
    case Exception::SetRenamed:
      return {3, {"Duplicate name: relationship ", bold(of.relationship), " converted to set ",
                  set}};
    case Exception::ElementRenamed:
      return {3, {"Duplicate name: item ", item, " on entity ", entity, " converted to element ",
                  element, " on record ", record, "."}};
    // For entity CUSTOMER with record CUSTOMER-1 this gives "CUSTOMER (CUSTOMER-1)"; where both
    // have the same name, the three alias pieces are empty and "CUSTOMER" is left.
    case Exception::IndexKeyInvented:
      return {6, {"No item matching operational master ", master, " was found on entity ", entity,
                  alias(" ("), alias(record), alias(")"), ".  Element ", element,
                  " has been added to ", record, " as index key for the set ", set, "."}};
    // The detail is "item" or "composite item", to fit after "First".
    case Exception::FirstUnitAsKey:
      return {5, {"Entity ", entity, alias("("), alias(record), alias("),"),
                  " is marked as entry point but has no key.  ", "First ", of.detail, ", ", item,
                  ", ", " on entity treated as key."}};
    case Exception::KeyInvented:
      return {6, {"Entity ", entity, alias("("), alias(record), alias(") "),
                  " is marked as entry point but has no items and so no key.  ", "Elements ",
                  bold(of.group), " and ", element, " have been added to ", record,
                  " and given levels 02 and 03 respectively."}};
    case Exception::UsageGuessed:
      return {4, {"Insufficient details are held about data item ", item, " on entity ", entity,
                  " to determine usage/picture.  Element ", element, " on record ", record,
                  " has been made ", bold(of.detail), "."}};
    // Ends in a colon: the AddedElementLine messages that IndexKeys sends next are its list.
    case Exception::IndexKeysAdded:
      return {6, {"Not all items on operational master ", master, " have matching items on entity ",
                  entity, ".  The following elements have been added to ", record,
                  " as key for the set ", set, ":"}};
    case Exception::AddedElementLine:
      return {1, {"    ", element}};
    // The detail is a count in digits, compared as text: "1" gives "1 record" and "3" gives "3
    // records".
    case Exception::BucketArea:
      return {3, {"WARNING:  it is not possible to allocate an area for ", of.detail,
                  of.detail == "1" ? " record" : " records", ".  Area ", bold(of.area),
                  " created and allocated these records:"}};
    case Exception::ViaSetGuessed:
      return {4, {"WARNING:  incomplete or invalid volumetric data is available for entity ",
                  entity, alias("("), alias(record), alias(")"),
                  ".  The via set has been taken to be ", set, "."}};
    case Exception::BucketRecordLine:
      return {1, {"    ", record}};
  }
  // clang-format on
  return {};
}

// These codes print without an empty line before them, which keeps a list together under its
// opening message.
bool continuesList(Exception code) {
  return code == Exception::AddedElementLine || code == Exception::BucketRecordLine;
}

}  // namespace

ExceptionReport::ExceptionReport(ReportPrinter& printer)
    : printer_(printer), pages_(printer, STYLE) {}

void ExceptionReport::SR_OPEN(std::string_view printerProfile, std::string_view lds,
                              std::string_view schema) {
  printer_.LP_OPEN_PRINTER(printerProfile);
  // Copied, because headings are printed during later calls, when the caller's texts may be gone.
  lds_ = lds;
  schema_ = schema;
}

void ExceptionReport::SR_MESSAGE(Exception code, const Subjects& subjects) {
  const Message message = compose(code, subjects);
  RunningText paragraph(printer_.state().pageColumns);
  for (const Piece& piece : message.pieces) {
    paragraph.SR_PUT_WORDS(piece.text, piece.bold ? BOLD : PLAIN_TYPE);
  }
  // Long names can make a message longer than its allowance; it must not run off the page.
  const int gap = continuesList(code) ? 0 : 1;
  const int lines = gap + paragraph.finish();
  // A message allowed 5 lines that comes to 7 with its gap asks for 7; one that comes to 3 still
  // asks for 5. The question has to come before the gap is printed, as the answer may be a new
  // page with its heading.
  if (pages_.beginEntry(std::max(message.linesNeeded, lines))) SR_HEADING();
  printer_.LP_SKIP_LINES(gap);
  paragraph.print(printer_);
}

}  // namespace talmerion::ldspds
