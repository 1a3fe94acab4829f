#pragma once

#include <cstdint>

// The layout of the message files, shared by the compiler that writes them and the code that reads
// them. Records are numbered from 1 and words are 16-bit little-endian.
namespace talmerion::MessageLayout {

inline constexpr int RECORD_SIZE = 52;
inline constexpr int MESSAGES = 900;

// An index entry is the first and the last record of a message.
inline constexpr int INDEX_RECORDS = 82;
inline constexpr int ENTRIES_PER_RECORD = 11;
inline constexpr int ENTRIES_AT = 2;
inline constexpr int ENTRY_SIZE = 4;

// Byte 0 of a content record.
enum class Kind : std::uint8_t { ScreenOps = 0, Text = 1, Legend = 2, MoreLegend = 3 };

// A record of screen operations.
inline constexpr int OP_COUNT_AT = 2;
inline constexpr int OPS_AT = 4;
inline constexpr int OP_SIZE = 12;

// A text record.
inline constexpr int ROW_AT = 2;
inline constexpr int COLUMN_AT = 4;
inline constexpr int SLOT_AT = 6;
inline constexpr int TEXT_AT = 8;
inline constexpr int TEXT_CAPACITY = 40;

enum class Opcode : std::uint8_t {
  ClearWindow = 0,
  ClearRow = 1,
  ClearToLineEnd = 2,
  ClearToScreenEnd = 3,
  ClearScreen = 4,
  Bell = 5,
  CursorOn = 6,
  CursorOff = 7,
  MoveCursor = 8,
  SaveCursor = 9,
  RestoreCursor = 10,
  ClearStatus = 11,
  DefineChoice = 12,
};

// In the file: the opcode, an unused byte, then the five words in this order.
struct SCREEN_OP {
  Opcode opcode{};
  int row1 = 0;
  int column1 = 0;
  int row2 = 0;
  int column2 = 0;
  int slot = 0;  // the number of options for DefineChoice
};

}  // namespace talmerion::MessageLayout
