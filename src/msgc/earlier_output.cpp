#include "msgc/earlier_output.h"

#include <algorithm>

#include "base/text.h"
#include "msgc/output.h"
#include "msgc/record_writer.h"
#include "platform/console/display.h"

namespace talmerion::msgc {
namespace {

using namespace MessageLayout;

int numberOf(const Topic& topic) { return topic.heading.number; }

std::vector<Message> headingsOf(const std::vector<Topic>& topics) {
  std::vector<Message> headings;
  headings.reserve(topics.size());
  for (const Topic& topic : topics) headings.push_back(topic.heading);
  return headings;
}

[[noreturn]] void refuse(const Topic& topic, const std::string& fault) {
  throw SourceError(topic.heading.place, topic.heading.name + " " + fault);
}

bool hasText(const Message& message) {
  return std::ranges::any_of(message.strokes, [](const Stroke& stroke) {
    return std::holds_alternative<PlacedText>(stroke);
  });
}

void check(const EarlierTexts& texts) {
  std::vector<Message> sharingEntries = texts.screens;
  sharingEntries.insert(sharingEntries.end(), texts.legends.begin(), texts.legends.end());
  checkDistinct(sharingEntries);
  checkDistinct(texts.framePages);
  for (const auto* topics : {&texts.prompts, &texts.errors, &texts.fallbacks}) {
    checkDistinct(headingsOf(*topics));
  }
  if (texts.fallbacks.empty()) throw SourceError("the sources", "there is no fallback help");
  for (const Topic& prompt : texts.prompts) {
    if (!hasText(prompt.standard)) refuse(prompt, "has no standard form");
    if (!hasText(prompt.terse)) refuse(prompt, "has no terse form");
  }
}

std::string messageFileOf(const EarlierTexts& texts) {
  RecordWriter writer(MESSAGES);
  for (const Message& screen : texts.screens) writer.addMessage(screen.number, screen);
  for (const Message& legend : texts.legends) writer.addMessage(legend.number, legend);
  for (const Topic& prompt : texts.prompts) {
    writer.addMessage(STANDARD_PROMPTS_FROM + numberOf(prompt), prompt.standard);
    writer.addMessage(TERSE_PROMPTS_FROM + numberOf(prompt), prompt.terse);
  }
  return writer.bytes();
}

// A text is shown after the letter A, so it starts with its number: "A07 ...". One that waits for
// Enter ends with its symbol.
std::string errorFileOf(const std::vector<Topic>& ascendingErrors) {
  std::string file;
  const auto addLine = [&file](const std::string& text) {
    file += leftAligned(text, ERROR_TEXT_LENGTH) + "\r\n";
  };
  for (const Topic& error : ascendingErrors) {
    while (lengthOf(file) < (numberOf(error) - 1) * ERROR_LINE_SIZE) addLine("");
    std::string text = rightAligned(numberOf(error), 2, '0') + " " + error.errorText;
    if (!error.endsRun) text += " " + std::string(ENTER_SYMBOL);
    addLine(text);
  }
  return file;
}

// Numbers the help pages and builds their index.
class HelpFiles {
 public:
  explicit HelpFiles(const std::vector<Message>& framePages) : pages_(FRAME_PAGES) {
    for (const Message& page : framePages) pages_[page.number - 1] = page;
  }

  // Appends an entry for each topic, with the topic's number in the given word.
  void add(const std::vector<Topic>& topics, int HELP_INDEX_ENTRY::*word) {
    std::map<std::string, HELP_INDEX_ENTRY> entryOf;
    for (const Topic& topic : topics) {
      if (topic.pages.empty()) continue;
      if (!topic.sharesHelpOf.empty()) refuse(topic, "has help of its own and another's");
      entryOf[topic.heading.name] = {0, 0, pageCount() + 1, static_cast<int>(topic.pages.size())};
      pages_.insert(pages_.end(), topic.pages.begin(), topic.pages.end());
    }
    for (const Topic& topic : topics) {
      if (topic.endsRun) continue;
      const auto found =
          entryOf.find(topic.pages.empty() ? topic.sharesHelpOf : topic.heading.name);
      if (found == entryOf.end()) refuse(topic, "has no help page");
      entries_.emplace_back(found->second).*word = numberOf(topic);
    }
  }

  std::string indexFile() const {
    const std::size_t records = (entries_.size() - 1) / HELP_ENTRIES_PER_RECORD + 1;
    std::string file(records * HELP_ENTRIES_PER_RECORD * HELP_ENTRY_SIZE, '\0');
    for (int at = 0; const auto& [prompt, error, firstPage, count] : entries_) {
      putWords(file, at, {prompt, error, firstPage, count});
      at += HELP_ENTRY_SIZE;
    }
    return file;
  }

  std::string pageFile() const {
    RecordWriter writer(pageCount(), HELP_PAGE_RECORD_SIZE, HELP_PAGES_PER_RECORD);
    for (int number = 0; const Message& page : pages_) writer.addMessage(++number, page);
    return writer.bytes();
  }

 private:
  int pageCount() const { return static_cast<int>(pages_.size()); }

  std::vector<Message> pages_;
  std::vector<HELP_INDEX_ENTRY> entries_;
};

}  // namespace

EarlierOutput compile(EarlierTexts texts) {
  check(texts);
  std::ranges::sort(texts.errors, {}, numberOf);
  std::ranges::sort(texts.prompts, {}, numberOf);

  // The viewer skips a record by the prompts of its first and last entry, so prompts must ascend
  // through the whole index: the errors, whose prompt is 0, go before them.
  HelpFiles help(texts.framePages);
  help.add(texts.fallbacks, &HELP_INDEX_ENTRY::prompt);
  help.add(texts.errors, &HELP_INDEX_ENTRY::error);
  help.add(texts.prompts, &HELP_INDEX_ENTRY::prompt);

  return {
      {{"MSFILE.VX", messageFileOf(texts)},
       {"ERFILE.VX", errorFileOf(texts.errors)},
       {"HELP.VX", help.indexFile()},
       {"HPFILE.VX", help.pageFile()}},
      constantsHeader("talmerion::earlier", enumeration("ScreenMsg", texts.screens) +
                                                enumeration("Legend", texts.legends) +
                                                enumeration("Prompt", headingsOf(texts.prompts)) +
                                                enumeration("Error", headingsOf(texts.errors)) +
                                                enumeration("HelpPage", texts.framePages))};
}

}  // namespace talmerion::msgc
