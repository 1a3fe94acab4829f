#pragma once

#include <unistd.h>

namespace talmerion {

// Owns a file descriptor, or the -1 of a call that failed to open one.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }

  int number() const { return number_; }
  bool isOpen() const { return number_ >= 0; }

  void close() {
    if (isOpen()) ::close(number_);
    number_ = -1;
  }

 private:
  int number_;
};

}  // namespace talmerion
