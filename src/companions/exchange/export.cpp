/*
 * Streams the open repository to an output stream as one indented JSON object. exportRepository
 * first reads the model into memory and has it described through KeyWriter, then lets it go and
 * has ResultWriter walk the database for the lists that an export alone holds. Both write through
 * the same JsonWriter, whose stack of open lists places the commas and indents, so the second part
 * continues the object that the first one began. The walk depends on the database's current
 * members: a nested list starts from the member that its enclosing list has reached.
 */
#include <new>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "companions/exchange/exchange.h"
#include "companions/exchange/keys.h"
#include "companions/exchange/model_reader.h"
#include "companions/exchange/navigator.h"
#include "schema/dfd.h"
#include "schema/pds.h"
#include "schema/system.h"

namespace talmerion::exchange {
namespace {

using Json = nlohmann::ordered_json;

// Writes a JSON text as it goes, laid out with an indent of two spaces, one member to a line, so
// that no repository is ever held whole as a tree.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }

  // One value or list must follow: keyed_ tells the next startMember to stay on this line and to
  // write no comma.
  void key(std::string_view name) {
    startMember();
    out_ << quoted(name) << ": ";
    keyed_ = true;
  }

  void text(std::string_view value) {
    startMember();
    out_ << quoted(value);
  }
  void number(int value) {
    startMember();
    out_ << std::to_string(value);
  }
  void flag(bool value) {
    startMember();
    out_ << (value ? "true" : "false");
  }

 private:
  static constexpr int INDENT = 2;

  // Names that come from picture files may hold any byte, and JSON must be UTF-8. Unlike a list, a
  // value that holds a text is let go without taking memory, which may have run out by then.
  static std::string quoted(std::string_view value) {
    // The -1 keeps the value on one line, false lets valid UTF-8 through unescaped, and replace
    // puts U+FFFD for invalid bytes, where the default handler would throw.
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  // A value follows its key on the same line; any other starts a line of its own in its list.
  void startMember() {
    // The exchange clears the mark as it reads it, so a key covers one value only. An empty stack
    // means the outermost value, which needs neither comma nor line break.
    if (std::exchange(keyed_, false) || membered_.empty()) return;
    // The depth gives the indent: a text in an array under a key of the outermost object has two
    // lists open and gets four spaces.
    out_ << (membered_.back() ? ",\n" : "\n") << std::string(membered_.size() * INDENT, ' ');
    membered_.back() = true;
  }

  void open(char bracket) {
    // This comes before the push, so that the bracket counts as a member of the enclosing list and
    // is indented at that level.
    startMember();
    out_ << bracket;
    membered_.push_back(false);
  }

  // An empty list closes on the line that opened it.
  void close(char bracket) {
    // A list must be open here. Its flag is popped before the indent is worked out, so a bracket
    // that closes the second level gets two spaces, in line with the key that opened it.
    const bool hadMembers = membered_.back();
    membered_.pop_back();
    if (hadMembers) out_ << '\n' << std::string(membered_.size() * INDENT, ' ');
    out_ << bracket;
  }

  std::ostream& out_;
  std::vector<bool> membered_;  // for each list open, whether a member is written yet
  bool keyed_ = false;
};

// Writes every key of one object of the model.
class KeyWriter {
 public:
  explicit KeyWriter(JsonWriter& json) : json_(json) {}

  void text(const char* key, std::string_view value) {
    json_.key(key);
    json_.text(value);
  }
  void capitals(const char* key, std::string_view value, int = 0) { text(key, value); }
  void name(const char* key, std::string_view value) { text(key, value); }
  void ownName(const char* key, std::string_view value) { text(key, value); }
  void volume(const char* key, std::string_view value) { text(key, value); }
  void average(const char* key, std::string_view value) { text(key, value); }
  // A blank code is written as "", since trimming leaves nothing of it.
  void choice(const char* key, char value, std::string_view) { text(key, trimmed({&value, 1})); }
  void flag(const char* key, char value) {
    json_.key(key);
    json_.flag(value == YES);
  }
  void number(const char* key, int value) {
    json_.key(key);
    json_.number(value);
  }
  // A group is a digit character: '3' is written as the number 3, and a value that is no group as
  // 0.
  void group(const char* key, char value) { number(key, isGroup(value) ? value - '0' : 0); }
  // The type of the field picks the form: a reference goes out as a number, a date as trimmed
  // text.
  void addition(const char* key, const Reference& value) { number(key, referenceNumber(value)); }
  void addition(const char* key, const DateText& value) { text(key, trimmed(value)); }

