#pragma once

#include <string>
#include <string_view>

namespace talmerion {

class Database;
class Machine;

// What a transaction is started with. The repository is not open yet.
struct Session {
  Machine& machine;
  Database& database;
  std::string commandTail;
};

// How a transaction's fatal-error screen and error stop read.
struct FatalStyle {
  std::string_view banner = "*****     B00  TALMERION FATAL ERROR      *****";
  std::string_view stopText = "TALMERION error";
  int stopBase = 5000;  // added to the error code
  bool promptEndsLine = false;
};

// One of the workbench's programs.
struct Transaction {
  std::string_view name;           // of its executable
  std::string_view parameterName;  // under which it asks for a COMMAND_TAIL that is empty
  void (*body)(Session&);
  FatalStyle fatalStyle{};
  // It writes nothing but its user's settings, so it may read a repository file that has another
  // name, which no writer may open; the settings then hold for the run alone.
  bool onlyReads = false;
};

// Ends the transaction on the fatal-error screen.
[[noreturn]] void FM_FATAL_ERROR(int errorCode, int databaseCode, const std::string& description);

// Runs a transaction to its end, committing its changes whenever it waits for a key and when it
// ends. Returns the lines of its error stop for standard error; nothing after a normal end.
std::string runTransaction(const Transaction& transaction, Session session);

}  // namespace talmerion
