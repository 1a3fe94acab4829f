/*
 * Holds the message file in memory and plays messages from it. The index turns a message number
 * into a run of records, which MS_SHOW carries out in file order: texts are written and screen
 * operations go through run. Before MS_OPEN and after MS_CLOSE the file is empty and messages show
 * nothing. MS_CHOICE depends on the shown message to set optionCount_.
 */
#include "services/message_file.h"

#include <algorithm>

#include "base/error_stop.h"
#include "base/text.h"
#include "platform/dos/dos.h"
#include "services/file_spec.h"
#include "services/keyboard.h"
#include "services/screen.h"

namespace talmerion {

using namespace MessageLayout;

namespace {

constexpr int MESSAGE_FILE_STOP = 5000;

[[noreturn]] void stopOnDamage() { throw ErrorStop("Message file damaged", MESSAGE_FILE_STOP); }

}  // namespace

void MessageFile::MS_INIT() {
  file_ = {};
  optionCount_ = 0;
}

void MessageFile::MS_OPEN(std::string_view directory) {
  auto [error, bytes] = dos_.readFile(pathIn(directory, "MSFILE.KZ"));
  if (error != DOS_OK) throw ErrorStop("Message file missing", MESSAGE_FILE_STOP);
  file_ = RecordFile(std::move(bytes), {});
  if (file_.recordCount() < INDEX_RECORDS) stopOnDamage();
}

void MessageFile::MS_SHOW(Msg message) {
  const int number = static_cast<int>(message);
  if (number > MESSAGES) return;
  const auto [first, last] = file_.indexEntry(number);
  // Starts behind the index, so that an entry with a first record of 0 cannot play index records
  // as a message.
  for (int at = std::max(first, INDEX_RECORDS + 1); at <= last; ++at) {
    const std::optional<MESSAGE_RECORD> record = file_.record(at);
    if (!record) stopOnDamage();
    if (record->kind() == Kind::Text) {
      record->writeText(screen_);
    } else if (record->kind() == Kind::ScreenOps) {
      for (const SCREEN_OP& op : record->screenOps()) run(op);
    }
  }
}

void MessageFile::run(const SCREEN_OP& op) {
  switch (op.opcode) {
    case Opcode::CursorOn: screen_.DS_CURSOR_ON(); break;
    case Opcode::CursorOff: screen_.DS_CURSOR_OFF(); break;
    case Opcode::SaveCursor: screen_.DS_SAVE_CURSOR(); break;
    case Opcode::RestoreCursor: screen_.DS_RESTORE_CURSOR(); break;
    // Here the slot word carries the number of options, not a screen attribute.
    case Opcode::DefineChoice: optionCount_ = op.slot; break;
    default: paint(screen_, op);
  }
}

KEY_CODE MessageFile::MS_CHOICE(Msg message) {
  screen_.DS_CURSOR_OFF();
  MS_SHOW(message);
  BYTE_SET allowed{Key::Esc};
  // A count of 3 allows A, B and C in either case; a larger count than the alphabet ends at Z.
  for (int option = 0; option < optionCount_ && LETTERS.contains('A' + option); ++option) {
    allowed.add('A' + option);
    allowed.add('a' + option);
  }
  const KEY_CODE key = keyboard_.KB_GET_KEY(allowed);
  screen_.DS_CURSOR_ON();
  return upperCase(static_cast<char>(key));
}

}  // namespace talmerion
