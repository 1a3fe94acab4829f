#pragma once

#include <array>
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

// The rest is the earlier generation's. In MSFILE.VX, screens and legends have the first 300
// entries, and each form of the prompts has 300 more.
inline constexpr int MESSAGES_OF_A_TYPE = 300;
inline constexpr int STANDARD_PROMPTS_FROM = 300;
inline constexpr int TERSE_PROMPTS_FROM = 600;
inline constexpr int NO_TERSE_FORM = 1;  // as the first record of an entry

// A legend record.
inline constexpr int LEGEND_LETTER_AT = 2;
inline constexpr int LEGEND_TEXT_AT = 4;
inline constexpr int LEGEND_TEXT_CAPACITY = RECORD_SIZE - LEGEND_TEXT_AT - 1;
inline constexpr char ALT_LEGEND = 'A';
inline constexpr int LEGEND_KEYS = 10;
inline constexpr int LEGEND_LABEL_WIDTH = 6;

// A record of ERFILE.VX.
inline constexpr int ERROR_TEXT_LENGTH = 44;
struct ERROR_LINE {
  std::array<char, ERROR_TEXT_LENGTH> text;
  std::array<char, 2> lineEnd;  // CR LF
};
inline constexpr int ERROR_LINE_SIZE = sizeof(ERROR_LINE);
static_assert(ERROR_LINE_SIZE == 46);

// HPFILE.VX is laid out as a message file with longer records.
inline constexpr int HELP_PAGE_RECORD_SIZE = 100;
inline constexpr int HELP_PAGES_PER_RECORD = 22;

// In HELP.VX: these four words, ten entries to a record.
struct HELP_INDEX_ENTRY {
  int prompt = 0;
  int error = 0;
  int firstPage = 0;  // 0 in an entry that only fills its record
  int pageCount = 0;
};
inline constexpr int HELP_ENTRY_SIZE = 8;
inline constexpr int HELP_ENTRIES_PER_RECORD = 10;

}  // namespace talmerion::MessageLayout
