#pragma once

#include <string>
#include <string_view>

namespace talmerion::flowload {

// Writes the text of a picture file. Objects get the ids 1, 2, 3 and so on in the order in which
// they are drawn, and flows name their ends by these.
class Drawing {
 public:
  using Text = std::string_view;

  Drawing& process(Text number, Text name, Text secondLine = "") {
    return item(++objects_, "PROCESS").with('A', number).with('C', name).with('D', secondLine);
  }
  Drawing& store(Text reference, Text name) {
    return item(++objects_, "DATA STORE").with('F', reference).with('G', name);
  }
  Drawing& external(Text name, Text secondLine = "") {
    return item(++objects_, "EXTERNAL ENTITY").with('H', name).with('I', secondLine);
  }
  Drawing& box() { return item(++objects_, "EXPANSION BOX"); }
  Drawing& flow(int from, int to, Text name, Text tag = "DATA FLOW") {
    return item(--flows_, tag, from, to).with('E', name);
  }

  std::string text() const { return "VW picture <>\n" + items_ + "/\n" + attributes_ + "/\n*\n"; }

 private:
  Drawing& item(int id, Text tag, int from = 0, int to = 0) {
    id_ = std::to_string(id);
    items_ += "I " + id_ + ",0," + std::to_string(from) + "," + std::to_string(to) + ",0,0,0,<" +
              std::string(tag) + ">\n";
    return *this;
  }
  Drawing& with(char letter, Text value) {
    attributes_ += "N 0,0,0," + id_ + ",0,0,<" + std::string(value) + ">," + letter + "\n";
    return *this;
  }

  int objects_ = 0;
  int flows_ = 0;
  std::string id_;
  std::string items_;
  std::string attributes_;
};

}  // namespace talmerion::flowload
