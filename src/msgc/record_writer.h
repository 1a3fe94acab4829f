#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "msgc/source.h"

namespace talmerion::msgc {

// Overwrites bytes with 16-bit little-endian words.
void putWords(std::string& bytes, int at, std::initializer_list<int> words);

// Lays strokes out as records, after an index of a given number of entries that start as 0.
class RecordWriter {
 public:
  explicit RecordWriter(int entries, int recordSize = MessageLayout::RECORD_SIZE,
                        int entriesPerRecord = MessageLayout::ENTRIES_PER_RECORD);

  void addMessage(int entry, const Message& message);
  void setEntry(int entry, int first, int last);
  std::string bytes() const;

 private:
  int count() const { return static_cast<int>(records_.size()); }
  std::string& newRecord(MessageLayout::Kind kind);
  void add(const MessageLayout::SCREEN_OP& op);
  void add(const PlacedText& placed);
  void add(const LegendLabels& legend);

  int recordSize_;
  int entriesPerRecord_;
  std::vector<std::string> records_;
  bool openOps_ = false;  // the last record holds operations of the message being added
};

}  // namespace talmerion::msgc
