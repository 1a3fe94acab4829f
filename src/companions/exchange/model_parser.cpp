#include "companions/exchange/model_parser.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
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
// The scalar values of one object, by key. A list that the object holds is read as it comes, and
// stands here as an empty list, and so does any other list or object, which is never kept.
using Values = Json::object_t;

[[noreturn]] void refuseValue(const Place& place, std::string_view key, const std::string& rule) {
  place.refuse(excerpt(key) + " " + rule);
}

const std::string& stringIn(const Json& value, std::string_view key, const Place& place) {
  if (!value.is_string()) refuseValue(place, key, "takes only text in double quotes");
  return value.get_ref<const std::string&>();
}

const std::string& textIn(const Json& value, std::string_view key, int longest,
                          const Place& place) {
  const std::string& given = stringIn(value, key, place);
  if (!std::ranges::all_of(given, isPrintable))
    refuseValue(place, key, "takes only printable ASCII characters, not " + excerpt(given));
  if (given.size() > static_cast<std::size_t>(longest))
    refuseValue(place, key,
                "takes at most " + std::to_string(longest) + " characters, not " + excerpt(given));
  return given;
}

Name nameIn(const Json& value, std::string_view key, const Place& place) {
  const std::string& given = stringIn(value, key, place);
  const std::string folded = upperCase(given);
  if (!isName(folded))
    place.refuse(excerpt(given) + " is not a name: 1 to " + std::to_string(MAX_NAME_LENGTH) +
                 " letters, digits and single inner underscores, with at least one letter");
  return folded;
}

void addLine(Description& lines, const Json& line, std::string_view key, const Place& place) {
  lines.emplace_back(textIn(line, key, TextLine::capacity(), place));
  if (std::ssize(lines) > MAX_DESCRIPTION_LINES)
    refuseValue(place, key, "has more than " + std::to_string(MAX_DESCRIPTION_LINES) + " lines");
}

// Fills one object of the model from its scalar values, once all of them are read. A key that is
// left out leaves its value as it is.
class KeyReader {
 public:
  // The whole file.
  KeyReader(const Values& object, const Place& file)
      : object_(object), outer_(file), place_(file) {}

  // An object in a list. Until its name is read it is known by its position.
  KeyReader(const Values& object, const Place& outer, std::string_view noun, std::size_t position)
      : KeyReader(object, outer.inner(noun, "number " + std::to_string(position))) {
    outer_ = outer;
    noun_ = noun;
  }

  void name(std::string_view key, Name& value) { value = nameIn(required(key), key, place_); }

  // The names themselves have been read with the list.
  void names(std::string_view key, const NameList&) { find(key); }

  void ownName(std::string_view key, Name& value) {
    name(key, value);
    place_ = outer_.inner(noun_, value);
  }

  void ownNames(std::string_view key, const NameList& values) {
    required(key);
    if (values.empty()) refuse(key, "must hold at least one name");
    place_ = outer_.inner(noun_, values.front());
  }

  template <std::size_t CAPACITY>
  void text(std::string_view key, CountedString<CAPACITY>& value, int longest = CAPACITY) {
    if (const Json* given = find(key)) value = textIn(*given, key, longest, place_);
  }

  template <std::size_t CAPACITY>
  void capitals(std::string_view key, CountedString<CAPACITY>& value, int longest = CAPACITY) {
    text(key, value, longest);
    value = upperCase(value);
  }

  void lines(std::string_view key, const Description&) { find(key); }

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
    const std::string letter = upperCase(stringIn(*given, key, place_));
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

  // The objects have been read with the list.
  template <class Object>
  void objects(std::string_view key, const std::vector<Object>&) {
    find(key);
  }

  const Place& place() const { return place_; }

  // What only an export has: the repository gives its own numbers and dates.
  void addition(std::string_view key, const auto&) { find(key); }

  void refuseOtherKeys() const {
    for (const auto& [key, value] : object_)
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
    const auto found = object_.find(std::string(key));
    return found == object_.end() ? nullptr : &found->second;
  }

  const Json& required(std::string_view key) {
    const Json* given = find(key);
    if (given == nullptr) refuse(key, "is missing");
    return *given;
  }

