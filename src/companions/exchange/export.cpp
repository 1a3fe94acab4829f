#include <nlohmann/json.hpp>
#include <ostream>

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

// Writes every key of one object of the model.
class KeyWriter {
 public:
  static Json toJson(auto& object) {
    KeyWriter keys;
    describe(keys, object);
    return std::move(keys.json_);
  }

  void text(const char* key, std::string_view value) { json_[key] = value; }
  void capitals(const char* key, std::string_view value, int = 0) { text(key, value); }
  void name(const char* key, std::string_view value) { text(key, value); }
  void ownName(const char* key, std::string_view value) { text(key, value); }
  void volume(const char* key, std::string_view value) { text(key, value); }
  void average(const char* key, std::string_view value) { text(key, value); }
  void choice(const char* key, char value, std::string_view) { text(key, trimmed({&value, 1})); }
  void flag(const char* key, char value) { json_[key] = value == YES; }
  void number(const char* key, int value) { json_[key] = value; }
  void group(const char* key, char value) { number(key, isGroup(value) ? value - '0' : 0); }
  void addition(const char* key, const Reference& value) { number(key, referenceNumber(value)); }
  void addition(const char* key, const DateText& value) { text(key, trimmed(value)); }

  void lines(const char* key, const auto& values) {
    Json& list = json_[key] = Json::array();
    for (const auto& value : values) list.push_back(value.view());
  }
  void names(const char* key, const std::vector<Name>& values) { lines(key, values); }
  void ownNames(const char* key, const std::vector<Name>& values) { lines(key, values); }

  void objects(const char* key, auto& values) {
    Json& list = json_[key] = Json::array();
    for (auto& value : values) list.push_back(toJson(value));
  }

 private:
  Json json_;
};

// The lists that only an export has. Each routine writes the current member of a set.
class ResultWriter {
 public:
  explicit ResultWriter(Database& database) : db_(database), walk_(database) {}

  Json dfdSets() { return list("DFDSETS", &ResultWriter::dfdSet); }
  Json externals() { return list("SOURCES", &ResultWriter::external); }
  Json schemas() { return list("PDSNAMES", &ResultWriter::schema); }
  Json defaults() { return list("V0300", &ResultWriter::remembered); }

 private:
  Json list(std::string_view sets, Json (ResultWriter::*write)()) {
    Json::array_t members = walk_.collect(sets, [&] { return (this->*write)(); });
    return members;
  }

  Json dfdSet() {
    const auto set = walk_.member<DFDSET>("DFDSETS");
    return {{"name", set.DFDNAME.view()},
            {"temporary", set.DFDNAME.view() == TEMPORARY_DFD_SET},
            {"note", set.note.view()},
            {"options", std::string{set.option1, set.option2}},
            {"created", set.created.view()},
            {"processes", list("DFDPROCS,DFDSETS", &ResultWriter::process)},
            {"stores", list("DSTORES,DFDSETS", &ResultWriter::store)},
            {"flows", list("FLOWS,DFDSETS", &ResultWriter::flow)}};
  }

  Json process() {
    const auto record = walk_.member<DFDPROC>("DFDPROCS");
    return {{"number", record.DDPREF.view()},
            {"name", walk_.ownerItem("DFDPNAME", "DFDNPR,DFDPROCS")},
            {"text", record.text.view()}};
  }

  Json store() {
    const auto record = walk_.member<DATASTOR>("DSTORES");
    return {{"number", record.DATASREF.view()},
            {"name", record.DASNAME.view()},
            {"kind", letter(record.kind)}};
  }

  Json external() {
    const auto record = walk_.member<EXSOURCE>("SOURCES");
    return {{"name", record.EXNAME.view()}, {"text", record.text.view()}};
  }

  Json flow() {
    const auto record = walk_.member<IOFLOW>("FLOWS");
    return {{"ref", referenceNumber(record.IOREF)},
            {"name", record.name.view()},
            {"text", record.text.view()},
            {"kind", letter(record.kind)},
            {"uses", list("DFINSTS,FLOWS", &ResultWriter::flowUse)}};
  }

