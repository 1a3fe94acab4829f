#include "companions/picklist/pick_list.h"

#include "base/text.h"
#include "companions/picklist/page.h"
#include "platform/database/database.h"
#include "platform/dos/machine.h"
#include "services/keyboard.h"
#include "services/windows.h"
#include "services/words.h"

namespace talmerion {
namespace picklist {
namespace {

constexpr std::string_view ARROWS = "\x18\x19";

// An empty list takes no key but those that end it, as its frame says. The legend of list keys that
// the caller may have put on the last row is then hidden while the list waits.
class CallersLegend {
 public:
  CallersLegend(Screen& screen, bool hidden, Attribute background) : screen_(screen) {
    if (!hidden) return;
    CellRow& row = legend_.emplace();
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
      row[column] = screen_.DS_READ_CELL(LAST_ROW, column);
    }
    screen_.DS_CLEAR_ROW(LAST_ROW, background);
  }
  ~CallersLegend() {
    if (legend_) screen_.DS_WRITE_ROW(LAST_ROW, *legend_);
  }
  CallersLegend(const CallersLegend&) = delete;
  CallersLegend& operator=(const CallersLegend&) = delete;

 private:
  Screen& screen_;
  std::optional<CellRow> legend_;
};

// One start of a pick-list program. Between starts the request itself remembers where the user
// was: the entry in its text, the entry's place on the page in its first reserved byte.
class PickList {
 public:
  PickList(Machine& machine, PICK_REQUEST& request, WINDOW_SAVE& window, Entries& entries)
      : screen_(machine),
        keyboard_(machine, screen_),
        request_(request),
        window_(window),
        area_(request.corners.area()),
        page_(entries, area_.bottom - area_.top - 1, request.text,
              request.requestFlag != 0 ? 0 : request.reserved[0]),
        hasKeyboard_(request.key == Key::Esc || request.endingKeys.contains(request.key)) {}

  void run() {
    screen_.DS_CURSOR_OFF();
    keyboard_.KB_UPPER_CASE_ON();
    KEY_CODE key = request_.key;
    if (key == Key::Esc) {
      const Attribute background = request_.attributes[1];
      const CallersLegend legend(screen_, page_.shown().empty(), background);
      key = converse();
    } else {
      page_.move(key);
      draw();
    }
    const bool isEmpty = page_.shown().empty();
    request_.key = hasKeyboard_ && !isEmpty ? key : Key::Esc;
    request_.text = isEmpty ? "" : page_.current().value;
    request_.reserved[0] = static_cast<std::uint8_t>(page_.place());
    request_.requestFlag = request_.windowFlag = 0;
  }

 private:
  KEY_CODE converse() {
    for (;;) {
      draw();
      const KEY_CODE key = keyboard_.KB_GET_KEY(BYTE_SET::range(0, UINT8_MAX));
      if (key == Key::Esc || request_.endingKeys.contains(key)) return key;
      if (page_.move(key)) {
        typed_.clear();
      } else if (!type(key)) {
        screen_.DS_BELL();
      }
    }
  }

  // Takes a character only when some entry goes on with it.
  bool type(KEY_CODE key) {
    std::string text = typed_;
    if (key == Key::Backspace && !text.empty()) {
      text.pop_back();
    } else if (TEXT_CHARACTERS.contains(key)) {
      text += key == Key::Space ? '_' : static_cast<char>(key);
    } else {
      return false;
    }
    if (!page_.jumpTo(text)) return false;
    typed_ = text;
    return true;
  }

  void draw() {
    const auto [highlight, background, field] = request_.attributes;
    DW_CLOSE_WINDOW(screen_, window_);
    DW_OPEN_WINDOW(screen_, window_, area_, background);
    if (!window_.isOpen()) return;

    if (page_.shown().empty()) DW_WRITE_TEXT(screen_, window_, 1, 2, highlight, "Nothing to list");
    int row = 1;
    for (const Entry& entry : page_.shown()) {
      const Attribute marked = hasKeyboard_ ? field : highlight;
      const Attribute attribute = &entry == &page_.current() ? marked : background;
      for (const std::string& line : entry.lines) {
        DW_WRITE_TEXT(screen_, window_, row++, 1, attribute, leftAligned(line, width()));
      }
    }
    showMoreBeyond(screen_, area_.top + 1, area_.bottom - 1, area_.right, highlight,
                   page_.hasMore(Direction::Backward), page_.hasMore(Direction::Forward));
    if (!typed_.empty()) writeInFrame(area_.top, highlight, "Find: " + typed_);
    if (hasKeyboard_) writeInFrame(area_.bottom, background, keyHint());
  }

  std::string keyHint() const {
    if (page_.shown().empty()) return "Esc Back";
    const std::string endings = request_.endingKeys.contains(Key::Enter) ? "  Enter  Esc" : "  Esc";
    const std::string whole = std::string(ARROWS) + " or type" + endings;
    return lengthOf(whole) + 2 <= width() ? whole : std::string(ARROWS) + endings;
  }

  void writeInFrame(int row, Attribute attribute, const std::string& text) {
    const std::string label = cutWithMark(" " + text + " ", width());
    screen_.DS_WRITE_TEXT(row, area_.left + 1 + (width() - lengthOf(label)) / 2, attribute, label);
  }

  int width() const { return area_.right - area_.left - 1; }

  Screen screen_;
  Keyboard keyboard_;
  PICK_REQUEST& request_;
  WINDOW_SAVE& window_;
  Area area_;
  Page page_;
  bool hasKeyboard_;  // otherwise the list only stands beside the caller's form
  std::string typed_;
};

// Does nothing when the tail leads to no request.
template <class MakeEntries>
void runPickList(Machine& machine, std::string_view tail, MakeEntries makeEntries) {
  const auto segment = parseInteger(CO_WORD_OF(tail, 1));
  const auto offset = parseInteger(CO_WORD_OF(tail, 2));
  if (!segment || !offset) return;
  auto* request = blockAt<PICK_REQUEST>(machine.memory(), {static_cast<std::uint16_t>(*offset),
                                                           static_cast<std::uint16_t>(*segment)});
  if (request == nullptr) return;
  if (auto* window = blockAt<WINDOW_SAVE>(machine.memory(), request->window)) {
    const std::unique_ptr<Entries> entries = makeEntries(*request);
    PickList(machine, *request, *window, *entries).run();
  }
}

}  // namespace
}  // namespace picklist

void installPickLists(Machine& machine, Database& database) {
  using namespace picklist;
  machine.dos().installProgram("PKX.EXE", [&machine](std::string_view tail) {
    runPickList(machine, tail,
                [&](const PICK_REQUEST& request) { return fileEntries(machine.dos(), request); });
  });
  machine.dos().installProgram("PKY.EXE", [&machine, &database](std::string_view tail) {
    const CurrencySnapshot callersCurrency(database);
    runPickList(machine, tail,
                [&](const PICK_REQUEST& request) { return recordEntries(database, request); });
  });
}

}  // namespace talmerion