  int numberUpTo(int highest, std::string_view key) {
    const Json* given = find(key);
    if (given == nullptr) return 0;
    if (!given->is_number_unsigned() || given->get<std::uint64_t>() > std::uint64_t(highest))
      refuse(key, "must be a whole number from 0 to " + std::to_string(highest));
    return given->get<int>();
  }

  [[noreturn]] void refuse(std::string_view key, const std::string& rule) const {
    refuseValue(place_, key, rule);
  }

  const Values& object_;
  Place outer_;
  Place place_;
  std::string_view noun_;
  std::vector<std::string_view> knownKeys_;
};

// What the builder does with the values of one list or object that it reads as the parser goes.
class Frame {
 public:
  virtual ~Frame() = default;
  // A list or an object starts in this one: the frame that reads it.
  virtual std::unique_ptr<Frame> open(bool isObject) = 0;
  virtual void key(const std::string&) {}
  virtual void value(Json&& value) = 0;
  virtual void close() {}
  // What open() gave has been read.
  virtual void closed() {}
};

// Reads a value without keeping any of it.
class SkippedFrame final : public Frame {
 public:
  std::unique_ptr<Frame> open(bool) override { return std::make_unique<SkippedFrame>(); }
  void value(Json&&) override {}
};

// A list of texts, each checked and kept as it comes. The refusals name `place` as it is then.
class TextListFrame final : public Frame {
 public:
  using Add = std::function<void(const Json& text, const Place& place)>;
  TextListFrame(std::string_view key, const Place& place, Add add)
      : key_(key), place_(place), add_(std::move(add)) {}

  std::unique_ptr<Frame> open(bool) override {
    refuseValue(place_, key_, "takes only text in double quotes");
  }
  void value(Json&& text) override { add_(text, place_); }

 private:
  std::string_view key_;
  const Place& place_;
  Add add_;
};

// Finds what a key of an object is: whether it is the object's own name, and whether it holds a
// list, which is then read as it comes.
class KeyFinder {
 public:
  // A list that is found holds what `listPlace` holds.
  KeyFinder(std::string_view wanted, const Place& listPlace)
      : wanted_(wanted), listPlace_(listPlace) {}

  // The name that the key gives the object, when it is the object's own name.
  Name* ownName() const { return ownName_; }
  // The list that the key holds, as a frame that reads it; empty for any other value.
  std::unique_ptr<Frame> takeList() { return std::move(list_); }

  template <class Object>
  void objects(std::string_view key, std::vector<Object>& values);
  void names(std::string_view key, NameList& values) {
    if (see(key))
      list_ = std::make_unique<TextListFrame>(key, listPlace_,
                                              [&values, key](const Json& name, const Place& place) {
                                                values.push_back(nameIn(name, key, place));
                                              });
  }
  void ownNames(std::string_view key, NameList& values) { names(key, values); }
  void lines(std::string_view key, Description& values) {
    if (see(key))
      list_ = std::make_unique<TextListFrame>(key, listPlace_,
                                              [&values, key](const Json& line, const Place& place) {
                                                addLine(values, line, key, place);
                                              });
  }
  void ownName(std::string_view key, Name& value) {
    if (see(key)) ownName_ = &value;
  }
  void name(std::string_view key, auto&&...) { see(key); }
  void text(std::string_view key, auto&&...) { see(key); }
  void capitals(std::string_view key, auto&&...) { see(key); }
  void volume(std::string_view key, auto&&...) { see(key); }
  void average(std::string_view key, auto&&...) { see(key); }
  void choice(std::string_view key, auto&&...) { see(key); }
  void flag(std::string_view key, auto&&...) { see(key); }
  void number(std::string_view key, auto&&...) { see(key); }
  void group(std::string_view key, auto&&...) { see(key); }
  void addition(std::string_view key, auto&&...) { see(key); }

 private:
  bool see(std::string_view key) const { return key == wanted_; }

  std::string_view wanted_;
  const Place& listPlace_;
  Name* ownName_ = nullptr;
  std::unique_ptr<Frame> list_;
};

