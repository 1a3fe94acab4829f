#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talmerion {

// A length byte and up to CAPACITY characters: how records and request blocks hold a text.
// Assigning a longer text keeps its first CAPACITY characters. Unused characters are zero.
template <std::size_t CAPACITY>
class CountedString {
  static_assert(CAPACITY <= UINT8_MAX);

 public:
  constexpr CountedString() = default;
  constexpr CountedString(std::string_view text)
      : length_(static_cast<std::uint8_t>(std::min(text.size(), CAPACITY))) {
    std::copy_n(text.begin(), length_, characters_.begin());
  }
  constexpr CountedString(const char* text) : CountedString(std::string_view(text)) {}
  CountedString(const std::string& text) : CountedString(std::string_view(text)) {}
  template <std::size_t OTHER>
  constexpr CountedString(const CountedString<OTHER>& other) : CountedString(other.view()) {}

  static constexpr std::size_t capacity() { return CAPACITY; }

  // The length byte may have been written by another program, so it is not trusted.
  constexpr std::size_t size() const { return std::min<std::size_t>(length_, CAPACITY); }
  constexpr bool empty() const { return length_ == 0; }
  constexpr std::string_view view() const { return {characters_.data(), size()}; }
  constexpr operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

  friend constexpr bool operator==(const CountedString& left, std::string_view right) {
    return left.view() == right;
  }
  template <std::size_t OTHER>
  constexpr bool operator==(const CountedString<OTHER>& right) const {
    return view() == right.view();
  }

 private:
  std::uint8_t length_ = 0;
  std::array<char, CAPACITY> characters_{};
};

}  // namespace talmerion
