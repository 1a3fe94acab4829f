#include "platform/console/key_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "base/byte_set.h"
#include "base/text.h"

namespace talmerion {
namespace {

using Kind = DecodedKey::Kind;

constexpr char ESC = '\033';
constexpr char DEL = '\177';
constexpr std::size_t LONGEST_SEQUENCE = 32;

// A sequence carries 1 plus the sum of these.
enum Modifier { Plain = 0, Shift = 1, Alt = 2, Ctrl = 4 };

// A key is named by the letter that ends its sequence, or by one of two numbers before a "~".
struct SpecialKey {
  char letter;
  std::array<int, 2> numbers;
  KEY_CODE plain;
  KEY_CODE withCtrl = 0;
};

constexpr SpecialKey SPECIAL_KEYS[] = {
    {'A', {}, Key::Up},
    {'B', {}, Key::Down},
    {'C', {}, Key::Right, Key::CtrlRight},
    {'D', {}, Key::Left, Key::CtrlLeft},
    {'H', {1, 7}, Key::Home, Key::CtrlHome},
    {'F', {4, 8}, Key::End, Key::CtrlEnd},
    {'Z', {}, Key::ShiftTab},
    {'M', {}, Key::Enter},
    {0, {2}, Key::Ins},
    {0, {3}, Key::Del},
    {0, {5}, Key::PgUp, Key::CtrlPgUp},
    {0, {6}, Key::PgDn, Key::CtrlPgDn},
    {'P', {11}, Key::F1},
    {'Q', {12}, Key::F2},
    {'R', {13}, Key::F3},
    {'S', {14}, Key::F4},
    {0, {15}, Key::F5},
    {0, {17}, Key::F6},
    {0, {18}, Key::F7},
    {0, {19}, Key::F8},
    {0, {20}, Key::F9},
    {0, {21}, Key::F10},
};

DecodedKey keyOrUnknown(int code) {
  return {code == 0 ? Kind::Unknown : Kind::Key, static_cast<KEY_CODE>(code)};
}

// The function keys have three more rows of ten codes: with Shift, with Ctrl and with Alt.
int modifiedFunctionKey(KEY_CODE key, std::int64_t modifiers) {
  const int shifted = Key::ShiftF1 + key - Key::F1;
  switch (modifiers) {
    case Shift: return shifted;
    case Ctrl: return shifted + 10;
    case Alt: return shifted + 20;
    default: return 0;
  }
}

bool isFunctionKey(KEY_CODE key) { return key >= Key::F1 && key <= Key::F10; }

int modified(const SpecialKey& key, std::int64_t modifiers) {
  if (modifiers == Plain) return key.plain;
  if (isFunctionKey(key.plain)) return modifiedFunctionKey(key.plain, modifiers);
  if (modifiers == Shift) return key.plain;
  return modifiers == Ctrl ? key.withCtrl : 0;
}

// Desktops and terminals keep many keys for themselves; Alt with a character stands in for them.
int altKey(char character) {
  if (character >= '1' && character <= '9') return Key::F1 + character - '1';
  switch (upperCase(character)) {
    case '0': return Key::F10;
    case 'P': return Key::AltF5;
    case 'O': return Key::AltF6;
    case 'V': return Key::AltF9;
    case 'C': return Key::AltF10;
    case 'A': return Key::CtrlLeft;
    case 'Z': return Key::CtrlRight;
    case 'U': return Key::CtrlPgUp;
    case 'D': return Key::CtrlPgDn;
    case 'H': return Key::CtrlHome;
    case 'E': return Key::CtrlEnd;
    default: return 0;
  }
}

// `parameters` is "number;modifiers", or less, and `last` ends the sequence.
int specialKey(char introducer, std::string_view parameters, char last) {
  const std::size_t semicolon = parameters.find(';');
  std::int64_t number = parseInteger(parameters.substr(0, semicolon)).value_or(0);
  std::int64_t modifiers = Plain;
  if (semicolon != std::string_view::npos) {
    modifiers =
        std::max<std::int64_t>(parseInteger(parameters.substr(semicolon + 1)).value_or(1), 1) - 1;
  }
  // Konsole gives the modifiers alone after "Esc O"; rxvt tells of them by the last character.
  if (introducer == 'O' && number > 0) modifiers = std::exchange(number, 0) - 1;
  // Other small letters come from a keypad that a program left in its application mode: its
  // digits and signs, which must not pass for F1 to F4 or Enter.
  char letter = last;
  switch (last) {
    case '^': modifiers = Ctrl; break;
    case '$': modifiers = Shift; break;
    case '@': modifiers = Ctrl | Shift; break;
    case 'a':
    case 'b':
    case 'c':
    case 'd':
      modifiers = introducer == 'O' ? Ctrl : Shift;
      letter = upperCase(last);
      break;
    default: break;
  }
  const bool numbered = BYTE_SET::of("~^$@").contains(last) && number != 0;
  for (const SpecialKey& key : SPECIAL_KEYS) {
    if (numbered ? std::ranges::count(key.numbers, number) > 0 : key.letter == letter) {
      return modified(key, modifiers);
    }
  }
  return 0;
}

// `body` is what follows "Esc [" or "Esc O", the introducer.
DecodedKey decodeSequence(char introducer, std::string_view body) {
  if (body.empty()) return {Kind::Unfinished};
  const char last = body.back();
  if (introducer == '[' && body.front() == '[') {  // F1 to F5 of the Linux console
    if (body.size() == 1) return {Kind::Unfinished};
    return keyOrUnknown(last >= 'A' && last <= 'E' ? Key::F1 + last - 'A' : 0);
  }
  if (last >= '0' && last <= '?' && body.size() < LONGEST_SEQUENCE) return {Kind::Unfinished};
  if (!TEXT_CHARACTERS.contains(last)) {
    return {Kind::CutShort, static_cast<KEY_CODE>(body.size() == 1 ? altKey(introducer) : 0), 1};
  }
  return keyOrUnknown(specialKey(introducer, body.substr(0, body.size() - 1), last));
}

// Of the keys that a sequence gives, only the function keys have a code of their own with Alt.
int withAlt(KEY_CODE key) { return isFunctionKey(key) ? modifiedFunctionKey(key, Alt) : 0; }

// In UTF-8 they count the bytes of a character in its first byte; a later byte has just one.
std::size_t leadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

// A character outside ASCII is no key, however many bytes it has.
DecodedKey decodeForeign(std::string_view bytes) {
  if (bytes.size() > 1 && leadingOnes(bytes.back()) != 1) return {Kind::CutShort, 0, 1};
  return {bytes.size() < leadingOnes(bytes.front()) ? Kind::Unfinished : Kind::Unknown};
}

// An Esc and then `key`, which starts with an Esc of its own. Before a key's sequence it is Alt
// with that key. Before another Esc, or an Alt key that is an Esc with a character, it was
// typed ahead of that key: a terminal sends no Alt with Esc, nor Alt twice.
DecodedKey escapeBeforeEscape(std::string_view key, const TerminalKeys& terminal) {
  const DecodedKey typedAhead{Kind::CutShort, Key::Esc, key.size()};
  if (key.size() > 1 && key[1] == ESC) return typedAhead;
  const DecodedKey decoded = decodeKey(key, terminal);
  // An Unfinished one with a key is an Esc, or Alt-O, until more follows.
  if (decoded.kind == Kind::Unfinished) {
    return decoded.key == 0 ? decoded : DecodedKey{Kind::Unfinished, Key::Esc, key.size()};
  }
  const bool sequence =
      key.size() > 2 && BYTE_SET::of("[O").contains(key[1]) && TEXT_CHARACTERS.contains(key[2]);
  if (!sequence) return typedAhead;
  const auto code = static_cast<KEY_CODE>(withAlt(decoded.key));
  return decoded.kind == Kind::Key ? keyOrUnknown(code)
                                   : DecodedKey{decoded.kind, code, decoded.ahead};
}

// `rest` is what follows an Esc.
DecodedKey decodeEscaped(std::string_view rest, const TerminalKeys& terminal) {
  if (rest.empty()) return {Kind::Unfinished, Key::Esc};
  const char first = rest.front();
  if (first == ESC) return escapeBeforeEscape(rest, terminal);
  if (rest == "O") return {Kind::Unfinished, Key::AltF6};
  if (first == '[' || first == 'O') return decodeSequence(first, rest.substr(1));
  if (TEXT_CHARACTERS.contains(first) || first == DEL || first == '\b') {
    return keyOrUnknown(altKey(first));
  }
  if (leadingOnes(first) > 0) return decodeForeign(rest);
  // Alt with Enter, Tab or a Ctrl key: it must not be taken for Esc, which abandons a form.
  return {Kind::Unknown};
}

}  // namespace

DecodedKey decodeKey(std::string_view bytes, const TerminalKeys& terminal) {
  const char first = bytes.front();
  if (first == ESC) {
    const auto known = terminal.sequences.lower_bound(bytes);
    const bool startsKnown = known != terminal.sequences.end() && known->first.starts_with(bytes);
    if (startsKnown && known->first == bytes) return keyOrUnknown(known->second);
    const DecodedKey escaped = decodeEscaped(bytes.substr(1), terminal);
    return startsKnown && escaped.kind != Kind::Unfinished ? DecodedKey{Kind::Unfinished} : escaped;
  }

  if (leadingOnes(first) > 0) return decodeForeign(bytes);

  // Of the two erasing characters, a terminal sends the other one for Ctrl-Backspace.
  if (first == DEL || first == '\b') {
    const char backspace = terminal.erase == '\b' ? '\b' : DEL;
    return {Kind::Key, first == backspace ? Key::Backspace : Key::CtrlBackspace};
  }
  return keyOrUnknown(first == '\n' ? Key::Enter : first);
}

}  // namespace talmerion
