#include "schema/lds.h"

#include "base/text.h"

namespace talmerion {
namespace {

bool fitsVolumeField(std::string_view text, std::string_view characters) {
  return lengthOf(text) <= MAX_VOLUME_LENGTH &&
         text.find_first_not_of(characters) == std::string_view::npos;
}

}  // namespace

bool isVolume(std::string_view text) { return fitsVolumeField(text, "0123456789"); }

bool isAverageVolume(std::string_view text) { return fitsVolumeField(text, "0123456789."); }

}  // namespace talmerion
