#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_layout.h"

namespace talmerion {

class Screen;

// How one kind of message file lays out its records.
struct RecordFormat {
  int recordSize = MessageLayout::RECORD_SIZE;
  int entriesPerRecord = MessageLayout::ENTRIES_PER_RECORD;
  int textCapacity = MessageLayout::TEXT_CAPACITY;
  bool slotIsOneByte = false;
};

// The records of one message. It is empty when `last` is below `first`.
struct RecordRun {
  int first = 0;
  int last = -1;
};

// One record of a message file. Nothing in it is trusted: a read beyond its end gives 0.
class MESSAGE_RECORD {
 public:
  MESSAGE_RECORD(std::string_view bytes, RecordFormat format) : bytes_(bytes), format_(format) {}

  MessageLayout::Kind kind() const { return MessageLayout::Kind{byteAt(0)}; }
  std::uint8_t byteAt(int offset) const;
  std::int16_t wordAt(int offset) const;
  // The counted string at an offset; none when its length is more than the capacity.
  std::optional<std::string_view> textAt(int offset, int capacity) const;

  // The operations of a ScreenOps record; none when it claims more than it can hold.
  std::vector<MessageLayout::SCREEN_OP> screenOps() const;
  // Writes a Text record, unless its place, slot or length is out of range.
  void writeText(Screen& screen) const;

 private:
  int slotAt(int offset) const;

  std::string_view bytes_;
  RecordFormat format_;
};

// A file of numbered records that starts with an index, held in memory.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(std::string bytes, RecordFormat format) : bytes_(std::move(bytes)), format_(format) {}

  int recordCount() const { return static_cast<int>(bytes_.size() / format_.recordSize); }
  // Record `number`, from 1; none when the file does not hold it whole.
  std::optional<MESSAGE_RECORD> record(int number) const;
  // Entry `number` of the MESSAGE_INDEX, from 1; empty when the file does not hold it.
  RecordRun indexEntry(int number) const;

 private:
  std::string bytes_;
  RecordFormat format_;
};

// Carries out an operation that clears, rings or moves the cursor, unless its places or its slot
// are out of range. The cursor's look and its saved state, and choices, are the caller's business.
void paint(Screen& screen, const MessageLayout::SCREEN_OP& op);

}  // namespace talmerion