// The name that an object of a list is known by, once it has been read; empty before.
std::string_view nameOf(const Item& item) { return item.names.empty() ? "" : item.names.front(); }
std::string_view nameOf(const Composite& composite) { return composite.name; }
std::string_view nameOf(const EntityItem& item) { return item.name; }
std::string_view nameOf(const Field& field) { return field.name; }
std::string_view nameOf(const Diagram& diagram) { return diagram.record.LDNAME; }
std::string_view nameOf(const auto& object) { return object.name(); }

// A list of objects, each read as it comes; the refusals name each by its place in `outer`.
template <class Object>
class ListFrame final : public Frame {
 public:
  ListFrame(std::vector<Object>& values, const Place& outer) : values_(values), outer_(outer) {}

  std::unique_ptr<Frame> open(bool isObject) override;
  void value(Json&&) override { refuseNotAnObject(); }
  void closed() override { refuseBeyondWhatTheRepositoryHolds(); }

 private:
  [[noreturn]] void refuseNotAnObject() const {
    outer_.inner(Object::NOUN, "number " + std::to_string(values_.size() + 1))
        .refuse("must be an object, in { and }");
  }

  // A list longer than the repository can hold is refused as soon as its reading gets there,
  // instead of when all of it is in memory.
  void refuseBeyondWhatTheRepositoryHolds() const {
    if constexpr (Object::IS_NUMBERED) {
      if (std::ssize(values_) > HIGHEST_REFERENCE)
        outer_.inner(Object::NOUN, nameOf(values_.back()))
            .refuse("every reference number is in use");
    }
    if constexpr (std::is_same_v<Object, Field>) {
      if (std::ssize(values_) > MAX_RELATION_FIELDS)
        outer_.refuse("it has more than " + std::to_string(MAX_RELATION_FIELDS) + " fields");
    }
  }

  std::vector<Object>& values_;
  const Place& outer_;
};

// An object whose lists are read as they come. Its other values are gathered, and checked when
// the object ends, all but its name, which is checked when it comes so that the refusals of what
// follows can name the object.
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
    if (list == nullptr) {
      // Any other list or object is read without being kept: the rules see it as empty.
      own_[key_] = isObject ? Json::object() : Json::array();
      return std::make_unique<SkippedFrame>();
    }
    if (isObject) refuseValue(place_, key_, "must be a list, in [ and ]");
    if (!isSkippedList(key_)) own_[key_] = Json::array();  // what it holds is read as it comes
    return list;
  }

  void key(const std::string& name) override { key_ = name; }

  void value(Json&& value) override {
    KeyFinder finder(key_, place_);
    describe(finder, object_);
    if (finder.takeList() != nullptr || isSkippedList(key_))
      refuseValue(place_, key_, "must be a list, in [ and ]");
    own_[key_] = std::move(value);
    if (Name* name = finder.ownName()) {
      KeyReader keys = keysOfOwn();
      keys.ownName(key_, *name);
      place_ = keys.place();
    }
  }

  // A list of the object has been read: a list of its names names it from then on.
  void closed() override {
    if constexpr (!std::is_same_v<Object, Model>) {
      if (const std::string_view name = nameOf(object_); !name.empty())
        place_ = outer_.inner(Object::NOUN, name);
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
  Values own_;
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

template <class Object>
std::unique_ptr<Frame> ListFrame<Object>::open(bool isObject) {
  if (!isObject) refuseNotAnObject();
  const std::size_t position = values_.size() + 1;
  return std::make_unique<ObjectFrame<Object>>(values_.emplace_back(), outer_, position);
}

template <class Object>
void KeyFinder::objects(std::string_view key, std::vector<Object>& values) {
  if (see(key)) list_ = std::make_unique<ListFrame<Object>>(values, listPlace_);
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

// Builds the model from what the parser reads, as it goes. No list is held as a tree, so that a
// list takes the room of what it holds, and letting go of what was read needs no more memory.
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
    frames_.back()->key(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

 private:
  bool add(Json&& value) {
    frames_.back()->value(std::move(value));
    return true;
  }

  bool open(bool isObject) {
    frames_.push_back(frames_.back()->open(isObject));
    return true;
  }

  bool close() {
    frames_.back()->close();
    frames_.pop_back();
    frames_.back()->closed();
    return true;
  }

  std::vector<std::unique_ptr<Frame>> frames_;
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
