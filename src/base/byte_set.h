#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace talmerion {

// A set of the values 0 to 255: accepted statuses, allowed keys, character classes. The layout
// (most significant bit first) is part of the pick request, which other programs read.
class BYTE_SET {
 public:
  constexpr BYTE_SET() = default;
  constexpr BYTE_SET(std::initializer_list<std::uint8_t> elements) {
    for (const std::uint8_t element : elements) add(element);
  }

  // The values from `first` to `last`, both included.
  static constexpr BYTE_SET range(std::uint8_t first, std::uint8_t last) {
    BYTE_SET set;
    for (int element = first; element <= last; ++element) {
      set.add(static_cast<std::uint8_t>(element));
    }
    return set;
  }

  // The characters of a text.
  static constexpr BYTE_SET of(std::string_view characters) {
    BYTE_SET set;
    for (const char character : characters) set.add(static_cast<std::uint8_t>(character));
    return set;
  }

  constexpr void add(std::uint8_t element) { bytes_[element / 8] |= bit(element); }

  // A value outside 0 to 255 is in no set.
  constexpr bool contains(int value) const {
    return value >= 0 && value <= UINT8_MAX && (bytes_[value / 8] & bit(value)) != 0;
  }
  constexpr bool contains(char character) const {
    return contains(static_cast<int>(static_cast<std::uint8_t>(character)));
  }

  // True when every character of the text is in the set.
  constexpr bool containsAll(std::string_view text) const { return (of(text) - *this).empty(); }
  constexpr bool empty() const { return *this == BYTE_SET{}; }

  friend constexpr BYTE_SET operator|(BYTE_SET left, const BYTE_SET& right) {
    for (std::size_t i = 0; i < SIZE; ++i) left.bytes_[i] |= right.bytes_[i];
    return left;
  }
  friend constexpr BYTE_SET operator-(BYTE_SET left, const BYTE_SET& right) {
    for (std::size_t i = 0; i < SIZE; ++i) left.bytes_[i] &= ~right.bytes_[i];
    return left;
  }
  friend constexpr bool operator==(const BYTE_SET&, const BYTE_SET&) = default;

 private:
  static constexpr std::size_t SIZE = 32;
  static constexpr std::uint8_t bit(int element) { return 0x80 >> (element % 8); }

  std::array<std::uint8_t, SIZE> bytes_{};
};
static_assert(sizeof(BYTE_SET) == 32);

inline constexpr BYTE_SET LOWER_CASE_LETTERS = BYTE_SET::range('a', 'z');
inline constexpr BYTE_SET UPPER_CASE_LETTERS = BYTE_SET::range('A', 'Z');
inline constexpr BYTE_SET LETTERS = LOWER_CASE_LETTERS | UPPER_CASE_LETTERS;
inline constexpr BYTE_SET DIGITS = BYTE_SET::range('0', '9');
inline constexpr BYTE_SET TEXT_CHARACTERS = BYTE_SET::range(' ', '~');

}  // namespace talmerion
