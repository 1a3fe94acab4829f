/*
 * Decodes the fixed-size records of a message file and carries out the screen operations found in
 * them. RecordFile finds a record by number or through the index, and MESSAGE_RECORD reads its
 * bytes, words and counted strings. The records are views into the bytes that RecordFile owns, so
 * they must not outlive it or a change of its contents. Values out of range lead to an empty
 * result or to no output, not to an error.
 */
#include "services/message_records.h"

#include "base/text.h"
#include "services/screen.h"

namespace talmerion {

using namespace MessageLayout;

namespace {

constexpr Area STATUS_AREA{23, 0, 23, 37};

// Looks only at the words that the operation uses.
bool isInRange(const SCREEN_OP& op) {
  // Worked out for every opcode but used only by those that have a position, so a Bell with odd
  // coordinates still rings.
  const bool placed = isOnScreen(op.row1, op.column1);
  switch (op.opcode) {
    case Opcode::ClearWindow: return isSlot(op.slot) && placed && isOnScreen(op.row2, op.column2);
    case Opcode::ClearRow: return isSlot(op.slot) && isOnScreen(op.row1, 0);
    case Opcode::ClearToLineEnd:
    case Opcode::ClearToScreenEnd: return isSlot(op.slot) && placed;
    case Opcode::ClearScreen:
    case Opcode::ClearStatus: return isSlot(op.slot);
    case Opcode::MoveCursor: return placed;
    default: return true;
  }
}

}  // namespace

std::uint8_t MESSAGE_RECORD::byteAt(int offset) const {
  return offset < lengthOf(bytes_) ? static_cast<std::uint8_t>(bytes_[offset]) : 0;
}

std::int16_t MESSAGE_RECORD::wordAt(int offset) const {
  // Low byte first: the bytes 34 12 give 0x1234, and FF FF gives -1.
  return static_cast<std::int16_t>(byteAt(offset) | byteAt(offset + 1) << 8);
}

int MESSAGE_RECORD::slotAt(int offset) const {
  return format_.slotIsOneByte ? byteAt(offset) : wordAt(offset);
}

std::optional<std::string_view> MESSAGE_RECORD::textAt(int offset, int capacity) const {
  const int length = byteAt(offset);
  // The last character lies at offset + length. A length of 5 at offset 8 fills 9 to 13, so the
  // record needs at least 14 bytes.
  if (length > capacity || offset + length >= lengthOf(bytes_)) return std::nullopt;
  return bytes_.substr(offset + 1, length);
}

std::vector<SCREEN_OP> MESSAGE_RECORD::screenOps() const {
  const int end = OPS_AT + byteAt(OP_COUNT_AT) * OP_SIZE;
  // A count that runs past the record drops all its operations, so that a damaged screen is not
  // half drawn.
  if (end > lengthOf(bytes_)) return {};
  std::vector<SCREEN_OP> ops;
  for (int at = OPS_AT; at < end; at += OP_SIZE) {
    // The byte at + 1 is skipped; the words start at the even offset behind it.
    ops.push_back({Opcode{byteAt(at)}, wordAt(at + 2), wordAt(at + 4), wordAt(at + 6),
                   wordAt(at + 8), slotAt(at + 10)});
  }
  return ops;
}

void MESSAGE_RECORD::writeText(Screen& screen) const {
  const int row = wordAt(ROW_AT);
  const int column = wordAt(COLUMN_AT);
  const int slot = slotAt(SLOT_AT);
  const std::optional<std::string_view> text = textAt(TEXT_AT, format_.textCapacity);
  if (text && isOnScreen(row, column) && isSlot(slot)) {
    screen.DS_WRITE_TEXT(row, column, screen.DS_GET_ATTRIBUTE(slot), *text);
  }
}

std::optional<MESSAGE_RECORD> RecordFile::record(int number) const {
  // recordCount rounds down, so a partial record at the end of the file cannot be reached.
  if (number < 1 || number > recordCount()) return std::nullopt;
  const std::size_t size = format_.recordSize;
  return MESSAGE_RECORD(std::string_view(bytes_).substr((number - 1) * size, size), format_);
}

RecordRun RecordFile::indexEntry(int number) const {
  if (number < 1) return {};
  // With 20 entries to a record, number 45 is in index record 44 / 20 + 1 = 3, at place 44 % 20 =
  // 4 counted from 0.
  const std::optional<MESSAGE_RECORD> index = record((number - 1) / format_.entriesPerRecord + 1);
  if (!index) return {};
  const int at = ENTRIES_AT + (number - 1) % format_.entriesPerRecord * ENTRY_SIZE;
  return {index->wordAt(at), index->wordAt(at + 2)};
}

void paint(Screen& screen, const SCREEN_OP& op) {
  if (!isInRange(op)) return;
  const Attribute attribute = screen.DS_GET_ATTRIBUTE(op.slot);
  switch (op.opcode) {
    case Opcode::ClearWindow:
      screen.DS_CLEAR_WINDOW({op.row1, op.column1, op.row2, op.column2}, attribute);
      break;
    case Opcode::ClearRow: screen.DS_CLEAR_ROW(op.row1, attribute); break;
    case Opcode::ClearToLineEnd:
      // The clear starts from the cursor, so the cursor moves first, and this code does not put it
      // back.
      screen.DS_SET_CURSOR(op.row1, op.column1);
      screen.DS_CLEAR_TO_LINE_END(attribute);
      break;
    case Opcode::ClearToScreenEnd:
      screen.DS_SET_CURSOR(op.row1, op.column1);
      screen.DS_CLEAR_TO_SCREEN_END(attribute);
      break;
    case Opcode::ClearScreen: screen.DS_CLEAR_SCREEN(attribute); break;
    case Opcode::ClearStatus: screen.DS_CLEAR_WINDOW(STATUS_AREA, attribute); break;
    case Opcode::Bell: screen.DS_BELL(); break;
    case Opcode::MoveCursor: screen.DS_SET_CURSOR(op.row1, op.column1); break;
    default: break;
  }
}

}  // namespace talmerion
