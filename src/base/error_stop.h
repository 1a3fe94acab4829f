#pragma once

#include <stdexcept>
#include <string>

namespace talmerion {

// Ends a transaction at once. The program's frame catches it and writes its lines on standard
// error; the exit code stays 0.
class ErrorStop : public std::runtime_error {
 public:
  ErrorStop(const std::string& text, int number, int status = 0)
      : std::runtime_error(text), number_(number), status_(status) {}

  int number() const { return number_; }
  int status() const { return status_; }

  // The two lines that tell the user, or a script, what happened.
  std::string lines() const;

 private:
  int number_;
  int status_;
};

// A state that a transaction cannot recover from. The program's frame catches it, ends the work
// with the repository, shows the fatal-error screen and goes on to the error stop.
class FatalError : public std::runtime_error {
 public:
  FatalError(int code, int databaseCode, const std::string& description)
      : std::runtime_error(description), code_(code), databaseCode_(databaseCode) {}

  int code() const { return code_; }
  int databaseCode() const { return databaseCode_; }

 private:
  int code_;
  int databaseCode_;
};

}  // namespace talmerion
