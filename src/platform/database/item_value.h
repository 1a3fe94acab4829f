#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

namespace talmerion {

// A value to store in an item or to look for: any text, one character, or a number. Like a
// string_view it only refers to a text, so it is for passing and not for keeping.
class ItemValue {
 public:
  template <std::convertible_to<std::string_view> Text>
  ItemValue(const Text& text) : text_(text) {}
  template <std::size_t N>
  ItemValue(const std::array<char, N>& characters) : text_(characters.data(), N) {}
  ItemValue(char character) : form_(Form::Character), character_(character) {}
  ItemValue(int number) : form_(Form::Number), number_(number) {}

  bool isNumber() const { return form_ == Form::Number; }
  int number() const { return number_; }
  std::string_view text() const {
    return form_ == Form::Character ? std::string_view(&character_, 1) : text_;
  }

 private:
  enum class Form { Text, Character, Number };

  Form form_ = Form::Text;
  char character_ = 0;
  int number_ = 0;
  std::string_view text_;
};

}  // namespace talmerion
