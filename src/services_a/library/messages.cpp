/*
 * Turns a message type and number into an entry of the message file's index, and that entry into a
 * run of records, which go to the Video or to the key legend. MS_LOAD_INDEX has to run first,
 * because it is what fills the file that the lookups read. Prompts take an extra step that picks
 * the standard or the terse form.
 */
#include "services_a/library/messages.h"

#include <algorithm>

#include "base/text.h"
#include "platform/dos/dos.h"

namespace talmerion::earlier {
namespace {

using namespace MessageLayout;

constexpr int INVALID_TYPE = 3006;
constexpr int NO_CONTENTS = 3007;
constexpr int LONGEST_LEGEND = 80;

bool isLegend(const MESSAGE_RECORD& record) {
  return record.kind() == Kind::Legend || record.kind() == Kind::MoreLegend;
}

char letterOf(const MESSAGE_RECORD& legend) {
  return static_cast<char>(legend.byteAt(LEGEND_LETTER_AT));
}

std::string_view labelsOf(const MESSAGE_RECORD& legend) {
  return legend.textAt(LEGEND_TEXT_AT, LEGEND_TEXT_CAPACITY).value_or("");
}

}  // namespace

void Messages::MS_LOAD_INDEX() {
  auto [error, bytes] = dos_.readFile(state_.systemFile("MSFILE.VX"));
  if (error != 0) errors_.ER_SHOW_ERROR(Error::MessageFileMissing, ErrorKind::Fatal);
  file_ = RecordFile(std::move(bytes), MESSAGE_FORMAT);
}

void Messages::MS_SHOW_MESSAGE(char type, int number) {
  video_.DS_CURSOR(Cursor::Save);
  int entry = number;
  if (type == 'P') {
    // The context keeps the number without its form, so showing the prompt again after an option
    // change picks the form afresh.
    state_.promptContext = static_cast<Prompt>(number);
    entry = entryOfPrompt(number);
  } else if (type == 'F') {
    // show() only adds legends, so the old ones have to go first.
    legend_.DS_CLEAR_LEGEND();
  } else if (type != 'S') {
    ER_FATAL_SCREEN(INVALID_TYPE, 0, "Invalid Message Type - not F,S or P");
  }
  const RecordRun run = entry <= MESSAGES ? file_.indexEntry(entry) : RecordRun{};
  if (run.first == 0 || run.last > file_.recordCount()) {
    ER_FATAL_SCREEN(NO_CONTENTS, entry, "No Message Contents defined");
  }
  show(run);
  video_.DS_CURSOR(Cursor::Restore);
}

int Messages::entryOfPrompt(int number) const {
  const int terse = TERSE_PROMPTS_FROM + number;
  // A prompt that has no terse entry falls back to its standard one, even for a user who chose
  // terse prompts.
  const bool standard = state_.options.on[USER_OPTIONS::STANDARD_PROMPTS] ||
                        file_.indexEntry(terse).first == NO_TERSE_FORM;
  return standard ? STANDARD_PROMPTS_FROM + number : terse;
}

void Messages::show(RecordRun run) {
  // The index shares the file with the messages, so a run never starts before the first record
  // after it. The body advances the position, by more than one when legends are joined.
  for (int at = std::max(run.first, INDEX_RECORDS + 1); at <= run.last;) {
    const MESSAGE_RECORD first = record(at++);
    if (!isLegend(first)) {
      video_.draw(first);
      continue;
    }
    std::string labels(labelsOf(first));
    // Neighbouring legend records with the same letter become one legend: "x" and "y" are added
    // once as "x,y". Another letter or another kind of record ends the group.
    while (at <= run.last && isLegend(record(at)) && letterOf(record(at)) == letterOf(first)) {
      labels.append(",").append(labelsOf(record(at++)));
    }
    legend_.DS_ADD_LEGEND(letterOf(first), cutTo(labels, LONGEST_LEGEND));
  }
}

// MS_SHOW_MESSAGE compares the run's end with the record count before show() gets here, and
// value() depends on that.
MESSAGE_RECORD Messages::record(int number) const { return file_.record(number).value(); }

}  // namespace talmerion::earlier
