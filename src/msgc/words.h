#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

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
  // A name like NoSuchDiagram.
  std::string name();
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

// Hands each line that is neither empty nor a comment to `take`, which is to use all of it.
void forEachDirective(const std::string& fileName, const std::string& source,
                      const std::function<void(const std::string& directive, Words&)>& take);

}  // namespace talmerion::msgc
