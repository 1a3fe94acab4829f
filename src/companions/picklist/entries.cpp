#include "companions/picklist/entries.h"

#include <algorithm>
#include <set>

namespace talmerion::picklist {
namespace {

class HeldEntries : public Entries {
 public:
  explicit HeldEntries(std::vector<Entry> all) : all_(std::move(all)) {}

  std::optional<Entry> start(Direction direction) override {
    return at(direction == Direction::Forward ? 0 : std::ssize(all_) - 1);
  }

  std::optional<Entry> neighbour(const Entry& entry, Direction direction) override {
    return at(indexOf(entry.value) + (direction == Direction::Forward ? 1 : -1));
  }

  std::optional<Entry> find(std::string_view text) override {
    if (auto exact = at(indexOf(text))) return exact;
    const auto startsSo = [&](const Entry& entry) { return entry.value.starts_with(text); };
    return at(std::ranges::find_if(all_, startsSo) - all_.begin());
  }

 private:
  std::ptrdiff_t indexOf(std::string_view value) const {
    return std::ranges::find(all_, value, &Entry::value) - all_.begin();
  }

  std::optional<Entry> at(std::ptrdiff_t index) const {
    if (index < 0 || index >= std::ssize(all_)) return std::nullopt;
    return all_[index];
  }

  std::vector<Entry> all_;
};

}  // namespace

std::unique_ptr<Entries> entriesOf(std::vector<Entry> all) {
  // An entry is found by its value, so a second one with the same value could never be reached:
  // the walk would come back to the first. "-0.DFD" beside a set's top picture is one such.
  std::set<std::string, std::less<>> seen;
  std::erase_if(all, [&](const Entry& entry) { return !seen.insert(entry.value).second; });
  return std::make_unique<HeldEntries>(std::move(all));
}

}  // namespace talmerion::picklist
