/*
 * Prints one block for each thing a transfer left out, choosing its wording and the names it shows
 * from a table by exception code. The first exception opens the report and prints the heading, and
 * the count of exceptions later tells whether there is anything to close. Entity and diagram names
 * are read from the shared context at the moment of printing, so callers must fill it in first.
 */
#include "attrmove/exception_report.h"

#include <array>

namespace talmerion::attrmove {
namespace {

constexpr ReportStyle STYLE{.title = "TRANSFER ENTITY INFORMATION EXCEPTIONS", .titleColumn = 18};

constexpr int MARGIN_COLUMN = 5;
constexpr int ITEM_COLUMN = 15;
constexpr int NAME_COLUMN = 25;

// What an exception is about; each includes those before it.
enum class Subject { SourceEntity, BothEntities, Item };

struct Block {
  // Must cover what the block prints, or it could be split between pages. Two entity lines, two
  // lines of text and a blank one make 5.
  int linesNeeded;
  Subject subject;
  std::string_view explanation;
  std::string_view secondLine{};
};

// In the order of the codes.
constexpr std::array<Block, 6> BLOCKS{{
    {4, Subject::BothEntities, "Source entity has no data items to transfer."},
    {4, Subject::SourceEntity, "does not exist on destination diagram."},
    {6, Subject::Item, "already exists on destination entity. Item not transferred."},
    {5, Subject::BothEntities, "Number of composite keys required on destination entity exceeds 9.",
     "No data items transferred."},
    {6, Subject::Item, "marked as a key on source entity, not transferred."},
    {6, Subject::BothEntities, "Destination entity has a comment, source entitys ",
     "comment not transferred "},
}};

}  // namespace

ExceptionReport::ExceptionReport(Library& library, const TRANSFER_CONTEXT& context)
    : frame_(library, STYLE), printer_(library.printer), context_(context), screen_(library) {}

void ExceptionReport::ATTR_REPORT_EXCEPTION(TRANSFER_EXCEPTION code, std::string_view itemName) {
  // Codes start at 1 and the table at 0, so KeyItem, which is 5, takes the entry at index 4. A
  // code outside the table throws.
  const Block& block = BLOCKS.at(static_cast<int>(code) - 1);
  screen_.show(ScreenMsg::Printing);
  if (count_++ == 0) {
    ATTR_OPEN_REPORT();
    ATTR_REPORT_HEADING();
  }
  // If output to the screen is resumed, a heading is due anyway, and the printer is not asked for
  // room.
  if (printer_.resumeScreenOutput() || printer_.LP_NEED_LINES(block.linesNeeded)) {
    ATTR_REPORT_HEADING();
  }

  printLine("Source Entity", NAME_COLUMN, context_.source.entity);
  // Relies on the order of Subject: an Item block passes this test too and names both entities
  // before the item.
  if (block.subject >= Subject::BothEntities) {
    printLine("Destination Entity", NAME_COLUMN, context_.destination.entity);
  }
  if (block.subject == Subject::Item) printLine("Data item", ITEM_COLUMN, itemName);
  frame_.value(MARGIN_COLUMN, block.explanation);
  if (!block.secondLine.empty()) {
    frame_.endLines();
    frame_.value(MARGIN_COLUMN, block.secondLine);
  }
  frame_.endLines(2);
  screen_.show(ScreenMsg::Working);
}

void ExceptionReport::ATTR_OPEN_REPORT() { frame_.open(); }

void ExceptionReport::ATTR_CLOSE_REPORT() {
  if (count_ > 0) frame_.close();
}

void ExceptionReport::ATTR_REPORT_HEADING() {
  frame_.ruledHeading();
  frame_.endLines(2);
  printLine("Source Diagram ", NAME_COLUMN, context_.source.diagram);
  printLine("Destination Diagram ", NAME_COLUMN, context_.destination.diagram);
  frame_.endLines();
}

void ExceptionReport::printLine(std::string_view label, int valueColumn, std::string_view value) {
  frame_.label(MARGIN_COLUMN, label);
  frame_.value(valueColumn, value);
  frame_.endLines();
}

}  // namespace talmerion::attrmove
