#include "companions/exchange/model_parser.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>

#include "base/text.h"
#include "companions/exchange/json_syntax.h"
#include "companions/exchange/keys.h"
#include "companions/exchange/model_rules.h"
#include "schema/names.h"
#include "schema/system.h"

namespace talmerion::exchange {
namespace {

using Json = nlohmann::json;

// Fills one object of the model from its keys. A key that is left out leaves its value as it is.
class KeyReader {
 public:
  // The whole file.
  KeyReader(const Json& object, const Place& file) : object_(object), outer_(file), place_(file) {
    if (!object.is_object()) place_.refuse("must be an object, in { and }");
  }

  // An object in a list. Until its name is read it is known by its position.
  KeyReader(const Json& object, const Place& outer, std::string_view noun, std::size_t position)
      : KeyReader(object, outer.inner(noun, "number " + std::to_string(position))) {
    outer_ = outer;
    noun_ = noun;
  }

  void name(std::string_view key, Name& value) { value = nameIn(required(key), key); }

  void names(std::string_view key, std::vector<Name>& values) {
    for (const Json& element : list(key)) values.push_back(nameIn(element, key));
  }

  void ownName(std::string_view key, Name& value) {
    name(key, value);
    place_ = outer_.inner(noun_, value);
  }

  void ownNames(std::string_view key, std::vector<Name>& values) {
    required(key);
    names(key, values);
    if (values.empty()) refuse(key, "must hold at least one name");
    place_ = outer_.inner(noun_, values.front());
  }

  template <std::size_t CAPACITY>
  void text(std::string_view key, CountedString<CAPACITY>& value, int longest = CAPACITY) {
    if (const Json* given = find(key)) value = textIn(*given, key, longest);
  }

  template <std::size_t CAPACITY>
  void capitals(std::string_view key, CountedString<CAPACITY>& value, int longest = CAPACITY) {
    text(key, value, longest);
    value = upperCase(value);
  }

  void lines(std::string_view key, Description& values) {
    for (const Json& line : list(key)) values.emplace_back(textIn(line, key, TextLine::capacity()));
    if (std::ssize(values) > MAX_DESCRIPTION_LINES)
      refuse(key, "has more than " + std::to_string(MAX_DESCRIPTION_LINES) + " lines");
  }

  void volume(std::string_view key, Volume& value) {
    text(key, value, MAX_VOLUME_LENGTH);
    if (!isVolume(value)) refuse(key, "takes only digits, not " + excerpt(value));
  }

  void average(std::string_view key, Volume& value) {
    text(key, value, MAX_VOLUME_LENGTH);
    if (!isAverageVolume(value)) refuse(key, "takes only digits and \".\", not " + excerpt(value));
  }

  // One of the letters. A blank among them is written "", and then the key may be left out.
  void choice(std::string_view key, char& value, std::string_view letters) {
    const Json* given = letters.starts_with(' ') ? find(key) : &required(key);
    if (given == nullptr) return;
    const std::string letter = upperCase(stringIn(*given, key));
    const char chosen = letter.empty() ? ' ' : letter.front();
    if (letter.size() > 1 || letter == " " || letters.find(chosen) == letters.npos)
      refuse(key, "must be " + alternatives(letters));
    value = chosen;
  }

  void flag(std::string_view key, char& value) {
    const Json* given = find(key);
    if (given == nullptr) return;
    if (!given->is_boolean()) refuse(key, "must be true or false");
    value = yesOrNo(given->get<bool>());
  }

  void number(std::string_view key, std::int16_t& value) {
    value = static_cast<std::int16_t>(numberUpTo(std::numeric_limits<std::int16_t>::max(), key));
  }

  void group(std::string_view key, char& value) {
    const int digit = numberUpTo(LAST_GROUP - '0', key);
    value = digit == 0 ? NO_GROUP : static_cast<char>('0' + digit);
  }

  template <class Object>
  void objects(std::string_view key, std::vector<Object>& values) {
    for (const Json& element : list(key)) {
      KeyReader keys(element, place_, Object::NOUN, values.size() + 1);
      describe(keys, values.emplace_back());
      keys.refuseOtherKeys();
    }
  }

  // What only an export has: the repository gives its own numbers and dates.
  void addition(std::string_view key, const auto&) { find(key); }

  std::span<const Json> list(std::string_view key) {
    const Json* given = find(key);
    if (given == nullptr) return {};
    if (!given->is_array()) refuse(key, "must be a list, in [ and ]");
    return given->get_ref<const Json::array_t&>();
  }

  void refuseOtherKeys() const {
    for (const auto& [key, value] : object_.get_ref<const Json::object_t&>())
      if (std::ranges::find(knownKeys_, key) == knownKeys_.end())
        place_.refuse("unknown key " + excerpt(key));
  }

 private:
  static std::string alternatives(std::string_view letters) {
    std::string result;
    for (const char& letter : letters) {
      if (!result.empty()) result += &letter == &letters.back() ? " or " : ", ";
      result += excerpt(trimmed({&letter, 1}));
    }
    return result;
  }

  const Json* find(std::string_view key) {
    knownKeys_.push_back(key);
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
  }

  const Json& required(std::string_view key) {
    const Json* given = find(key);
    if (given == nullptr) refuse(key, "is missing");
    return *given;
  }

  const std::string& stringIn(const Json& value, std::string_view key) const {
    if (!value.is_string()) refuse(key, "takes only text in double quotes");
    return value.get_ref<const std::string&>();
  }

  const std::string& textIn(const Json& value, std::string_view key, int longest) const {
    const std::string& given = stringIn(value, key);
    if (!std::ranges::all_of(given, isPrintable))
      refuse(key, "takes only printable ASCII characters, not " + excerpt(given));
    if (given.size() > static_cast<std::size_t>(longest))
      refuse(key,
             "takes at most " + std::to_string(longest) + " characters, not " + excerpt(given));
    return given;
  }

  Name nameIn(const Json& value, std::string_view key) const {
    const std::string& given = stringIn(value, key);
    const std::string folded = upperCase(given);
    if (!isName(folded))
      place_.refuse(excerpt(given) + " is not a name: 1 to " + std::to_string(MAX_NAME_LENGTH) +
                    " letters, digits and single inner underscores, with at least one letter");
    return folded;
  }

  int numberUpTo(int highest, std::string_view key) {
    const Json* given = find(key);
    if (given == nullptr) return 0;
    if (!given->is_number_unsigned() || given->get<std::uint64_t>() > std::uint64_t(highest))
      refuse(key, "must be a whole number from 0 to " + std::to_string(highest));
    return given->get<int>();
  }

  [[noreturn]] void refuse(std::string_view key, const std::string& rule) const {
    place_.refuse(excerpt(key) + " " + rule);
  }

  const Json& object_;
  Place outer_;
  Place place_;
  std::string_view noun_;
  std::vector<std::string_view> knownKeys_;
};

}  // namespace

Model parseModel(std::string_view json, const Place& file) {
  checkJsonSyntax(json, file);
  const Json document = Json::parse(json);

  Model model;
  KeyReader keys(document, file);
  describe(keys, model);
  for (const std::string_view key : {"dfd_sets", "schemas"})
    if (!keys.list(key).empty()) model.hadSkippedLists = true;
  keys.refuseOtherKeys();

  checkModel(model, file);
  return model;
}

}  // namespace talmerion::exchange
