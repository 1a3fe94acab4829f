/*
 * Picks the help entry for the current error and prompt and lets the user page through the records
 * that it names. HP_OPEN_PAGES loads the page file once and must run before a page can be drawn,
 * while HELP.VX is read again at each request. findHelp chooses the entry from the contexts in the
 * run state, and browse then draws pages until Esc or End. The whole screen is saved before the
 * first page is drawn and restored after the last.
 */
#include "services_a/library/help.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/dos/dos.h"

namespace talmerion::earlier {
namespace {

using namespace MessageLayout;

using Entries = std::span<const HELP_INDEX_ENTRY>;

// Those of the whole records.
std::vector<HELP_INDEX_ENTRY> entriesOf(std::string_view index) {
  // An incomplete record at the end is dropped, so the searches below can take entries a whole
  // record at a time.
  index.remove_suffix(index.size() % (HELP_ENTRIES_PER_RECORD * HELP_ENTRY_SIZE));
  std::vector<HELP_INDEX_ENTRY> entries;
  for (; !index.empty(); index.remove_prefix(HELP_ENTRY_SIZE)) {
    const MESSAGE_RECORD words(index.substr(0, HELP_ENTRY_SIZE), {});
    entries.push_back({words.wordAt(0), words.wordAt(2), words.wordAt(4), words.wordAt(6)});
  }
  return entries;
}

bool isDefined(const HELP_INDEX_ENTRY& entry) { return entry.firstPage != 0; }

// Judges a record by its ends: one that runs from prompt 3 to prompt 9 may hold 5 but not 10. If
// the last entry is undefined the record is only partly filled, and there is no upper end to test.
bool mayHold(Entries record, int prompt) {
  return record.front().prompt <= prompt &&
         (!isDefined(record.back()) || record.back().prompt >= prompt);
}

std::optional<HELP_INDEX_ENTRY> searchPrompt(Entries entries, int prompt, int error) {
  for (; !entries.empty(); entries = entries.subspan(HELP_ENTRIES_PER_RECORD)) {
    const Entries record = entries.first(HELP_ENTRIES_PER_RECORD);
    if (!mayHold(record, prompt)) continue;
    for (const HELP_INDEX_ENTRY& entry : record) {
      // The first entry of the prompt whose error is not below the wanted one decides. With
      // entries for errors 2 and 7 and a wanted error of 5, the 2 is passed over and the 7 ends
      // the search with nothing.
      if (!isDefined(entry) || entry.prompt != prompt || entry.error < error) continue;
      return entry.error == error ? std::optional(entry) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

// The search for the prompt goes on from the record in which the search for the error stops.
std::optional<HELP_INDEX_ENTRY> findHelp(std::string_view index, Prompt prompt, Error error) {
  const std::vector<HELP_INDEX_ENTRY> entries = entriesOf(index);
  if (entries.empty()) return std::nullopt;
  const int errorNumber = static_cast<int>(error);
  const auto stop = std::ranges::find_if(
      entries, [errorNumber](const HELP_INDEX_ENTRY& entry) { return entry.error >= errorNumber; });
  const bool found = stop != entries.end() && stop->error == errorNumber;
  // Goes back to the start of the record that holds the stop: if a record had 4 entries, index 6
  // would give 6 - 6 % 4 = 4. With no stop the span is empty, and the first entry of the index is
  // the answer.
  const Entries rest(stop - (stop - entries.begin()) % HELP_ENTRIES_PER_RECORD, entries.end());
  return searchPrompt(rest, static_cast<int>(prompt), errorNumber)
      .value_or(found ? *stop : entries.front());
}

void Help::HP_OPEN_PAGES() {
  pages_ = RecordFile(dos_.readFile(state_.systemFile("HPFILE.VX")).value, HELP_PAGE_FORMAT);
}

void Help::HP_SHOW_HELP() {
  const auto entry = findHelp(dos_.readFile(state_.systemFile("HELP.VX")).value,
                              state_.promptContext, state_.errorContext);
  // Tested before the screen is saved, so the refusal leaves the display as it was.
  if (!entry || !holdsPage(entry->firstPage)) {
    screen_.DS_BELL();
    return;
  }
  video_.DS_SAVE_WHOLE_SCREEN();
  HP_SHOW_PAGE(HelpPage::Opening);
  browse(*entry);
  HP_SHOW_PAGE(HelpPage::Closing);
  video_.DS_RESTORE_WHOLE_SCREEN();
}

void Help::browse(const HELP_INDEX_ENTRY& entry) {
  for (int offset = 0;;) {
    const bool first = offset == 0;
    // With a pageCount of 3 the offsets run 0, 1, 2. A single page is both first and last, so only
    // Esc and End are allowed, and the offset cannot leave the range.
    const bool last = offset >= entry.pageCount - 1;
    HP_SHOW_PAGE(static_cast<HelpPage>(entry.firstPage + offset));
    HP_SHOW_PAGE(HelpPage::Frame);
    HP_SHOW_PAGE(first ? HelpPage::FirstPage : HelpPage::EarlierPages);
    HP_SHOW_PAGE(last ? HelpPage::LastPage : HelpPage::LaterPages);
    HP_SHOW_PAGE(last ? HelpPage::NothingFollows : HelpPage::MoreFollows);

    BYTE_SET allowed{Key::Esc, Key::End};
    if (!first) allowed.add(Key::PgUp);
    if (!last) allowed = allowed | BYTE_SET{Key::Space, Key::PgDn};
    const KEY_CODE key = keys_.KB_GET_KEY_WITH_HELP(allowed);
    if (key == Key::Esc || key == Key::End) return;
    offset += key == Key::PgUp ? -1 : 1;
  }
}

// A page file that has been cut short would leave a viewer with nothing in it, waiting for Esc.
bool Help::holdsPage(int page) const {
  const auto [first, last] = pages_.indexEntry(page);
  return first >= 1 && first <= last && last <= pages_.recordCount();
}

void Help::HP_SHOW_PAGE(HelpPage page) {
  const auto [first, last] = pages_.indexEntry(static_cast<int>(page));
  for (int at = first; at <= last; ++at) {
    if (const auto record = pages_.record(at)) video_.draw(*record);
  }
}

}  // namespace talmerion::earlier
