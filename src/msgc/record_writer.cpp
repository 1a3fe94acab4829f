/*
 * Builds a file of equally long records in memory, with the index records at the front of the same
 * list. addMessage appends records for each stroke through the add overloads, then enters the
 * numbers of the first and last one in the index. Record numbers start at 1 and count the index
 * records too.
 */
#include "msgc/record_writer.h"

#include <cstdint>

#include "base/text.h"

namespace talmerion::msgc {

using namespace MessageLayout;

namespace {

// A length byte goes before the characters. The record keeps its size only while the text fits, so
// callers cut it first.
void putText(std::string& record, int at, const std::string& text) {
  record.replace(at, text.size() + 1, static_cast<char>(text.size()) + text);
}

}  // namespace

// 300, or 0x012C, is stored as 2C 01. The bytes must already exist, as nothing grows here.
void putWords(std::string& bytes, int at, std::initializer_list<int> words) {
  for (const int word : words) {
    bytes[at++] = static_cast<char>(word);
    bytes[at++] = static_cast<char>(word >> 8);
  }
}

// The division rounds up: 100 entries at 64 to a record need 2 index records.
RecordWriter::RecordWriter(int entries, int recordSize, int entriesPerRecord)
    : recordSize_(recordSize),
      entriesPerRecord_(entriesPerRecord),
      records_((entries + entriesPerRecord - 1) / entriesPerRecord, repeated('\0', recordSize)) {}

void RecordWriter::addMessage(int entry, const Message& message) {
  const int first = count() + 1;
  // Otherwise the first operations could land in the last record of the previous message, outside
  // this one's range.
  openOps_ = false;
  for (const Stroke& stroke : message.strokes) {
    std::visit([this](const auto& part) { add(part); }, stroke);
  }
  // Record numbers must fit a signed 16-bit word. A message without strokes gets a first number
  // one above its last, an empty range.
  if (count() > INT16_MAX) throw SourceError(message.place, "the file has too many records");
  setEntry(entry, first, count());
}

// Entries count from 1: with 64 to a record, entry 65 is the first of the second record.
void RecordWriter::setEntry(int entry, int first, int last) {
  std::string& index = records_[(entry - 1) / entriesPerRecord_];
  putWords(index, ENTRIES_AT + (entry - 1) % entriesPerRecord_ * ENTRY_SIZE, {first, last});
}

std::string RecordWriter::bytes() const {
  std::string all;
  for (const std::string& record : records_) all += record;
  return all;
}

// The reference holds only until the next record is added, which may move them all. A text or
// legend record closes the run of operations, so the strokes stay in order.
std::string& RecordWriter::newRecord(Kind kind) {
  openOps_ = kind == Kind::ScreenOps;
  records_.push_back(repeated('\0', recordSize_));
  records_.back()[0] = static_cast<char>(kind);
  return records_.back();
}

void RecordWriter::add(const SCREEN_OP& op) {
  const bool hasRoom = openOps_ && records_.back()[OP_COUNT_AT] < (recordSize_ - OPS_AT) / OP_SIZE;
  std::string& record = hasRoom ? records_.back() : newRecord(Kind::ScreenOps);
  // The old count gives the position and is raised in the same step: the third operation finds 2
  // and leaves 3.
  putWords(record, OPS_AT + record[OP_COUNT_AT]++ * OP_SIZE,
           {static_cast<int>(op.opcode), op.row1, op.column1, op.row2, op.column2, op.slot});
}

void RecordWriter::add(const PlacedText& placed) {
  // One byte is one column. With a capacity of 50, 70 characters at column 5 become 50 at column 5
  // and 20 at column 55. An empty text adds no record.
  for (int done = 0; done < lengthOf(placed.text); done += TEXT_CAPACITY) {
    std::string& record = newRecord(Kind::Text);
    putWords(record, ROW_AT, {placed.row, placed.column + done, placed.slot});
    putText(record, TEXT_AT, placed.text.substr(done, TEXT_CAPACITY));
  }
}

// Too many labels for one record are parted at a comma, which the reader puts back.
void RecordWriter::add(const LegendLabels& legend) {
  std::string rest = legend.labels;
  for (Kind kind = Kind::Legend; !rest.empty(); kind = Kind::MoreLegend) {
    const bool fits = lengthOf(rest) <= LEGEND_TEXT_CAPACITY;
    // The search includes the index equal to the capacity, since a comma there still leaves a
    // piece that just fits.
    const std::size_t length = fits ? rest.size() : rest.rfind(',', LEGEND_TEXT_CAPACITY);
    std::string& record = newRecord(kind);
    record[LEGEND_LETTER_AT] = legend.letter;
    putText(record, LEGEND_TEXT_AT, rest.substr(0, length));
    // The extra 1 drops the comma; after the last piece it reaches past the end, which erase
    // allows.
    rest.erase(0, length + 1);
  }
}

}  // namespace talmerion::msgc
