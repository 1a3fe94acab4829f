#pragma once

#include <string>
#include <string_view>

namespace talmerion::msgc {

// One line of a source, taken apart from the left. Whatever is not as expected is a SourceError.
class Words {
 public:
  Words(std::string place, std::string_view line) : place_(std::move(place)), rest_(line) {}

  const std::string& place() const { return place_; }
  bool atEnd() const;
  bool atNumber() const;
  bool atText() const;

  std::string word();
  int number(int lowest, int highest);
  int row();
  int column();
  // The slot of a style name, when one comes next.
  int slotOr(int otherwise);
  // The rest of the line, which stands in double quotes, in code page 437.
  std::string text();
  // The rest of the line as it stands, in code page 437.
  std::string rest();

  [[noreturn]] void fail(const std::string& fault) const;

 private:
  std::string place_;
  std::string_view rest_;
};

}  // namespace talmerion::msgc
