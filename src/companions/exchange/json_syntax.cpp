#include "companions/exchange/json_syntax.h"

#include <array>
#include <istream>
#include <set>
#include <string>
#include <vector>

namespace talmerion::exchange {
namespace {

using Sax = nlohmann::json::json_sax_t;

constexpr std::size_t MAX_DEPTH = 20;

// What the parser found wrong, without its own numbering and the raw text that it quotes.
std::string reasonOf(const nlohmann::json::exception& error) {
  constexpr int NUMBER_OVERFLOW = 406;
  if (error.id == NUMBER_OVERFLOW) return "a number is too large";
  std::string_view text = error.what();
  text = text.substr(0, text.find("; last read"));
  if (const auto dash = text.find(" - "); dash != text.npos) text.remove_prefix(dash + 3);
  return std::string(text);
}

// The text of the stream, a block at a time, with the line of the character last read, which the
// parser reports only with errors of its own.
class Reading {
 public:
  Reading(std::istream& in, const Place& file) : in_(in), file_(file) { fill(); }

  bool atEnd() const { return next_ == filled_; }

  // The parser takes a zero byte for the end of the text, so it never sees one.
  char current() const {
    if (*next_ == '\0') refuse("not valid JSON: a zero byte", line_);
    return *next_;
  }

  void advance() {
    lineOfLast_ = line_;
    if (*next_++ == '\n') ++line_;
    if (atEnd()) fill();
  }

  [[noreturn]] void refuse(const std::string& rule) const { refuse(rule, lineOfLast_); }

 private:
  void fill() {
    in_.read(block_.data(), block_.size());
    if (in_.bad()) file_.refuse("cannot be read");
    next_ = block_.data();
    filled_ = next_ + in_.gcount();
  }

  [[noreturn]] void refuse(const std::string& rule, int line) const {
    file_.inner("line", std::to_string(line)).refuse(rule);
  }

  std::istream& in_;
  const Place& file_;
  std::array<char, 1 << 16> block_{};
  const char* next_ = nullptr;
  const char* filled_ = nullptr;
  int line_ = 1;
  int lineOfLast_ = 1;
};

// Feeds the parser from the reading.
struct Position {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  char operator*() const { return reading->current(); }
  Position& operator++() {
    reading->advance();
    return *this;
  }
  Position operator++(int) {
    Position before = *this;
    ++*this;
    return before;
  }
  bool operator==(const Position& other) const { return isEnd() == other.isEnd(); }
  bool isEnd() const { return reading == nullptr || reading->atEnd(); }

  Reading* reading = nullptr;  // none for the end
};

// Checks what the parser reads, then passes it on.
class SyntaxCheck final : public Sax {
 public:
  SyntaxCheck(Reading& reading, Sax& events) : reading_(reading), events_(events) {}

  bool null() override { return events_.null(); }
  bool boolean(bool value) override { return events_.boolean(value); }
  bool number_integer(number_integer_t value) override { return events_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) override { return events_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) override {
    return events_.number_float(value, text);
  }
  bool string(string_t& value) override { return events_.string(value); }
  bool binary(binary_t& value) override { return events_.binary(value); }

  bool start_object(std::size_t size) override { return open() && events_.start_object(size); }
  bool start_array(std::size_t size) override { return open() && events_.start_array(size); }
  bool end_object() override { return close() && events_.end_object(); }
  bool end_array() override { return close() && events_.end_array(); }

  bool key(string_t& name) override {
    if (!keysByDepth_.back().insert(name).second)
      reading_.refuse("the key " + excerpt(name) + " is given twice");
    return events_.key(name);
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    reading_.refuse("not valid JSON: " + reasonOf(error));
  }

 private:
  bool open() {
    if (keysByDepth_.size() == MAX_DEPTH)
      reading_.refuse("lists and objects are nested too deeply");
    keysByDepth_.emplace_back();
    return true;
  }

  bool close() {
    keysByDepth_.pop_back();
    return true;
  }

  Reading& reading_;
  Sax& events_;
  std::vector<std::set<std::string>> keysByDepth_;
};

}  // namespace

void readJson(std::istream& in, const Place& file, Sax& events) {
  Reading reading(in, file);
  SyntaxCheck check(reading, events);
  nlohmann::json::sax_parse(Position{&reading}, Position{}, &check);
}

}  // namespace talmerion::exchange
