#pragma once

#include <functional>
#include <string_view>

#include "diagcopy/file_utilities.h"
#include "diagcopy/name_ring.h"
#include "platform/dos/dos.h"
#include "services/forms.h"

namespace talmerion::diagcopy {

// A whole-set copy that has not started: a picture other than the top one has the new set's name,
// which the top picture takes.
inline constexpr DosError TOP_PICTURE_NAME_TAKEN = -2;

// DFD sets: directories with a top picture of their own name and a picture for each expanded
// process. Every result is DOS_OK or the code of the step that failed.
class DfdSets {
 public:
  DfdSets(Dos& dos, Forms& forms, FileUtilities& files) : dos_(dos), forms_(forms), files_(files) {}

  DosError FD_SET_EXISTS(std::string_view set);
  DosError FD_PROCESS_EXISTS(std::string_view set, std::string_view number);

  // Copies a picture under the header line of its new number. NO_SPACE when it would not fit.
  DosError FD_COPY_PICTURE(std::string_view source, std::string_view destination,
                           std::string_view number);
  // Gives the destination the source's pictures and no others. A failure changes nothing, and
  // neither does a copy of a set onto itself. TOP_PICTURE_NAME_TAKEN when it cannot start.
  DosError FD_COPY_SET(std::string_view fromSet, std::string_view toSet);
  // Copies one picture, without those below it, and makes the destination set if it is new.
  DosError FD_COPY_PROCESS(std::string_view fromSet, std::string_view fromNumber,
                           std::string_view toSet, std::string_view toNumber);

  // Deletes the pictures only: a directory that holds anything else cannot be removed.
  DosError FD_DELETE_SET(std::string_view set, bool removeDirectory);
  DosError FD_DELETE_PROCESS(std::string_view set, std::string_view number);

 private:
  DosError checkSpace(std::string_view source, std::string_view destination);
  DosError copyPictures(const NAME_RING& names, std::string_view fromSet, std::string_view toSet);
  DosError copyInto(std::string_view set, const std::function<DosError()>& copy);

  Dos& dos_;
  Forms& forms_;
  FileUtilities& files_;
};

}  // namespace talmerion::diagcopy
