#include "ldspds/volumes.h"

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace talmerion::ldspds {

void ViaChoice::offer(std::string_view set, const TableEntry* owner,
                      std::string_view averageVolume) {
  const std::optional<std::int64_t> readable = parseInteger(averageVolume);
  if (!readable) ++unreadable_;
  const std::int64_t volume = readable.value_or(UNKNOWN_VOLUME);
  if (++candidates_ > 1 && volume >= smallest_) return;
  set_ = set;
  owner_ = owner;
  smallest_ = volume;
}

int keysPerIndexNode(std::string_view averageVolume) {
  constexpr int WITHOUT_VOLUME = 10;
  constexpr int FEWEST = 3;
  const std::string_view text = trimmed(averageVolume);
  const char* end = text.data() + text.size();
  double volume = 0;
  const auto read = std::from_chars(text.data(), end, volume, std::chars_format::fixed);
  if (read.ptr != end || !std::isfinite(volume) || volume <= 0) return WITHOUT_VOLUME;

  // Counted up to, because a computed root of an exact cube can come out just too low.
  int keys = FEWEST;
  while (1.0 * keys * keys * keys <= volume) ++keys;
  return keys;
}

}  // namespace talmerion::ldspds
