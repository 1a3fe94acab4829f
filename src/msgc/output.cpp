#include "msgc/output.h"

#include <cstdint>
#include <map>

#include "base/text.h"

namespace talmerion::msgc {
namespace {

using namespace MessageLayout;

// Lays strokes out as records after a given number of index records.
class RecordWriter {
 public:
  explicit RecordWriter(int indexRecords) : records_(indexRecords, emptyRecord()) {}

  void addMessage(int entry, const Message& message) {
    const int first = count() + 1;
    openOps_ = false;
    for (const Stroke& stroke : message.strokes) {
      std::visit([this](const auto& part) { add(part); }, stroke);
    }
    if (count() > INT16_MAX) throw SourceError(message.place, "the file has too many records");
    setEntry(entry, first, count());
  }

  void setEntry(int entry, int first, int last) {
    std::string& index = records_[(entry - 1) / ENTRIES_PER_RECORD];
    const int at = ENTRIES_AT + (entry - 1) % ENTRIES_PER_RECORD * ENTRY_SIZE;
    putWords(index, at, {first, last});
  }

  std::string bytes() const {
    std::string all;
    for (const std::string& record : records_) all += record;
    return all;
  }

 private:
  static std::string emptyRecord() { return repeated('\0', RECORD_SIZE); }

  static void putWords(std::string& record, int at, std::initializer_list<int> words) {
    for (const int word : words) {
      record[at++] = static_cast<char>(word);
      record[at++] = static_cast<char>(word >> 8);
    }
  }

  int count() const { return static_cast<int>(records_.size()); }

  std::string& newRecord(Kind kind) {
    openOps_ = kind == Kind::ScreenOps;
    records_.push_back(emptyRecord());
    records_.back()[0] = static_cast<char>(kind);
    return records_.back();
  }

  void add(const SCREEN_OP& op) {
    constexpr int OPS_PER_RECORD = (RECORD_SIZE - OPS_AT) / OP_SIZE;
    const bool hasRoom = openOps_ && records_.back()[OP_COUNT_AT] < OPS_PER_RECORD;
    std::string& record = hasRoom ? records_.back() : newRecord(Kind::ScreenOps);
    putWords(record, OPS_AT + record[OP_COUNT_AT]++ * OP_SIZE,
             {static_cast<int>(op.opcode), op.row1, op.column1, op.row2, op.column2, op.slot});
  }

  void add(const PlacedText& placed) {
    for (int done = 0; done < lengthOf(placed.text); done += TEXT_CAPACITY) {
      const std::string piece = placed.text.substr(done, TEXT_CAPACITY);
      std::string& record = newRecord(Kind::Text);
      putWords(record, ROW_AT, {placed.row, placed.column + done, placed.slot});
      record.replace(TEXT_AT, piece.size() + 1, static_cast<char>(piece.size()) + piece);
    }
  }

  std::vector<std::string> records_;
  bool openOps_ = false;  // the last record holds operations of the message being added
};

}  // namespace

void checkDistinct(const std::vector<Message>& messages) {
  std::map<std::string, std::string> placeOf;
  for (const Message& message : messages) {
    for (const std::string& label : {std::to_string(message.number), message.name}) {
      const auto [earlier, isNew] = placeOf.emplace(label, message.place);
      if (!isNew) throw SourceError(message.place, label + " is already at " + earlier->second);
    }
  }
}

std::string messageFile(const std::vector<Message>& messages) {
  RecordWriter writer(INDEX_RECORDS);
  for (int entry = 1; entry <= MESSAGES; ++entry) writer.setEntry(entry, 1, 0);
  for (const Message& message : messages) writer.addMessage(message.number, message);
  return writer.bytes();
}

std::string constantsHeader(const std::string& enumeration, const std::vector<Message>& messages) {
  std::map<int, std::string> names;
  for (const Message& message : messages) names[message.number] = message.name;
  std::string header =
      "// Written by msgc from the sources under system/.\n#pragma once\n\n#include <cstdint>\n\n"
      "namespace talmerion {\n\nenum class " +
      enumeration + " : std::int16_t {\n";
  for (const auto& [number, name] : names) {
    header += "  " + name + " = " + std::to_string(number) + ",\n";
  }
  return header + "};\n\n}  // namespace talmerion\n";
}

}  // namespace talmerion::msgc
