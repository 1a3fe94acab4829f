/*
 * Reads and writes five short texts in a block of DOS memory that belongs to another program.
 * MNU_SET_BLOCK_ADDRESS must succeed first; bytesOf then maps a slot character to its 82 bytes,
 * and gives an empty span for a wrong slot or a missing block, which both accessors test.
 */
#include "services/parameter_block.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/text.h"

namespace talmerion {
namespace {

constexpr int SLOTS = 5;
constexpr std::size_t SLOT_SIZE = 82;  // a length byte, the text and a spare byte

std::optional<std::uint16_t> hexadecimalAt(std::string_view word, std::size_t start) {
  constexpr std::size_t DIGIT_COUNT = 4;
  if (word.size() < start + DIGIT_COUNT) return std::nullopt;
  const char* end = word.data() + start + DIGIT_COUNT;
  std::uint16_t value = 0;
  // Parsing must reach the end of the four digits, so "1G2B", which stops at G, is refused.
  if (std::from_chars(word.data() + start, end, value, 16).ptr != end) return std::nullopt;
  return value;
}

}  // namespace

bool CALLER_PARAMETER_BLOCK::MNU_SET_BLOCK_ADDRESS(std::string_view word) {
  constexpr std::size_t SEGMENT_AT = 1;
  constexpr std::size_t OFFSET_AT = 6;
  const auto segment = hexadecimalAt(word, SEGMENT_AT);
  const auto offset = hexadecimalAt(word, OFFSET_AT);
  // Cleared first, so a bad word also drops an address taken earlier.
  block_ = {};
  if (segment && offset) block_ = memory_.resolve({*offset, *segment}, SLOTS * SLOT_SIZE);
  return !block_.empty();
}

void CALLER_PARAMETER_BLOCK::MNU_PUT_SLOT(char slot, std::string_view text) {
  const std::span<std::byte> bytes = bytesOf(slot);
  // A text that is too long leaves the slot's old text in place.
  if (bytes.empty() || lengthOf(text) > LONGEST_TEXT) return;
  bytes.front() = static_cast<std::byte>(text.size());
  std::ranges::copy(std::as_bytes(std::span(text)), bytes.begin() + 1);
}

std::string CALLER_PARAMETER_BLOCK::MNU_GET_SLOT(char slot, int capacity) const {
  const std::span<std::byte> bytes = bytesOf(slot);
  if (bytes.empty()) return {};
  const std::string_view room(reinterpret_cast<const char*>(&bytes[1]), LONGEST_TEXT);
  return std::string(cutTo(room, std::min(std::to_integer<int>(bytes.front()), capacity)));
}

std::span<std::byte> CALLER_PARAMETER_BLOCK::bytesOf(char slot) const {
  // Slot '3' has index 2 and begins at byte 164 of the block.
  const int index = slot - '1';
  if (block_.empty() || index < 0 || index >= SLOTS) return {};
  return block_.subspan(index * SLOT_SIZE, SLOT_SIZE);
}

}  // namespace talmerion
