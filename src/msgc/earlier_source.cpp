#include "msgc/earlier_source.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "base/text.h"
#include "msgc/drawing.h"

namespace talmerion::msgc {
namespace {

using namespace MessageLayout;

constexpr int HIGHEST_ERROR = 99;
constexpr int FIRST_PROMPT_ROW = 20;
constexpr int LAST_PROMPT_ROW = 21;
constexpr int FIRST_HELP_ROW = 2;
constexpr int LAST_HELP_ROW = 20;
constexpr int HELP_COLUMN = 2;

Message heading(Words& words, int highestNumber) {
  return {words.number(1, highestNumber), words.name(), words.place(), {}};
}

class Parser {
 public:
  explicit Parser(EarlierTexts& texts) : texts_(texts) {}
  void parse(const std::string& name, Words& words);

 private:
  enum class Within { Nothing, Drawing, Legend, Prompt, Error, Stop, Fallback };

  void screen(Words& words) { begin(texts_.screens, heading(words, MESSAGES_OF_A_TYPE)); }
  void page(Words& words) { begin(texts_.framePages, heading(words, FRAME_PAGES)); }
  void legend(Words& words);
  void normal(Words& words) { labels(words, 'N'); }
  void alt(Words& words) { labels(words, ALT_LEGEND); }
  void prompt(Words& words);
  void standard(Words& words) { promptForm(words, &Topic::standard); }
  void terse(Words& words) { promptForm(words, &Topic::terse); }
  void error(Words& words);
  void stop(Words& words);
  void errorOrStop(Words& words, Within within, int longest);
  void fallback(Words& words);
  void help(Words& words);

  void begin(std::vector<Message>& messages, Message message);
  void begin(std::vector<Topic>& topics, Message message, Within within);
  void labels(Words& words, char letter);
  void promptForm(const Words& words, Message Topic::*form);

  EarlierTexts& texts_;
  Within within_ = Within::Nothing;
  Topic* topic_ = nullptr;
  std::optional<Drawing> drawing_;
};

void Parser::parse(const std::string& name, Words& words) {
  static const std::map<std::string, void (Parser::*)(Words&)> DIRECTIVES{
      {"screen", &Parser::screen},     {"page", &Parser::page},         {"legend", &Parser::legend},
      {"normal", &Parser::normal},     {"alt", &Parser::alt},           {"prompt", &Parser::prompt},
      {"standard", &Parser::standard}, {"terse", &Parser::terse},       {"error", &Parser::error},
      {"stop", &Parser::stop},         {"fallback", &Parser::fallback}, {"help", &Parser::help}};

  if (const auto directive = DIRECTIVES.find(name); directive != DIRECTIVES.end()) {
    (this->*directive->second)(words);
  } else if (drawing_) {
    drawing_->draw(name, words);
  } else {
    words.fail("this belongs to no screen, form of a prompt or help page");
  }
}

void Parser::begin(std::vector<Message>& messages, Message message) {
  drawing_.emplace(messages.emplace_back(std::move(message)).strokes);
  topic_ = nullptr;
  within_ = Within::Drawing;
}

void Parser::begin(std::vector<Topic>& topics, Message message, Within within) {
  drawing_.reset();
  topic_ = &topics.emplace_back(Topic{std::move(message)});
  within_ = within;
}

void Parser::legend(Words& words) {
  begin(texts_.legends, heading(words, MESSAGES_OF_A_TYPE));
  within_ = Within::Legend;
}

void Parser::labels(Words& words, char letter) {
  if (within_ != Within::Legend) words.fail("this belongs to no legend");
  const std::string text = words.text();
  if (std::ranges::count(text, ',') >= LEGEND_KEYS) words.fail("a legend has ten keys");
  std::istringstream list(text);
  for (std::string label; std::getline(list, label, ',');) {
    if (lengthOf(label) > LEGEND_LABEL_WIDTH) words.fail(label + " has more than six characters");
  }
  texts_.legends.back().strokes.emplace_back(LegendLabels{letter, text});
}

void Parser::prompt(Words& words) {
  begin(texts_.prompts, heading(words, MESSAGES_OF_A_TYPE), Within::Prompt);
}

// Either form wipes the other, and the prompt before it.
void Parser::promptForm(const Words& words, Message Topic::*form) {
  if (within_ != Within::Prompt) words.fail("this belongs to no prompt");
  Message& message = topic_->*form;
  if (!message.strokes.empty()) words.fail("the prompt has this form already");
  message.place = words.place();
  drawing_.emplace(message.strokes);
  for (int row = FIRST_PROMPT_ROW; row <= LAST_PROMPT_ROW; ++row) {
    drawing_->clearRow(row, Slot::Background);
  }
  drawing_->openBlock({FIRST_PROMPT_ROW, 0, Slot::Prompt, {}}, LAST_PROMPT_ROW);
}

void Parser::error(Words& words) { errorOrStop(words, Within::Error, LONGEST_ERROR); }

void Parser::stop(Words& words) { errorOrStop(words, Within::Stop, LONGEST_STOP); }

void Parser::errorOrStop(Words& words, Within within, int longest) {
  begin(texts_.errors, heading(words, HIGHEST_ERROR), within);
  topic_->errorText = words.text();
  topic_->endsRun = within == Within::Stop;
  if (topic_->errorText.empty() || lengthOf(topic_->errorText) > longest) {
    words.fail("its text has 1 to " + std::to_string(longest) + " characters");
  }
}

void Parser::fallback(Words& words) {
  begin(texts_.fallbacks, {0, "fallback", words.place(), {}}, Within::Fallback);
}

void Parser::help(Words& words) {
  if (topic_ == nullptr) words.fail("this belongs to no prompt or error");
  if (within_ == Within::Stop) words.fail("a stop waits for no key, so F1 cannot reach its help");
  if (!words.atText()) {
    if (words.word() != "as") words.fail("help takes a title, or as and a name");
    topic_->sharesHelpOf = words.name();
    drawing_.reset();
    return;
  }
  drawing_.emplace(topic_->pages.emplace_back(Message{0, {}, words.place(), {}}).strokes);
  drawing_->titleBar(words, "Help: " + words.text());
  drawing_->openBlock({FIRST_HELP_ROW, HELP_COLUMN, Slot::Text, {}}, LAST_HELP_ROW);
}

}  // namespace

void parseEarlierSource(const std::string& fileName, const std::string& source,
                        EarlierTexts& texts) {
  Parser parser(texts);
  forEachDirective(fileName, source, [&parser](const std::string& directive, Words& words) {
    parser.parse(directive, words);
  });
}

}  // namespace talmerion::msgc
