#include "diagcopy/name_ring.h"

#include <iterator>

#include "base/text.h"
#include "diagcopy/file_utilities.h"
#include "services/file_spec.h"

namespace talmerion::diagcopy {
namespace {

constexpr int NAME_LENGTH = 8;
constexpr int PAGE_COLUMNS[] = {9, 26, 43, 60};

}  // namespace

void NAME_RING::FI_INSERT(std::string_view name) { names_.emplace(cutTo(name, NAME_LENGTH)); }

DosError NAME_RING::FI_LOAD(Dos& dos, std::string_view pattern, int attributes) {
  FI_CLEAR();
  const auto [error, found] = checkedSearch(dos, pattern, attributes);
  for (const FoundFile& file : found) {
    if (const ParsedSpec name = FS_PARSE(file.name); name.valid()) FI_INSERT(name.parts.name);
  }
  return error;
}

void NAME_RING::FI_SHOW_PAGE(Forms& forms, Node start, int firstRow, int lastRow) const {
  forms.FM_CLEAR_AREA({firstRow, 0, lastRow, LAST_COLUMN});
  Node node = start;
  for (const int column : PAGE_COLUMNS) {
    for (int row = firstRow; row <= lastRow && node != end(); ++row, ++node) {
      forms.FM_WRITE_TEXT(row, column, forms.state().text, leftAligned(*node, NAME_LENGTH));
    }
  }
}

std::optional<NAME_RING::Node> NAME_RING::FI_BACK(Node node, int count) const {
  const Node reached = std::ranges::prev(node, count, begin());
  if (reached == node) return std::nullopt;
  return reached;
}

std::optional<NAME_RING::Node> NAME_RING::FI_FORWARD(Node node, int count) const {
  const Node reached = std::ranges::next(node, count, end());
  if (reached == end()) return std::nullopt;
  return reached;
}

void NAME_RING::FI_DESTROY(Forms& forms, int firstRow, int lastRow, std::optional<Msg> message) {
  if (message) forms.FM_SHOW_MESSAGE(*message);
  if (!names_.empty()) forms.FM_CLEAR_AREA({firstRow, 0, lastRow, LAST_COLUMN});
  FI_CLEAR();
}

}  // namespace talmerion::diagcopy
