#include "flowload/picture_reader.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "flowload/numbering.h"
#include "flowload/picture_text.h"
#include "schema/dfd.h"

namespace talmerion::flowload {
namespace {

constexpr int LINE_WIDTH = 255;    // of a line in a section: the rest is not read
constexpr int LISTING_WIDTH = 80;  // of a line that is only searched for a process number
constexpr int LONGEST_FIELD = 80;
constexpr int LONGEST_EXCERPT = 24;
constexpr int HIGHEST_ID = 32767;
constexpr int NO_ID = HIGHEST_ID + 1;
constexpr std::size_t LONGEST_REFERENCE = 20;
constexpr std::size_t LONGEST_SECOND_LINE = 20;
constexpr std::size_t MAX_OBJECTS = 250;
constexpr std::size_t MAX_FLOWS = 300;

// What column 1 holds.
constexpr char ITEM = 'I';
constexpr char ATTRIBUTE = 'N';
constexpr char SECTION_END = '/';
constexpr char PICTURE_END = '*';

// The fields of an item line, then those of an attribute line.
constexpr int ID_FIELD = 1;
constexpr int SOURCE_FIELD = 3;
constexpr int TARGET_FIELD = 4;
constexpr int TAG_FIELD = 8;
constexpr int OWNER_FIELD = 4;
constexpr int VALUE_FIELD = 7;
constexpr int LETTER_FIELD = 8;

struct ObjectTag {
  std::string_view text;
  ObjectType type;
};
constexpr std::array<ObjectTag, 6> OBJECT_TAGS{{
    {"<PROCESS>", ObjectType::Process},
    {"<DATA STORE>", ObjectType::DataStore},
    {"<DUPLICATE DATA STORE>", ObjectType::DataStore},
    {"<EXTERNAL ENTITY>", ObjectType::External},
    {"<DUPLICATE EXTERNAL>", ObjectType::External},
    {"<EXPANSION BOX>", ObjectType::ExpansionBox},
}};
constexpr std::string_view ONE_WAY_TAG = "<DATA FLOW>";
constexpr std::string_view BIDIRECTIONAL_TAG = "<BI-DIRECTIONAL FLOW>";

struct ObjectAttribute {
  std::string_view letters;
  std::string OBJECT_ENTRY::*text;
  std::size_t capacity;
};
constexpr std::array<ObjectAttribute, 4> OBJECT_ATTRIBUTES{{
    {"AF", &OBJECT_ENTRY::reference, LONGEST_REFERENCE},
    {"B", &OBJECT_ENTRY::textB, decltype(DFDPROC::text)::capacity()},
    {"CGH", &OBJECT_ENTRY::nameLine1, Name::capacity()},
    {"DI", &OBJECT_ENTRY::nameLine2, LONGEST_SECOND_LINE},
}};
constexpr char PROCESS_NUMBER_LETTER = 'A';
constexpr char FLOW_NAME_LETTER = 'E';

using Lines = std::span<const std::string>;
using Line = Lines::iterator;

// The first line that starts with either character.
Line findLine(Line from, Line end, char one, char other) {
  return std::find_if(from, end, [=](const std::string& line) {
    return line.starts_with(one) || line.starts_with(other);
  });
}

std::string_view fieldOf(Line line, int number) {
  return UT_FIELD(cutTo(*line, LINE_WIDTH), number);
}

// An attribute's value as it is stored, and as the listing looks for the processes drawn, so that
// both take the same numbers.
std::string valueOf(std::string_view field) {
  return UT_NORMALISE_NAME(UT_STRIP_BRACKETS(field)).text;
}

std::string excerpt(std::string_view text) {
  const std::string_view ending = lengthOf(text) > LONGEST_EXCERPT ? "..." : "";
  return std::string(cutTo(text, LONGEST_EXCERPT)).append(ending);
}

class PictureReader {
 public:
  PictureReader(Lines lines, std::string_view path) : lines_(lines), path_(path) {}

  PictureReading read() && {
    const Section items = nextSection(ITEM);
    const Section attributes = nextSection(ATTRIBUTE);
    if (faults_.empty()) skipTo(PICTURE_END);
    if (faults_.empty()) {
      FL_READ_OBJECTS(items);
      FL_READ_FLOWS(items);
      for (const Line line : attributes) readAttribute(line);
    }
    return {std::move(picture_), std::move(faults_)};
  }

 private:
  using Section = std::vector<Line>;

  // Moves to the next line that starts with the mark. False when the picture ends first.
  bool skipTo(char mark) {
    next_ = findLine(next_, lines_.end(), mark, PICTURE_END);
    if (next_ != lines_.end() && next_->starts_with(mark)) return true;
    // The picture may end before a section, but not within one and not without its end mark.
    const bool endsEarly = mark == SECTION_END || next_ == lines_.end();
    if (!endsEarly || !faults_.empty()) return false;
    const std::string missing{mark == SECTION_END ? mark : PICTURE_END};
    if (next_ != lines_.end()) {
      fault(REPORT_CODE::PictureEndsEarly, next_, missing);
    } else if (next_ != lines_.begin()) {
      fault(REPORT_CODE::PictureEndsEarly, std::prev(next_), missing);
    } else {
      faults_.push_back({REPORT_CODE::PictureEndsEarly, missing, std::string(path_)});
    }
    return false;
  }

  // Empty when the picture ends before the section.
  Section nextSection(char mark) {
    Section section;
    if (!skipTo(mark)) return section;
    Line line = next_;
    if (!skipTo(SECTION_END)) return section;
    for (; line != next_; ++line) section.push_back(line);
    return section;
  }