  void lines(const char* key, const auto& values) {
    json_.key(key);
    json_.beginArray();
    for (const auto& value : values) json_.text(std::string_view(value));
    json_.endArray();
  }
  void names(const char* key, const NameList& values) { lines(key, values); }
  void ownNames(const char* key, const NameList& values) { lines(key, values); }

  void objects(const char* key, auto& values) {
    json_.key(key);
    json_.beginArray();
    for (auto& value : values) {
      json_.beginObject();
      // Each object gets this same writer, which is how lists within an object come to be nested
      // in the text.
      describe(*this, value);
      json_.endObject();
    }
    json_.endArray();
  }

 private:
  JsonWriter& json_;
};

// The lists that only an export has. Each routine writes the current member of a set.
class ResultWriter {
 public:
  ResultWriter(Database& database, JsonWriter& json)
      : db_(database), walk_(database), json_(json) {}

  void write() {
    list("dfd_sets", "DFDSETS", &ResultWriter::dfdSet);
    list("externals", "SOURCES", &ResultWriter::external);
    list("schemas", "PDSNAMES", &ResultWriter::schema);
    list("defaults", "V0300", &ResultWriter::remembered);
  }

 private:
  // Writes an array by running `member` once for each record that the walk reaches. A nested list
  // names two sets: the one to walk and, after the comma, the one that the enclosing list is
  // walking. The routine must write exactly one value, an object or, as keyElement does, a bare
  // text.
  void list(const char* key, std::string_view sets, void (ResultWriter::*member)()) {
    json_.key(key);
    json_.beginArray();
    walk_.forEach(sets, [&] { (this->*member)(); });
    json_.endArray();
  }

  void text(std::string_view key, std::string_view value) {
    json_.key(key);
    json_.text(value);
  }

  void flag(const char* key, bool value) {
    json_.key(key);
    json_.flag(value);
  }

  // One item of each member.
  void items(const char* key, std::string_view item, std::string_view sets) {
    json_.key(key);
    json_.beginArray();
    walk_.forEach(sets, [&] { json_.text(valueOf(db_.DML_GET_ITEM(item))); });
    json_.endArray();
  }

  void dfdSet() {
    // This is a copy, so its fields stay as they were read while the nested lists move on through
    // the database.
    const auto set = walk_.member<DFDSET>("DFDSETS");
    json_.beginObject();
    text("name", set.DFDNAME.view());
    flag("temporary", set.DFDNAME.view() == TEMPORARY_DFD_SET);
    text("note", set.note.view());
    text("options", std::string{set.option1, set.option2});
    text("created", set.created.view());
    list("processes", "DFDPROCS,DFDSETS", &ResultWriter::process);
    list("stores", "DSTORES,DFDSETS", &ResultWriter::store);
    list("flows", "FLOWS,DFDSETS", &ResultWriter::flow);
    json_.endObject();
  }

  void process() {
    const auto record = walk_.member<DFDPROC>("DFDPROCS");
    json_.beginObject();
    text("number", record.DDPREF.view());
    // The name belongs to the record that owns this process in DFDNPR, so it is fetched through
    // that set and not from `record`.
    text("name", walk_.ownerItem("DFDPNAME", "DFDNPR,DFDPROCS"));
    text("text", record.text.view());
    json_.endObject();
  }

  void store() {
    const auto record = walk_.member<DATASTOR>("DSTORES");
    json_.beginObject();
    text("number", record.DATASREF.view());
    text("name", record.DASNAME.view());
    text("kind", letter(record.kind));
    json_.endObject();
  }

  void external() {
    const auto record = walk_.member<EXSOURCE>("SOURCES");
    json_.beginObject();
    text("name", record.EXNAME.view());
    text("text", record.text.view());
    json_.endObject();
  }

  void flow() {
    const auto record = walk_.member<IOFLOW>("FLOWS");
    json_.beginObject();
    json_.key("ref");
    json_.number(referenceNumber(record.IOREF));
    text("name", record.name.view());
    text("text", record.text.view());
    text("kind", letter(record.kind));
    list("uses", "DFINSTS,FLOWS", &ResultWriter::flowUse);
    json_.endObject();
  }

  void flowUse() {
    json_.beginObject();
    text("on", walk_.ownerItem("DDPREF", "FLOWON,DFINSTS"));
    flowEnd("from", "FLOWFROM");
    flowEnd("to", "FLOWTO");
    json_.endObject();
  }

