#include "companions/exchange/model_parser.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <type_traits>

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
    for (const Json& element : list(key)) addObject(element, place_, values);
  }

  // Reads one object of a list and adds it to the list.
  template <class Object>
  static void addObject(const Json& element, const Place& outer, std::vector<Object>& values) {
    KeyReader keys(element, outer, Object::NOUN, values.size() + 1);
    describe(keys, values.emplace_back());
    keys.refuseOtherKeys();
  }

  const Place& place() const { return place_; }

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

// What the builder does with the values of one list or object that it reads as the parser goes.
class Frame {
 public:
  virtual ~Frame() = default;
  // A list or an object starts in this one: the frame that reads it, or none to have it built as a
  // tree and given to value().
  virtual std::unique_ptr<Frame> open(bool isObject) = 0;
  virtual void key(const std::string&) {}
  virtual void value(Json&& value) = 0;
  virtual void close() {}
};

// Finds what a key of an object is: whether the object has it, and whether it holds a list of
// objects, which is then read one object at a time.
class KeyFinder {
 public:
  // A list that is found holds objects of `listPlace`.
  KeyFinder(std::string_view wanted, const Place& listPlace)
      : wanted_(wanted), listPlace_(listPlace) {}

  bool isKnown() const { return isKnown_; }
  // The list that the key holds, as a frame that reads it; empty for any other value.
  std::unique_ptr<Frame> takeList() { return std::move(list_); }

  template <class Object>
  void objects(std::string_view key, std::vector<Object>& values);
  void name(std::string_view key, auto&&...) { see(key); }
  void names(std::string_view key, auto&&...) { see(key); }
  void ownName(std::string_view key, auto&&...) { see(key); }
  void ownNames(std::string_view key, auto&&...) { see(key); }
  void text(std::string_view key, auto&&...) { see(key); }
  void capitals(std::string_view key, auto&&...) { see(key); }
  void lines(std::string_view key, auto&&...) { see(key); }
  void volume(std::string_view key, auto&&...) { see(key); }
  void average(std::string_view key, auto&&...) { see(key); }
  void choice(std::string_view key, auto&&...) { see(key); }
  void flag(std::string_view key, auto&&...) { see(key); }
  void number(std::string_view key, auto&&...) { see(key); }
  void group(std::string_view key, auto&&...) { see(key); }
  void addition(std::string_view key, auto&&...) { see(key); }

 private:
  void see(std::string_view key) { isKnown_ = isKnown_ || key == wanted_; }

  std::string_view wanted_;
  const Place& listPlace_;
  bool isKnown_ = false;
  std::unique_ptr<Frame> list_;
};

// A list whose objects are read one at a time; the refusals name each by its place in `outer`.
template <class Object>
class ListFrame final : public Frame {
 public:
  ListFrame(std::vector<Object>& values, const Place& outer) : values_(values), outer_(outer) {}

  std::unique_ptr<Frame> open(bool isObject) override;
  void value(Json&& element) override {
    KeyReader::addObject(element, outer_, values_);
    refuseBeyondTheLastReference();
  }

 private:
  // A file that holds more objects of a kind than there are reference numbers is refused as soon
  // as its reading gets there, instead of when all of it is in memory.
  void refuseBeyondTheLastReference() const {
    if constexpr (Object::IS_NUMBERED) {
      if (std::ssize(values_) > HIGHEST_REFERENCE)
        outer_.inner(Object::NOUN, values_.back().name())
            .refuse("every reference number is in use");
    }
  }

  std::vector<Object>& values_;
  const Place& outer_;
};

// The lists of an object are read one object at a time; its other keys are gathered first.
template <class Object>
class ObjectFrame final : public Frame {
 public:
  // The whole file.
  ObjectFrame(Object& object, const Place& file) : object_(object), outer_(file), place_(file) {}
  // An object in a list. Until its name is read it is known by its position.
  ObjectFrame(Object& object, const Place& outer, std::size_t position)
      : object_(object),
        outer_(outer),
        place_(outer.inner(Object::NOUN, "number " + std::to_string(position))),
        position_(position) {}

  std::unique_ptr<Frame> open(bool isObject) override {
    KeyFinder finder(key_, place_);
    describe(finder, object_);
    std::unique_ptr<Frame> list = finder.takeList();
    if (list == nullptr) list = skippedList();
    if (list != nullptr && isObject) place_.refuse(excerpt(key_) + " must be a list, in [ and ]");
    return list;
  }

  void key(const std::string& name) override {
    KeyFinder finder(name, place_);
    describe(finder, object_);
    if (!finder.isKnown() && !isSkippedList(name)) place_.refuse("unknown key " + excerpt(name));
    key_ = name;
  }

  void value(Json&& value) override {
    KeyFinder finder(key_, place_);
    describe(finder, object_);
    if (finder.takeList() != nullptr || isSkippedList(key_))
      place_.refuse(excerpt(key_) + " must be a list, in [ and ]");
    own_[key_] = std::move(value);
    // Once its name is read, the name tells the diagram's place.
    if constexpr (std::is_same_v<Object, Diagram>) {
      if (key_ == "name") {
        KeyReader keys = keysOfOwn();
        keys.ownName(key_, object_.record.LDNAME);
        place_ = keys.place();
      }
    }
  }