  Json flowUse() {
    return {{"on", walk_.ownerItem("DDPREF", "FLOWON,DFINSTS")},
            {"from", flowEnd("FLOWFROM")},
            {"to", flowEnd("FLOWTO")}};
  }

  Json flowEnd(const std::string& set) {
    done(db_.DML_MEMBER_FROM_MEMBER(set + ",DFINSTS"));
    const std::string type = valueOf(db_.DML_GET_OWNER_TYPE(set));
    if (trimmed(type) == "DFDPROC") return {{"process", valueOf(db_.DML_GET_ITEM("DDPREF"))}};
    if (trimmed(type) == "DATASTOR") return {{"store", valueOf(db_.DML_GET_ITEM("DATASREF"))}};
    return {{"external", valueOf(db_.DML_GET_ITEM("EXNAME"))}};
  }

  Json schema() {
    const auto record = walk_.member<PDSCHEMA>("PDSNAMES");
    return {{"name", record.PDSCNAME.view()},
            {"code", record.code.view()},
            {"created", record.created.view()},
            {"areas", list("PDARES,PDSNAMES", &ResultWriter::area)},
            {"records", list("PDRECS,PDSNAMES", &ResultWriter::recordType)},
            {"sets", list("PDSETS,PDSNAMES", &ResultWriter::set)}};
  }

  Json area() {
    return {{"name", walk_.member<PDFLAREA>("PDARES").PDFNAME.view()},
            {"settings", settings("PDARES")},
            {"records", walk_.items("PDRNAME", "PDAREC,PDARES")},
            {"sets", walk_.items("PDSNAME", "PDASET,PDARES")}};
  }

  Json recordType() {
    const auto record = walk_.member<PDRECTAB>("PDRECS");
    return {{"name", record.PDRNAME.view()},
            {"kind", record.kind.view()},
            {"operational_master", record.operationalMaster == YES},
            {"settings", settings("PDRECS")},
            {"description", description("PDRECS")},
            {"elements", list("PDGROUPS,PDRECS", &ResultWriter::element)}};
  }

  Json element() {
    return {{"name", walk_.member<PDGROUP>("PDGROUPS").PDGNAME.view()},
            {"settings", settings("PDGROUPS")},
            {"description", description("PDGROUPS")}};
  }

  Json set() {
    const auto record = walk_.member<PDSETIDX>("PDSETS");
    return {{"name", record.PDSNAME.view()},
            {"kind", record.kind.view()},
            {"owner", walk_.ownerItem("PDRNAME", "PDRFROM,PDSETS")},
            {"member", walk_.ownerItem("PDRNAME", "PDRTO,PDSETS")},
            {"settings", settings("PDSETS")},
            {"keys", list("PDSK,PDSETS", &ResultWriter::keyElement)},
            {"description", description("PDSETS")}};
  }

  Json keyElement() { return walk_.ownerItem("PDGNAME", "PDGK,PDSK"); }

  Json remembered() {
    const auto record = walk_.member<SYSPARAM>("V0300");
    return {{"key", record.SYSKEY.view()}, {"value", record.SYSVAL.view()}};
  }

  // A one-letter code, "" when it is blank.
  static std::string letter(char code) { return std::string(trimmed({&code, 1})); }

  Json settings(const std::string& objects) {
    Json values = Json::object();
    walk_.forEach("PDEXTENS," + objects, [&] {
      const auto setting = walk_.member<PDEXTEN>("PDEXTENS");
      values[setting.keyword.str()] = setting.PDXVALUE.view();
    });
    return values;
  }

  Json description(const std::string& objects) {
    return walk_.items("DESCTEXT", "DESCRIPS," + objects);
  }

  Database& db_;
  Navigator walk_;
};

}  // namespace

void exportRepository(Database& database, std::ostream& out) {
  Model model = readModel(database);
  Json document = KeyWriter::toJson(model);
  ResultWriter results(database);
  document["dfd_sets"] = results.dfdSets();
  document["externals"] = results.externals();
  document["schemas"] = results.schemas();
  document["defaults"] = results.defaults();

  // Names that come from picture files may hold any byte, and JSON must be UTF-8.
  constexpr int INDENT = 2;
  out << document.dump(INDENT, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace talmerion::exchange