  // Writes one end of the current use of a flow as an object with a single key. The end may be a
  // record of several types, so the owner's type is asked for first and picks both the key and the
  // item: DFDPROC gives "process" with DDPREF, DATASTOR gives "store" with DATASREF, and anything
  // else counts as an external.
  void flowEnd(const char* key, const std::string& set) {
    // The set must stand at this use of the flow before its owner can be asked about.
    done(db_.DML_MEMBER_FROM_MEMBER(set + ",DFINSTS"));
    const std::string type = valueOf(db_.DML_GET_OWNER_TYPE(set));
    json_.key(key);
    json_.beginObject();
    if (trimmed(type) == "DFDPROC") {
      text("process", valueOf(db_.DML_GET_ITEM("DDPREF")));
    } else if (trimmed(type) == "DATASTOR") {
      text("store", valueOf(db_.DML_GET_ITEM("DATASREF")));
    } else {
      text("external", valueOf(db_.DML_GET_ITEM("EXNAME")));
    }
    json_.endObject();
  }

  void schema() {
    const auto record = walk_.member<PDSCHEMA>("PDSNAMES");
    json_.beginObject();
    text("name", record.PDSCNAME.view());
    text("code", record.code.view());
    text("created", record.created.view());
    list("areas", "PDARES,PDSNAMES", &ResultWriter::area);
    list("records", "PDRECS,PDSNAMES", &ResultWriter::recordType);
    list("sets", "PDSETS,PDSNAMES", &ResultWriter::set);
    json_.endObject();
  }

  void area() {
    json_.beginObject();
    text("name", walk_.member<PDFLAREA>("PDARES").PDFNAME.view());
    settings("PDARES");
    items("records", "PDRNAME", "PDAREC,PDARES");
    items("sets", "PDSNAME", "PDASET,PDARES");
    json_.endObject();
  }

  void recordType() {
    const auto record = walk_.member<PDRECTAB>("PDRECS");
    json_.beginObject();
    text("name", record.PDRNAME.view());
    text("kind", record.kind.view());
    flag("operational_master", record.operationalMaster == YES);
    settings("PDRECS");
    description("PDRECS");
    list("elements", "PDGROUPS,PDRECS", &ResultWriter::element);
    json_.endObject();
  }

  void element() {
    json_.beginObject();
    text("name", walk_.member<PDGROUP>("PDGROUPS").PDGNAME.view());
    settings("PDGROUPS");
    description("PDGROUPS");
    json_.endObject();
  }

  void set() {
    const auto record = walk_.member<PDSETIDX>("PDSETS");
    json_.beginObject();
    text("name", record.PDSNAME.view());
    text("kind", record.kind.view());
    text("owner", walk_.ownerItem("PDRNAME", "PDRFROM,PDSETS"));
    text("member", walk_.ownerItem("PDRNAME", "PDRTO,PDSETS"));
    settings("PDSETS");
    list("keys", "PDSK,PDSETS", &ResultWriter::keyElement);
    description("PDSETS");
    json_.endObject();
  }

  void keyElement() { json_.text(walk_.ownerItem("PDGNAME", "PDGK,PDSK")); }

  void remembered() {
    const auto record = walk_.member<SYSPARAM>("V0300");
    json_.beginObject();
    text("key", record.SYSKEY.view());
    text("value", record.SYSVAL.view());
    json_.endObject();
  }

  // A one-letter code, "" when it is blank.
  static std::string letter(char code) { return std::string(trimmed({&code, 1})); }

  // The keys of this object are data: a setting with keyword K and value V becomes "K": "V", in
  // the order of the walk. `objects` is the set whose current member has the settings.
  void settings(const std::string& objects) {
    json_.key("settings");
    json_.beginObject();
    walk_.forEach("PDEXTENS," + objects, [&] {
      const auto setting = walk_.member<PDEXTEN>("PDEXTENS");
      text(setting.keyword.str(), setting.PDXVALUE.view());
    });
    json_.endObject();
  }

  void description(const std::string& objects) {
    // Records, elements and sets all keep their lines in DESCRIPS; the set after the comma, as in
    // "DESCRIPS,PDRECS", tells whose lines are meant.
    items("description", "DESCTEXT", "DESCRIPS," + objects);
  }

  Database& db_;
  Navigator walk_;
  JsonWriter& json_;
};

}  // namespace

void exportRepository(Database& database, std::ostream& out) {
  try {
    JsonWriter json(out);
    json.beginObject();
    {
      // The inner block ends the model's life before the remaining lists are walked, so that its
      // memory is free again by then.
      Model model = readModel(database);
      KeyWriter keys(json);
      describe(keys, model);
    }
    // The outermost object is still open, so these lists become further members of it, after those
    // of the model.
    ResultWriter(database, json).write();
    json.endObject();
    out << '\n';
  } catch (const std::bad_alloc&) {
    // Text already sent to the stream cannot be taken back, which is why the message calls it
    // incomplete.
    throw ExchangeError("the memory ran out during the export; what it wrote is incomplete");
  }
}

}  // namespace talmerion::exchange
