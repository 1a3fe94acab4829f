/*
 * Spells phrases as key codes, for random input that still makes sense to a program. Blanks
 * separate the words of a phrase and bars the alternatives for a word, of which the dice choose
 * one. A chosen word is a key from KEYS, a kind that starts with a dollar sign, or text typed as
 * it stands. The Speller learns the project's names once, when it is built, and spell draws on
 * them from then on. A chosen diagram or set is remembered as the owner for the words that follow,
 * so the order of words and phrases matters.
 */
#include "survival/phrases.h"

#include <sstream>

#include "companions/exchange/navigator.h"
#include "services/picture_names.h"

namespace talmerion::survival {
namespace {

// clang-format off
const std::map<std::string, KEY_CODE> KEYS = {
    {"Enter", Key::Enter}, {"Esc", Key::Esc}, {"Tab", Key::Tab}, {"BackTab", Key::ShiftTab},
    {"Space", Key::Space}, {"Back", Key::Backspace}, {"Clear", Key::CtrlBackspace},
    {"Ins", Key::Ins}, {"Del", Key::Del}, {"Up", Key::Up}, {"Down", Key::Down},
    {"Left", Key::Left}, {"Right", Key::Right}, {"Home", Key::Home}, {"End", Key::End},
    {"PgUp", Key::PgUp}, {"PgDn", Key::PgDn}, {"F1", Key::F1}, {"F2", Key::F2}, {"F3", Key::F3},
    {"F4", Key::F4}, {"F5", Key::F5}, {"F6", Key::F6}, {"F7", Key::F7}, {"F8", Key::F8},
    {"F9", Key::F9}, {"F10", Key::F10}, {"ShiftF1", Key::ShiftF1}, {"AltF5", Key::AltF5},
    {"AltF6", Key::AltF6}, {"AltF9", Key::AltF9}, {"AltF10", Key::AltF10},
    {"^Left", Key::CtrlLeft}, {"^Right", Key::CtrlRight}, {"^Home", Key::CtrlHome},
    {"^End", Key::CtrlEnd}, {"^PgUp", Key::CtrlPgUp}, {"^PgDn", Key::CtrlPgDn},
    {"^Break", Key::CtrlBreak}, {"^F", Key::CtrlF}, {"^L", Key::CtrlL}};

// Four words: F2, two moves and Enter. An alternative that is repeated is likelier, so the second
// move is Down in two cases of five.
constexpr std::string_view PICK = "F2 Down|PgDn|End|Up|$letter Down|Down|Up|PgUp|Home Enter";
constexpr std::string_view FILL = "Clear $number|$text|Y|N|$digit Enter|Tab";
constexpr std::string_view DESCRIBE = "PgDn|BackTab|Down $text Enter $text Enter|Up";
constexpr std::string_view MARK = "Down|Down|Up|PgDn|PgUp Enter";
// The asterisk and the question mark are not in KEYS and are therefore typed as characters, while
// Right is a key.
constexpr std::string_view SEARCH = "F2 $letter|$letter|$entity|$item *|*|?|Right Enter";

// A key is a program's name, with a single blank and the argument after it where the habits depend
// on that, just as habitsFor puts it together. A program listed only with arguments, such as
// itemedit, falls to REPORT_HABITS under any other argument. Words that KEYS lacks, such as ALPHA
// or Y, are typed letter by letter, so a misspelt key name would be typed as well. Where a phrase
// uses $entity, $relationship or $part, the owner is the diagram or set chosen last, be it in this
// phrase or an earlier one.
const std::map<std::string, Habits> HABITS = {
    {"itemedit A", {"Clear $item|$item|$name Enter",
      {"Clear $item|$name|$number Enter", "F9", "F9", "F3|F4", "F8 Y Enter", "Y Enter", "Esc",
       "Clear ALPHA|NUM|DATE|CHAR|UNDEFINED Enter $digit Enter", FILL, DESCRIBE, PICK}}},
    {"itemedit B", {"Clear $item Enter",
      {"Clear $item|$number Enter", "A Enter $name Enter", "D Enter $item|$digit Enter", "F3|F4",
       "D Enter F2 Down Enter Enter", "Y Enter", "F9", "Esc", PICK}}},
    {"itemedit C", {"",
      {"Clear $item Enter Clear $item Enter Y Enter", "Clear $item|$name|$number Enter", PICK}}},
    {"structedit A", {"Clear $diagram Enter Clear $entity Enter",
      {"Clear $diagram Enter Clear $entity|$digit Enter", "F9", "F3|F4", "Enter Enter Enter",
       FILL, FILL, DESCRIBE, PICK}}},
    {"structedit B", {"Clear $diagram Enter Clear $relationship Enter",
      {"Clear $diagram Enter Clear $relationship|$digit Enter", "F9", "F3|F4", "Enter Enter Enter",
       FILL, FILL, DESCRIBE, PICK}}},
    {"structedit C", {"Clear $diagram Enter Clear $entity Enter",
      {"Clear $entity Enter",
       "E Enter $item|$name|$digit Enter $name|Enter F9 F9", "E Enter F2 Down F2|Down Enter|F9 F9 F9 F9",
       "E Enter $item|$name Enter F7 Clear NUM Enter Clear $digit F9|F9|Esc F9 F9",
       "I Enter Clear $digit Enter $item|$name F9 F9 F9", "A Enter Clear $digit Enter $name|F7 F9 F9",
       "D Enter Clear $digit Enter Y Enter", "K F9", "K|R Enter Clear $digit F9",
       "C|C|U Enter Clear 1|2|3|4|5 Enter Clear 3|4|5|6|7 Enter", "C Enter Clear 3|5 Enter Clear 4|6 Enter",
       "Esc F9", "F9", "F3|F4|F7|PgUp|PgDn", FILL, PICK}}},
    {"attrmove", {"$diagram Enter $diagram Enter Y|Y|N",
      {"$diagram Enter $diagram Enter Y|N", "$entity|$digit Enter $entity|$number Enter", "Y|N", MARK, MARK, SEARCH}}},
    {"flowload", {"",
      {"Up Up L Enter Clear $name Enter Clear $set Enter C|R Enter L|P Enter",
       "Up Up R Enter Clear $loaded Enter Clear $set Enter F9",
       "Up Up D Enter Clear $loaded Enter Clear Enter", "L|R|D Enter", "F9", PICK}}},
    {"schemabuild", {"",
      {"Up Up Clear $diagram Enter Clear $file Enter Y|N Enter", "Clear $diagram|$digit Enter", PICK}}},
    {"diagcopy", {"C|C|D Enter",
      {"Clear $set Enter Clear $part|Clear Enter Clear $set|$file Enter Clear $part|$file|$digit Enter",
       "Clear $set Enter Clear Enter Clear $set|$file F9", "Clear $set Enter Clear $set|$file Enter",
       "Clear $set|$file Enter", "Clear $part Enter", "BackTab BackTab BackTab", "Esc C|C|D Enter",
       "Clear A:|B:|C:|S: $set|$file|F2 Enter", "F3|F4", "F9", PICK}}}};

// Serves every program without an entry in HABITS.
const Habits REPORT_HABITS = {"",
    {"$diagram Enter", "$entity|$relationship|$item|$number Enter", "End", "End", "Y|N", "A|B|C|D|E|F|G|H",
     "Enter Enter Enter Enter", MARK, MARK, SEARCH}};
// clang-format on

std::vector<std::string> split(std::string_view text, char separator) {
  // Empty text gives no parts, so an empty phrase spells no keys. Two blanks in a row would give
  // an empty part, which leaves the dice no alternatives to choose from; phrases must keep to
  // single blanks.
  std::vector<std::string> parts;
  std::istringstream stream{std::string(text)};
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

}  // namespace

// These use only keys and made-up text, no names from the project, so they need no owner and leave
// the present one as it is.
const Phrases COMMON_PHRASES = {"Enter",
                                "Enter|Tab|Down",
                                "Esc",
                                "Up|BackTab|Down|PgUp|PgDn",
                                "Left|Right|Home|End|Ins|Del|Back|Space",
                                "Left Left|Home Ins|Del|Back|Space $letter",
                                "^Left|^Right|^Home|^End|^PgUp|^PgDn|^Break|^F|^L|Clear",
                                "F2|F3|F4|F5|F6|F7|F8|F9|F10|ShiftF1",
                                "AltF5|AltF9|AltF10",
                                "AltF6 A|B|C|D|E|F End|Esc",
                                "F1 PgDn|Space|F1|PgUp Esc",
                                "$byte",
                                "$letter|$digit",
                                "$text|$name|$number"};

// The key with the argument is tried before the bare name. For "structedit" and "B" the first one
// matches; for "flowload" with any argument only the second does.
Habits habitsFor(std::string_view program, std::string_view argument) {
  const std::string name(program);
  for (const std::string& key : {name + " " + std::string(argument), name}) {
    if (HABITS.contains(key)) return HABITS.at(key);
  }
  return REPORT_HABITS;
}

// The names are those that the project has now. What the keys create or delete later does not
// change the lists.
Speller::Speller(const TestProject& project, std::string_view diagramType, Dice& dice)
    : dice_(dice) {
  learnRepository(project);
  learnFiles(project, diagramType);
}

// Items and loaded sets are listed under their bare kind. Entities and relationships go under the
// diagram's name with the kind after it, such as "SALES$entity", which keeps those of different
// diagrams apart.
void Speller::learnRepository(const TestProject& project) {
  const auto db = project.openRepository();
  exchange::Navigator walk(*db);
  names_["$item"] = walk.items("DSNAME", "DSNAMES");
  names_["$loaded"] = walk.items("DFDNAME", "DFDSETS");
  walk.forEach("LDSDIAGS", [&] {
    const std::string diagram = exchange::valueOf(db->DML_GET_ITEM("LDNAME"));
    names_["$diagram"].push_back(diagram);
    names_[diagram + "$entity"] = walk.items("ENNAME", "ENTITIES,LDSDIAGS");
    names_[diagram + "$relationship"] = walk.items("RENAME", "RELNAMES,LDSDIAGS");
  });
}

// A set is a directory with its parts, or a single file.
void Speller::learnFiles(const TestProject& project, std::string_view diagramType) {
  // The extension decides which files count. A file in a directory belongs to the set named by
  // that directory, without its extension; a file at the top is a set of its own, with itself as
  // the only part it adds.
  for (const HostPath file : project.directory.entries()) {
    if (file.extension() != "." + std::string(diagramType)) continue;
    const std::string name = file.stem();
    const std::string set = file.has_parent_path() ? file.parent_path().stem().string() : name;
    // Added once for each file, so a set of four parts is listed four times and is chosen that
    // much more often than a single file.
    names_["$set"].push_back(set);
    names_[set + "$part"].push_back(diagramType == PICTURE_EXTENSION ? processNumberOf(set, name)
                                                                     : name);
  }
}

std::vector<KEY_CODE> Speller::spell(std::string_view phrase) {
  std::vector<KEY_CODE> keys;
  for (const std::string& alternatives : split(phrase, ' ')) {
    // The word is chosen first and looked up afterwards, so "Down|$text" gives either one key or a
    // whole text.
    const std::string word = dice_.among(split(alternatives, '|'));
    if (KEYS.contains(word)) {
      keys.push_back(KEYS.at(word));
    } else {
      // A text becomes one key code for each character, so a single word may add many keys.
      for (const char character : textOf(word)) keys.push_back(static_cast<KEY_CODE>(character));
    }
  }
  return keys;
}

std::string Speller::textOf(const std::string& word) {
  // The 1 keeps the zero byte out.
  if (word == "$byte") return {static_cast<char>(1 + dice_.below(UINT8_MAX))};
  if (word == "$letter") return charactersFrom("ABCDEILNOPRSYabcz", 1);
  // Repeated characters weigh the choice: 1, 2 and 3 stand three times each among the 19, but 0
  // only once.
  if (word == "$digit") return charactersFrom("0111222333445566789", 1);
  // One number in four may be far longer than the rest, up to 18 characters instead of 3, to
  // overfill fields. The kinds below do likewise with their own lengths.
  if (word == "$number") return charactersFrom("00112345678999.", dice_.oneIn(4) ? 18 : 3);
  if (word == "$file") return charactersFrom("ABC1", dice_.oneIn(4) ? 9 : 2);
  if (word == "$name") return charactersFrom("ABCDEFGH19_", dice_.oneIn(4) ? 32 : 4);
  if (word == "$text") return charactersFrom("ab c D9_{}.,:*?\\/'\"%<>-~", dice_.oneIn(6) ? 90 : 8);
  // Any other kind is a name to look up; a word without the dollar sign, such as NUM, stands for
  // itself.
  return word.starts_with('$') ? nameOf(word) : word;
}

std::string Speller::nameOf(const std::string& kind) {
  const bool isOwner = kind == "$diagram" || kind == "$set";
  // A kind that has a list under its bare name is taken from there; otherwise the owner's name
  // goes in front, so that with SALES as owner $entity is sought as "SALES$entity". A key that is
  // not there yet gets an empty list.
  const auto& known = names_[names_.contains(kind) ? kind : owner_ + kind];
  // With nothing known of the kind, a short made-up name stands in, so a word always yields some
  // text.
  const std::string name = known.empty() ? textOf("$file") : dice_.among(known);
  // Made-up names become the owner too. No parts or entities are then likely to be listed under
  // it, and those are made up in turn.
  if (isOwner) owner_ = name;
  return name;
}

std::string Speller::charactersFrom(std::string_view alphabet, int longest) {
  // The 1 added means that the text is never empty. The blanks only set the length, and each is
  // overwritten below.
  std::string text(1 + dice_.below(longest), ' ');
  for (char& character : text) character = dice_.among(alphabet);
  return text;
}

}  // namespace talmerion::survival