  void close() override {
    KeyReader keys = keysOfOwn();
    describe(keys, object_);
    keys.refuseOtherKeys();
  }

 private:
  KeyReader keysOfOwn() const {
    if constexpr (std::is_same_v<Object, Model>)
      return KeyReader(own_, outer_);
    else
      return KeyReader(own_, outer_, Object::NOUN, position_);
  }

  // Lists that only an export has and that import leaves alone.
  bool isSkippedList(std::string_view key) const {
    return std::is_same_v<Object, Model> &&
           std::ranges::find(SKIPPED_LIST_KEYS, key) != SKIPPED_LIST_KEYS.end();
  }
  std::unique_ptr<Frame> skippedList();

  Object& object_;
  Place outer_;
  Place place_;
  std::size_t position_ = 0;  // 0 for the whole file
  std::string key_;
  Json own_ = Json::object();
};

// Reads a value without keeping any of it.
class SkippedFrame final : public Frame {
 public:
  std::unique_ptr<Frame> open(bool) override { return std::make_unique<SkippedFrame>(); }
  void value(Json&&) override {}
};

// A list that import skips. It says whether the list holds anything.
class SkippedListFrame final : public Frame {
 public:
  explicit SkippedListFrame(bool& isNotEmpty) : isNotEmpty_(isNotEmpty) {}
  std::unique_ptr<Frame> open(bool) override {
    isNotEmpty_ = true;
    return std::make_unique<SkippedFrame>();
  }
  void value(Json&&) override { isNotEmpty_ = true; }

 private:
  bool& isNotEmpty_;
};

template <class Object>
std::unique_ptr<Frame> ObjectFrame<Object>::skippedList() {
  if constexpr (std::is_same_v<Object, Model>)
    if (isSkippedList(key_)) return std::make_unique<SkippedListFrame>(object_.hadSkippedLists);
  return nullptr;
}

// A diagram may hold any number of entities and relationships, so it is read as it comes. Every
// other object of a list is small enough to be read whole.
template <class Object>
std::unique_ptr<Frame> ListFrame<Object>::open(bool isObject) {
  if constexpr (std::is_same_v<Object, Diagram>) {
    const std::size_t position = values_.size() + 1;
    if (!isObject)
      outer_.inner(Object::NOUN, "number " + std::to_string(position))
          .refuse("must be an object, in { and }");
    return std::make_unique<ObjectFrame<Diagram>>(values_.emplace_back(), outer_, position);
  }
  return nullptr;
}

template <class Object>
void KeyFinder::objects(std::string_view key, std::vector<Object>& values) {
  see(key);
  if (key == wanted_) list_ = std::make_unique<ListFrame<Object>>(values, listPlace_);
}

// The file before its first value.
class FileFrame final : public Frame {
 public:
  FileFrame(Model& model, const Place& file) : model_(model), file_(file) {}

  std::unique_ptr<Frame> open(bool isObject) override {
    if (!isObject) value({});
    return std::make_unique<ObjectFrame<Model>>(model_, file_);
  }
  void value(Json&&) override { file_.refuse("must be an object, in { and }"); }

 private:
  Model& model_;
  const Place& file_;
};

// Builds the model from what the parser reads. Only the object of a list that is being read is
// held as a tree, besides the model itself.
class ModelBuilder final : public Json::json_sax_t {
 public:
  ModelBuilder(Model& model, const Place& file) {
    frames_.push_back(std::make_unique<FileFrame>(model, file));
  }

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return true; }

  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    if (tree_.empty())
      frames_.back()->key(name);
    else
      treeKey_ = name;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

 private:
  bool add(Json&& value) {
    if (tree_.empty())
      frames_.back()->value(std::move(value));
    else
      placeInTree(std::move(value));
    return true;
  }

  bool open(bool isObject) {
    Json empty = isObject ? Json::object() : Json::array();
    if (!tree_.empty()) {
      tree_.push_back(&placeInTree(std::move(empty)));
    } else if (std::unique_ptr<Frame> frame = frames_.back()->open(isObject)) {
      frames_.push_back(std::move(frame));
    } else {
      root_ = std::move(empty);
      tree_.push_back(&root_);
    }
    return true;
  }

  bool close() {
    if (tree_.empty()) {
      frames_.back()->close();
      frames_.pop_back();
    } else {
      tree_.pop_back();
      if (tree_.empty()) frames_.back()->value(std::move(root_));
    }
    return true;
  }

  Json& placeInTree(Json&& value) {
    Json& container = *tree_.back();
    return container.is_array() ? container.emplace_back(std::move(value))
                                : (container[treeKey_] = std::move(value));
  }

  std::vector<std::unique_ptr<Frame>> frames_;
  Json root_;                // the tree being built
  std::vector<Json*> tree_;  // its open lists and objects, innermost last
  std::string treeKey_;
};

}  // namespace

Model parseModel(std::istream& in, const Place& file) {
  Model model;
  ModelBuilder builder(model, file);
  readJson(in, file, builder);
  checkModel(model, file);
  return model;
}

}  // namespace talmerion::exchange
