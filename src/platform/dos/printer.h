#pragma once

#include <string>
#include <vector>

#include "platform/dos/file_system.h"

namespace talmerion {

// The printer: every report becomes a new numbered file in one directory.
class Printer {
 public:
  // How a report ended. The name is empty when nothing was printed.
  struct Printout {
    std::string name;
    bool complete = true;
  };

  Printer(FileSystem& files, HostPath directory, std::string programName, bool on);
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer() { flush(); }

  void begin();
  Printout end();

  // False when the printer is not ready; the character may then be offered again. Between reports
  // only closing codes are sent: they join the last printout, if there is one.
  bool print(char character);
  // A report's characters are written a few thousand at a time; this writes those still held.
  // False when the printer is not ready, and they may be offered again.
  bool flush();

  // The printouts of all programs, oldest first, as "printouts/0001-itemprint.txt".
  std::vector<std::string> printouts() const;

 private:
  bool createFile();
  std::string nameOf(const HostPath& file) const;

  FileSystem& files_;
  HostPath directory_;
  std::string programName_;
  bool on_;

  bool inReport_ = false;
  bool lastRefused_ = false;
  HostPath file_;
  std::string unwritten_;
};

}  // namespace talmerion
