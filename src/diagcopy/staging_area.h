#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

namespace talmerion::diagcopy {

// A directory inside a DFD set's own, where new pictures wait until all of them are written. Then
// they change places with the set's pictures, by renaming alone, so that it can be undone.
class StagingArea {
 public:
  StagingArea(Dos& dos, std::string_view set) : dos_(dos), set_(set) {}
  // Removes the directory, unless it holds old pictures that could not be put back.
  ~StagingArea();
  StagingArea(const StagingArea&) = delete;
  StagingArea& operator=(const StagingArea&) = delete;

  DosError create();
  // The path under which to write the new picture of this name.
  std::string add(std::string_view name);
  // Replaces all of the set's pictures by the new ones, or else none.
  DosError replacePictures();

 private:
  struct Move {
    std::string from;
    std::string to;
  };

  DosResult<std::vector<Move>> movesOut() const;
  DosError carryOut(const std::vector<Move>& moves);
  void deleteAll(std::string_view extension);

  Dos& dos_;
  std::string set_;
  std::string directory_;  // empty until it is made
  std::vector<Move> movesIn_;
};

}  // namespace talmerion::diagcopy
