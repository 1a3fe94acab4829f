#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fixture/test_project.h"
#include "platform/dos/machine.h"
#include "services/message_records.h"

namespace talmerion::fuzz {

// Each fuzzer defines this. An exception that leaves it is a failure.
void tryInput(std::string_view input);

void require(bool holds, const std::string& complaint);

std::vector<std::string> piecesOf(std::string_view text, char separator);

// The input as several files, which form feeds separate; the missing ones are empty.
std::vector<std::string> filesIn(std::string_view input, int count);

// A message file with the input for its records. Entry 1 of its index covers them all, and the
// entries after it are the input's first bytes.
std::string messageFileOf(std::string_view input, RecordFormat format = {});

// The host's files, but those that are named here read as given, and printing goes nowhere.
class StandInFiles : public HostFileSystem {
 public:
  DosResult<std::string> read(const HostPath& file) override;
  DosError create(const HostPath&) override { return DOS_OK; }
  DosError append(const HostPath&, std::string_view) override { return DOS_OK; }
  DosError sync(const HostPath&) override { return DOS_OK; }

  std::map<std::string, std::string> contents;
};

// Presses its keys without looking, and then hangs up.
class BlindUser : public Console {
 public:
  bool hasTerminal() const override { return true; }
  void show(const Display&) override {}
  void bell() override {}
  std::optional<KeyEvent> pollEvent() override { return std::nullopt; }
  KeyEvent awaitEvent() override;
  void writeError(std::string_view) override {}

  std::deque<KEY_CODE> keys;
};

// The surroundings of one input, on a project that all inputs share. What it stores is undone.
class Bench {
 public:
  explicit Bench(TestProject& project);

  // In the keys, "\r" is Enter. Returns the lines of the program's error stop.
  std::string run(const Transaction& program, std::string_view commandTail, std::string_view keys);
  void requireInvariants();

  StandInFiles files;
  BlindUser user;
  Machine machine;
  Database& db;

 private:
  UnitOfWork undo_;
};

TestProject& emptyProject();
TestProject& sampleProject();

}  // namespace talmerion::fuzz
