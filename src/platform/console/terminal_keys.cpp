// The keys of a terminal as its entry in the terminal database names them.

#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/console/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace talmerion {
namespace {

struct NamedKey {
  const char* capability;
  KEY_CODE key;
};

// On a PC, Shift leaves these keys as they are, and Ctrl gives a few of them codes of their own.
constexpr NamedKey NAMED_KEYS[] = {
    {"kcuu1", Key::Up},        {"kcud1", Key::Down},     {"kcub1", Key::Left},
    {"kcuf1", Key::Right},     {"khome", Key::Home},     {"kend", Key::End},
    {"kpp", Key::PgUp},        {"knp", Key::PgDn},       {"kich1", Key::Ins},
    {"kdch1", Key::Del},       {"kcbt", Key::ShiftTab},  {"kri", Key::Up},
    {"kind", Key::Down},       {"kUP", Key::Up},         {"kDN", Key::Down},
    {"kLFT", Key::Left},       {"kRIT", Key::Right},     {"kHOM", Key::Home},
    {"kEND", Key::End},        {"kPRV", Key::PgUp},      {"kNXT", Key::PgDn},
    {"kIC", Key::Ins},         {"kDC", Key::Del},        {"kLFT5", Key::CtrlLeft},
    {"kRIT5", Key::CtrlRight}, {"kHOM5", Key::CtrlHome}, {"kEND5", Key::CtrlEnd},
    {"kPRV5", Key::CtrlPgUp},  {"kNXT5", Key::CtrlPgDn},
};

// With a digit after them, from 3 to 7, they name these keys with other modifiers, which have no
// code on a PC.
constexpr const char* MODIFIED_KEYS[] = {"kUP",  "kDN",  "kLFT", "kRIT", "kHOM",
                                         "kEND", "kPRV", "kNXT", "kIC",  "kDC"};

// The first codes of the rows of function keys, in the order in which the database counts them:
// plain, Shift, Ctrl, Ctrl-Shift (no codes) and Alt.
constexpr int FUNCTION_KEY_ROWS[] = {Key::F1, Key::ShiftF1, Key::ShiftF1 + 10, 0,
                                     Key::ShiftF1 + 20};

std::string capability(const std::string& name) {
  const char* const value = ::tigetstr(name.c_str());
  if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1) return "";
  return value;
}

void add(TerminalKeys& keys, const std::string& name, int key) {
  if (const std::string sequence = capability(name); !sequence.empty()) {
    keys.sequences.insert_or_assign(sequence, static_cast<KEY_CODE>(key));
  }
}

void addFunctionKeys(TerminalKeys& keys) {
  // xterm and its kind count twelve keys a row. The Linux console, rxvt and PuTTY have ten and
  // give Shift-F1 to Shift-F10 as F11 to F20, so their entries stop there.
  const bool tenARow = !capability("kf20").empty() && capability("kf21").empty();
  const int perRow = tenARow ? 10 : 12;
  for (int row = 0; row < std::ssize(FUNCTION_KEY_ROWS); ++row) {
    for (int place = 0; place < perRow; ++place) {
      const int first = FUNCTION_KEY_ROWS[row];
      add(keys, "kf" + std::to_string(row * perRow + place + 1),
          first != 0 && place < 10 ? first + place : 0);
    }
  }
}

}  // namespace

TerminalKeys TerminalKeys::ofEntry(const std::string& terminalType) {
  TerminalKeys keys;
  TERMINAL* const running = cur_term;
  int error = 0;
  if (::setupterm(terminalType.c_str(), STDOUT_FILENO, &error) != OK) return keys;
  for (const char* name : MODIFIED_KEYS) {
    for (char modifiers = '3'; modifiers <= '7'; ++modifiers) {
      add(keys, name + std::string(1, modifiers), 0);
    }
  }
  for (const auto& [name, key] : NAMED_KEYS) add(keys, name, key);
  addFunctionKeys(keys);
  ::del_curterm(cur_term);
  ::set_curterm(running);
  return keys;
}

}  // namespace talmerion
