// Changed bytes mostly spoil a file's syntax, and leave the rules behind it untried. So half of all
// changes keep the syntax: they repeat or drop a line, change a digit, or give a field the value
// that it has in a similar line.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "survival/fuzz/bench.h"

// Defined by libFuzzer: its ordinary mutation, which works in place and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace talmerion::fuzz {
namespace {

using Texts = std::vector<std::string>;

// Needs at least one part, since it starts from the first.
std::string joined(const Texts& parts, char separator) {
  std::string text = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) text += separator + parts[i];
  return text;
}

// An equal number of commas means that fields can be matched by position, and the lines must
// differ, which borrowField relies on to find a field to change.
bool areSimilar(const std::string& one, const std::string& other) {
  return !one.empty() && !other.empty() && one != other && one.front() == other.front() &&
         one.back() == other.back() &&
         std::ranges::count(one, ',') == std::ranges::count(other, ',');
}

// The lenders are a copy, so that erasing the dissimilar ones leaves the caller's lines alone, of
// which this line is one.
void borrowField(std::string& line, Texts lenders, std::minstd_rand& random) {
  std::erase_if(lenders, [&](const std::string& other) { return !areSimilar(line, other); });
  if (lenders.empty()) return;
  const Texts theirs = piecesOf(lenders[random() % lenders.size()], ',');
  Texts fields = piecesOf(line, ',');
  // From a random field the search goes on, round the end if need be, to one that differs. With
  // "A,1,X" and "A,2,X" a start at field 2 passes 2 and 0, stops at 1, and the line becomes
  // "A,2,X".
  std::size_t field = random() % fields.size();
  while (fields[field] == theirs[field]) field = (field + 1) % fields.size();
  fields[field] = theirs[field];
  line = joined(fields, ',');
}

std::string withLineChanged(std::string_view text, std::minstd_rand& random) {
  Texts lines = piecesOf(text, '\n');
  const auto line = lines.begin() + random() % lines.size();
  // Three of the six numbers reach the default, so borrowing a field is as likely as the other
  // changes together.
  switch (random() % 6) {
    case 0: lines.insert(line, std::string(*line)); break;
    case 1:
      // The last line left is never dropped, because joined needs one.
      if (lines.size() > 1) lines.erase(line);
      break;
    case 2:
      // The added 1 avoids a remainder by zero on an empty line. A start at or after the last
      // digit's end finds nothing, and the text stays as it was.
      if (const auto at = line->find_first_of("0123456789", random() % (line->size() + 1));
          at != line->npos) {
        (*line)[at] = static_cast<char>('0' + random() % 10);
      }
      break;
    default: borrowField(*line, lines, random);
  }
  return joined(lines, '\n');
}

}  // namespace
}  // namespace talmerion::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  std::minstd_rand random(seed);
  if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, room);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string changed = talmerion::fuzz::withLineChanged(text, random);
  // The data is still untouched here, as the change was made in a string of its own, so the
  // ordinary mutation can take over when nothing changed or the result does not fit.
  if (changed == text || changed.size() > room) return LLVMFuzzerMutate(data, size, room);
  std::ranges::copy(changed, data);
  return changed.size();
}
