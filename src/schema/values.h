#pragma once

// The forms of value that records of several areas share.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/counted_string.h"

namespace talmerion {

// The name of a diagram, an entity, a data item or any other object, as it is stored.
using Name = CountedString<31>;

// A line of description, or a one-line comment.
using TextLine = CountedString<65>;

// A date as it is stored: ten characters without a length byte, blank when there is none.
class DateText {
 public:
  static constexpr std::size_t LENGTH = 10;

  constexpr DateText() : DateText(std::string_view()) {}
  constexpr DateText(std::string_view text) {
    characters_.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), LENGTH), characters_.begin());
  }
  constexpr DateText(const char* text) : DateText(std::string_view(text)) {}
  DateText(const std::string& text) : DateText(std::string_view(text)) {}

  constexpr std::string_view view() const { return {characters_.data(), LENGTH}; }
  constexpr operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

  friend constexpr bool operator==(const DateText& left, std::string_view right) {
    return left.view() == right;
  }
  constexpr bool operator==(const DateText&) const = default;

 private:
  std::array<char, LENGTH> characters_{};
};

// A flag is one character. In a record it begins a 16-bit word, hence `alignas(2) char`.
inline constexpr char YES = 'Y';
inline constexpr char NO = 'N';
constexpr char yesOrNo(bool value) { return value ? YES : NO; }

}  // namespace talmerion
