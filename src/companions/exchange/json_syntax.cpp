#include "companions/exchange/json_syntax.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace talmerion::exchange {
namespace {

constexpr std::size_t MAX_DEPTH = 20;

// The line of the last character of `textSoFar`.
Place lineAtEnd(std::string_view textSoFar, const Place& file) {
  if (!textSoFar.empty()) textSoFar.remove_suffix(1);
  return file.inner("line", std::to_string(1 + std::ranges::count(textSoFar, '\n')));
}

// What the parser found wrong, without its own numbering and the raw text that it quotes.
std::string reasonOf(const nlohmann::json::exception& error) {
  constexpr int NUMBER_OVERFLOW = 406;
  if (error.id == NUMBER_OVERFLOW) return "a number is too large";
  std::string_view text = error.what();
  text = text.substr(0, text.find("; last read"));
  if (const auto dash = text.find(" - "); dash != text.npos) text.remove_prefix(dash + 3);
  return std::string(text);
}

// Feeds the parser and shows how far it has read, which it reports only with errors of its own.
struct TrackedPosition {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return **position; }
  TrackedPosition& operator++() {
    ++*position;
    return *this;
  }
  bool operator==(const TrackedPosition& other) const { return *position == *other.position; }

  const char** position;
};

class SyntaxCheck final : public nlohmann::json::json_sax_t {
 public:
  SyntaxCheck(std::string_view json, const Place& file) : json_(json), file_(file) {}

  // The parser takes a zero byte for the end of the text, so it reads only the text before one.
  void run() {
    const std::size_t zero = json_.find('\0');
    const char* end = json_.data() + std::min(zero, json_.size());
    nlohmann::json::sax_parse(TrackedPosition{&next_}, TrackedPosition{&end}, this);
    if (zero == json_.npos) return;
    next_ = json_.data() + zero + 1;
    refuse("not valid JSON: a zero byte");
  }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }

  bool start_object(std::size_t) override { return open(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    if (!keysByDepth_.back().insert(name).second)
      refuse("the key " + excerpt(name) + " is given twice");
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    refuse("not valid JSON: " + reasonOf(error));
  }

 private:
  bool open() {
    if (keysByDepth_.size() == MAX_DEPTH) refuse("lists and objects are nested too deeply");
    keysByDepth_.emplace_back();
    return true;
  }

  bool close() {
    keysByDepth_.pop_back();
    return true;
  }

  [[noreturn]] void refuse(const std::string& rule) const {
    lineAtEnd({json_.data(), next_}, file_).refuse(rule);
  }

  std::string_view json_;
  const Place& file_;
  const char* next_ = json_.data();
  std::vector<std::set<std::string>> keysByDepth_;
};

}  // namespace

void checkJsonSyntax(std::string_view json, const Place& file) { SyntaxCheck(json, file).run(); }

}  // namespace talmerion::exchange