  void FL_READ_OBJECTS(const Section& items) {
    for (const Line line : items) {
      if (!line->starts_with(ITEM)) return;
      // A tag too long for a field is none of those known, and so no fault.
      const std::string text = UT_UPPER(fieldOf(line, TAG_FIELD));
      const auto tag = std::ranges::find(OBJECT_TAGS, text, &ObjectTag::text);
      if (tag == OBJECT_TAGS.end()) continue;
      if (picture_.objects.size() == MAX_OBJECTS) {
        faults_.push_back({REPORT_CODE::TooManyObjects});
        return;
      }
      picture_.objects.push_back({tag->type, idIn(line, ID_FIELD)});
    }
  }

  void FL_READ_FLOWS(const Section& items) {
    for (const Line line : items) {
      const std::string_view tag = fieldOf(line, TAG_FIELD);
      if (tag != ONE_WAY_TAG && tag != BIDIRECTIONAL_TAG) continue;
      if (picture_.flows.size() == MAX_FLOWS) {
        faults_.push_back({REPORT_CODE::TooManyFlows});
        return;
      }
      picture_.flows.push_back({idIn(line, ID_FIELD), FL_FIND_OBJECT(idIn(line, SOURCE_FIELD)),
                                FL_FIND_OBJECT(idIn(line, TARGET_FIELD)),
                                tag == BIDIRECTIONAL_TAG});
    }
  }

  std::optional<std::size_t> FL_FIND_OBJECT(int id) const {
    const auto object = std::ranges::find(picture_.objects, id, &OBJECT_ENTRY::pictureId);
    if (object == picture_.objects.end()) return std::nullopt;
    return object - picture_.objects.begin();
  }

  // Only the value of a letter that is read must fit; the graphics editor may keep anything in
  // the lines of its own letters.
  void readAttribute(Line line) {
    const std::string_view field = fieldOf(line, LETTER_FIELD);
    const char letter = field.empty() ? ' ' : field.front();
    const auto attribute = std::ranges::find_if(OBJECT_ATTRIBUTES, [=](const ObjectAttribute& it) {
      return it.letters.find(letter) != std::string_view::npos;
    });
    const bool namesFlows = letter == FLOW_NAME_LETTER;
    if (!namesFlows && attribute == OBJECT_ATTRIBUTES.end()) return;

    const std::string value = valueOf(checkedField(line, VALUE_FIELD));
    if (namesFlows) {
      nameFlows(line, value);
    } else {
      setAttribute(line, *attribute, value);
    }
  }

  void nameFlows(Line line, const std::string& name) {
    const int id = idIn(line, OWNER_FIELD);
    for (FLOW_ENTRY& flow : picture_.flows) {
      if (flow.pictureId != id) continue;
      if (!fits(line, name, Name::capacity())) return;
      flow.name = name;
    }
  }

  // Of several objects with one id, the last takes the attributes.
  void setAttribute(Line line, const ObjectAttribute& attribute, const std::string& value) {
    const auto object = std::find_if(
        picture_.objects.rbegin(), picture_.objects.rend(),
        [id = idIn(line, OWNER_FIELD)](const OBJECT_ENTRY& it) { return it.pictureId == id; });
    if (object == picture_.objects.rend()) return;
    const bool isStoreReference =
        object->type == ObjectType::DataStore && attribute.text == &OBJECT_ENTRY::reference;
    const std::size_t capacity =
        isStoreReference ? decltype(DATASTOR::DATASREF)::capacity() : attribute.capacity;
    if (fits(line, value, capacity)) (*object).*attribute.text = value;
  }

  // These three note a fault, and then give a value with which the reading can go on.
  std::string_view checkedField(Line line, int number) {
    const std::string_view text = fieldOf(line, number);
    return fits(line, text, LONGEST_FIELD, REPORT_CODE::FieldTooLong) ? text : "";
  }

  int idIn(Line line, int number) {
    const std::string_view text = fieldOf(line, number);
    const std::optional<std::int64_t> id = parseInteger(text);
    if (id && *id >= -HIGHEST_ID && *id <= HIGHEST_ID) return static_cast<int>(*id);
    fault(REPORT_CODE::InvalidPictureId, line, excerpt(text));
    return NO_ID;
  }

  bool fits(Line line, std::string_view text, std::size_t capacity,
            REPORT_CODE code = REPORT_CODE::ValueTooLong) {
    if (text.size() <= capacity) return true;
    fault(code, line, excerpt(text), std::to_string(capacity));
    return false;
  }

  void fault(REPORT_CODE code, Line line, std::string what, std::string limit = {}) {
    faults_.push_back({code, std::move(what), std::string(path_),
                       std::to_string(line - lines_.begin() + 1), std::move(limit)});
  }

  Lines lines_;
  std::string_view path_;
  Line next_ = lines_.begin();
  DFD_PICTURE picture_;
  std::vector<ReportEntry> faults_;
};

}  // namespace

PictureReading readPicture(Lines lines, std::string_view path) {
  return PictureReader(lines, path).read();
}

std::vector<std::string> processNumbersIn(Lines lines) {
  std::vector<std::string> numbers;
  const Line itemsEnd = findLine(lines.begin(), lines.end(), SECTION_END, SECTION_END);
  for (Line line = findLine(itemsEnd, lines.end(), ATTRIBUTE, PICTURE_END); line != lines.end();
       ++line) {
    const std::string_view text = cutTo(*line, LISTING_WIDTH);
    if (!UT_FIELD(text, LETTER_FIELD).starts_with(PROCESS_NUMBER_LETTER)) continue;
    std::string number = valueOf(UT_FIELD(text, VALUE_FIELD));
    if (UT_CHECK_PROCESS_NUMBER(number)) numbers.push_back(std::move(number));
  }
  return numbers;
}

}  // namespace talmerion::flowload
