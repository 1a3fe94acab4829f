/*
 * Describes the whole repository as data: record types with their named items, and the sets that
 * link owners to members. Six functions each describe one area, wholeSchema appends their results
 * in a fixed order, and repositorySchema builds that once and hands out the same object from then
 * on. Items are bound to struct members by pointer, so the compiler catches a member that is gone.
 * Sets refer to record types and keys by plain strings, which the compiler cannot check, so a
 * renamed record or item must be changed in every set that mentions it.
 */
#include "schema/schema.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "schema/dfd.h"
#include "schema/inventory.h"
#include "schema/lds.h"
#include "schema/pds.h"
#include "schema/relations.h"
#include "schema/system.h"

namespace talmerion {

// These specialisations must come before the first item() call that needs them, and must stay
// outside the unnamed namespace below, because they belong to a template of talmerion.
template <>
struct ItemForm<DateText> : ItemFormOf<ItemKind::Characters, DateText::LENGTH> {};
// A flag takes the form of a char, the type of its first member, value. The spare byte gets no
// description of its own.
template <>
struct ItemForm<FieldFlag> : ItemForm<char> {};

namespace {

using enum SetOrder;
using enum Joining;
using Types = std::vector<std::string>;

// The list is empty because a system set has no record type as its owner.
constexpr std::initializer_list<std::string> SYSTEM;  // the owners of a system set
// These types can own both descriptions in DESCRIPS and settings in PDEXTENS, so a type added here
// joins both owner lists.
constexpr std::array SCHEMA_OBJECTS = {"PDRECTAB", "PDFLAREA", "PDSETIDX", "PDGROUP"};

// Each area of the schema declares its record types, and then its sets:
// name, owners, member, order, key, joining.

SchemaDefinition systemArea() {
  // A process is described through its DDPRNAME and not its DFDPROC, so processes that share a
  // name within a DFD set share one description.
  Types described = {"ENTITY", "RELSHIP", "DITEM", "DDPRNAME"};
  described.insert(described.end(), SCHEMA_OBJECTS.begin(), SCHEMA_OBJECTS.end());
  SchemaDefinition area;
  // DESCLINE has a text but no line number. Its place in DESCRIPS is therefore the only record of
  // which line follows which, and the set has to keep the order of entry.
  area.records = {
      record<SYSPARAM>("SYSPARAM",
                       {item("SYSKEY", &SYSPARAM::SYSKEY), item("SYSVAL", &SYSPARAM::SYSVAL)}),
      record<DESCLINE>("DESCLINE", {item("DESCTEXT", &DESCLINE::DESCTEXT)}),
  };
  // clang-format off
  area.sets = {
      {"V0300",    SYSTEM,        "SYSPARAM", Sorted,       {"SYSKEY"},           Automatic},
      {"DESCRIPS", described,     "DESCLINE", Last,         {},                   Manual},
  };
  // clang-format on
  return area;
}

// Entities and relationships are each reached in two ways: by name within their diagram, or by
// reference number across all diagrams. An EDIXR hangs twice from its entity. EDIORDER keeps the
// place chosen when the item was inserted, which no item of the record repeats, while EDINUM sorts
// the same records by EDREF. EDISYN ties each one to a data item name, whose record type
// inventoryArea declares.
SchemaDefinition ldsArea() {
  SchemaDefinition area;
  // The first argument of item() is the name that set keys must use, and it can differ from the
  // C++ member: entryPoint is known as ENTRY_POINT. The spare bytes of ENTITY and RELSHIP have no
  // item.
  area.records = {
      record<LDSDIAG>("LDSDIAG",
                      {item("LDNAME", &LDSDIAG::LDNAME), item("LDSAMEND", &LDSDIAG::LDSAMEND)}),
      record<ENTITY>("ENTITY",
                     {item("ENREF", &ENTITY::ENREF), item("ENNAME", &ENTITY::ENNAME),
                      item("ENLENGTH", &ENTITY::ENLENGTH), item("ENVOLPER", &ENTITY::ENVOLPER),
                      item("ENINS", &ENTITY::ENINS), item("ENAMEND", &ENTITY::ENAMEND),
                      item("ENDELETE", &ENTITY::ENDELETE), item("ENRECS", &ENTITY::ENRECS),
                      item("ENDATE", &ENTITY::ENDATE), item("ENEDCOMP", &ENTITY::ENEDCOMP),
                      item("ENOPMAS", &ENTITY::ENOPMAS), item("ENTRY_POINT", &ENTITY::entryPoint)}),
      record<RELSHIP>("RELSHIP",
                      {item("REREF", &RELSHIP::REREF), item("RENAME", &RELSHIP::RENAME),
                       item("MINIMUM", &RELSHIP::minimum), item("MAXIMUM", &RELSHIP::maximum),
                       item("AVERAGE", &RELSHIP::average), item("COMMENT", &RELSHIP::comment),
                       item("ROLE", &RELSHIP::role), item("OPTIONAL", &RELSHIP::optional),
                       item("RESINGLE", &RELSHIP::RESINGLE)}),
      record<EDIXR>("EDIXR",
                    {item("COMMENT", &EDIXR::comment), item("EDROLE", &EDIXR::EDROLE),
                     item("EDREF", &EDIXR::EDREF), item("EDWORK1", &EDIXR::EDWORK1),
                     item("EDKEY", &EDIXR::EDKEY), item("EDCOMP", &EDIXR::EDCOMP),
                     item("EDOPTNL", &EDIXR::EDOPTNL), item("RESERVED", &EDIXR::reserved)}),
  };
  // clang-format off
  area.sets = {
      {"LDSDIAGS", SYSTEM,        "LDSDIAG",  Sorted,       {"LDNAME"},           Automatic},
      {"ENTITIES", {"LDSDIAG"},   "ENTITY",   Sorted,       {"ENNAME"},           Automatic},
      {"ENTREFS",  SYSTEM,        "ENTITY",   Sorted,       {"ENREF"},            Automatic},
      {"RELNAMES", {"LDSDIAG"},   "RELSHIP",  Sorted,       {"RENAME"},           Automatic},
      {"RELREFS",  SYSTEM,        "RELSHIP",  Sorted,       {"REREF"},            Automatic},
      {"RELFROM",  {"ENTITY"},    "RELSHIP",  Last,         {},                   Automatic},
      {"RELTO",    {"ENTITY"},    "RELSHIP",  Last,         {},                   Automatic},
      {"EDIORDER", {"ENTITY"},    "EDIXR",    AfterCurrent, {},                   Automatic},
      {"EDINUM",   {"ENTITY"},    "EDIXR",    Sorted,       {"EDREF"},            Automatic},
      {"EDISYN",   {"DSYNONYM"},  "EDIXR",    Last,         {},                   Automatic},
  };
  // clang-format on
  return area;
}

// A DITEM holds no name, so finding one by name takes two steps: look up the DSYNONYM in DSNAMES,
// then go to its owner in DSLINKS. DSNAMES is a system set, so names are looked up across the
// whole repository and not per diagram. In ACDITEMS a DSYNONYM is both owner and member, which
// lets one name stand under several others.
SchemaDefinition inventoryArea() {
  SchemaDefinition area;
  area.records = {
      record<DITEM>("DITEM",
                    {item("DIAMEND", &DITEM::DIAMEND), item("DIREF", &DITEM::DIREF),
                     item("DILENGTH", &DITEM::DILENGTH), item("DIFORMAT", &DITEM::DIFORMAT),
                     item("PICTURE", &DITEM::picture), item("TEXT1", &DITEM::text1),
                     item("TEXT2", &DITEM::text2), item("JUSTIFICATION", &DITEM::justification),
                     item("ROUNDING", &DITEM::rounding), item("PACKING", &DITEM::packing),
                     item("SIGN", &DITEM::sign)}),
      record<DSYNONYM>("DSYNONYM", {item("DSNAME", &DSYNONYM::DSNAME)}),
  };
  // clang-format off
  area.sets = {
      {"DIREFS",   SYSTEM,        "DITEM",    Sorted,       {"DIREF"},            Automatic},
      {"DSNAMES",  SYSTEM,        "DSYNONYM", Sorted,       {"DSNAME"},           Automatic},
      {"DSLINKS",  {"DITEM"},     "DSYNONYM", Last,         {},                   Manual},
      {"ACDITEMS", {"DSYNONYM"},  "DSYNONYM", Last,         {},                   ManyOwners},
  };
  // clang-format on
  return area;
}

// A flow is split into an IOFLOW, which has the name and reference, and a FLOWINST for each
// appearance. For a flow from store D1 to process 1.2, the FLOWINST has the IOFLOW as its owner in
// DFINSTS, the DATASTOR in FLOWFROM and the DFDPROC in FLOWTO. Data stores are sorted twice within
// a DFD set, by DATASREF and by DASNAME.
SchemaDefinition dfdArea() {
  // Both ends of a flow accept the same three owner types, so the sets themselves do not stop a
  // flow from running between two stores or two externals.
  const Types flowEnds = {"DFDPROC", "DATASTOR", "EXSOURCE"};
  SchemaDefinition area;
  // Association is registered three times. The three record types share a layout and are told
  // apart by their registered names alone, so the struct by itself does not identify the type.
  area.records = {
      record<DFDSET>("DFDSET",
                     {item("DFDNAME", &DFDSET::DFDNAME), item("NOTE", &DFDSET::note),
                      item("CREATED", &DFDSET::created), item("OPTION2", &DFDSET::option2),
                      item("OPTION1", &DFDSET::option1)}),
      record<DDPRNAME>("DDPRNAME", {item("DFDPNAME", &DDPRNAME::DFDPNAME)}),
      record<DFDPROC>("DFDPROC", {item("DDPREF", &DFDPROC::DDPREF), item("LEVEL", &DFDPROC::level),
                                  item("TEXT", &DFDPROC::text)}),
      record<DATASTOR>("DATASTOR",
                       {item("DATASREF", &DATASTOR::DATASREF), item("DASNAME", &DATASTOR::DASNAME),
                        item("KIND", &DATASTOR::kind)}),
      record<EXSOURCE>("EXSOURCE",
                       {item("EXNAME", &EXSOURCE::EXNAME), item("TEXT", &EXSOURCE::text)}),
      record<IOFLOW>("IOFLOW", {item("IOREF", &IOFLOW::IOREF), item("NAME", &IOFLOW::name),
                                item("TEXT", &IOFLOW::text), item("KIND", &IOFLOW::kind)}),
      record<FLOWINST>("FLOWINST", {item("RESERVED", &FLOWINST::reserved)}),
      record<Association>("EVASSOC", {item("NAME", &Association::name)}),
      record<Association>("FNASSOC", {item("NAME", &Association::name)}),
      record<Association>("ENASSOC", {item("NAME", &Association::name)}),
  };
  // clang-format off
  area.sets = {
      {"DFDSETS",  SYSTEM,        "DFDSET",   Sorted,       {"DFDNAME"},          Automatic},
      {"DDPNAMES", {"DFDSET"},    "DDPRNAME", Sorted,       {"DFDPNAME"},         Automatic},
      {"DFDPROCS", {"DFDSET"},    "DFDPROC",  Sorted,       {"DDPREF"},           Automatic},
      {"DFDNPR",   {"DDPRNAME"},  "DFDPROC",  Last,         {},                   Manual},
      {"DSTORES",  {"DFDSET"},    "DATASTOR", Sorted,       {"DATASREF"},         Automatic},
      {"DASNAMES", {"DFDSET"},    "DATASTOR", Sorted,       {"DASNAME"},          Automatic},
      {"SOURCES",  SYSTEM,        "EXSOURCE", Sorted,       {"EXNAME"},           Automatic},
      {"FLOWS",    {"DFDSET"},    "IOFLOW",   Sorted,       {"NAME"},             Automatic},
      {"FLOWREFS", SYSTEM,        "IOFLOW",   Sorted,       {"IOREF"},            Automatic},
      {"DFINSTS",  {"IOFLOW"},    "FLOWINST", First,        {},                   Automatic},
      {"FLOWON",   {"DFDPROC"},   "FLOWINST", Last,         {},                   Automatic},
      {"FLOWFROM", flowEnds,      "FLOWINST", Last,         {},                   Automatic},
      {"FLOWTO",   flowEnds,      "FLOWINST", Last,         {},                   Automatic},
      {"PREVENTS", {"DFDPROC"},   "EVASSOC",  Last,         {},                   Manual},
      {"DFNXREF",  {"DFDPROC"},   "FNASSOC",  Last,         {},                   Manual},
      {"DSENXRF",  {"DATASTOR"},  "ENASSOC",  Last,         {},                   Manual},
  };
  // clang-format on
  return area;
}

// A PDKUSAGE links one set, through PDSK, to one element, through PDGK. A set with a key of two
// elements therefore needs two such records, and an element can serve as a key of several sets in
// the same way. Elements hang from their record type twice, in PDGROUPS by chosen place and in
// PDGNAMES by name, and reach the schema only through that record type.
SchemaDefinition pdsArea() {
  const Types schemaObjects(SCHEMA_OBJECTS.begin(), SCHEMA_OBJECTS.end());
  SchemaDefinition area;
  // The members reserved1 and reserved2 take up room in the structs but have no item here.
  // PDKUSAGE does list its reserved member, the only one it has.
  area.records = {
      record<PDSCHEMA>("PDSCHEMA",
                       {item("PDSCNAME", &PDSCHEMA::PDSCNAME), item("CODE", &PDSCHEMA::code),
                        item("CREATED", &PDSCHEMA::created)}),
      record<PDRECTAB>("PDRECTAB",
                       {item("PDRREF", &PDRECTAB::PDRREF), item("PDRNAME", &PDRECTAB::PDRNAME),
                        item("OPERATIONAL_MASTER", &PDRECTAB::operationalMaster),
                        item("KIND", &PDRECTAB::kind)}),
      record<PDFLAREA>("PDFLAREA",
                       {item("PDFREF", &PDFLAREA::PDFREF), item("PDFNAME", &PDFLAREA::PDFNAME),
                        item("KIND", &PDFLAREA::kind)}),
      record<PDSETIDX>("PDSETIDX",
                       {item("PDSREF", &PDSETIDX::PDSREF), item("PDSNAME", &PDSETIDX::PDSNAME),
                        item("KIND", &PDSETIDX::kind)}),
      record<PDGROUP>("PDGROUP",
                      {item("PDGREF", &PDGROUP::PDGREF), item("PDGNAME", &PDGROUP::PDGNAME),
                       item("KIND", &PDGROUP::kind)}),
      record<PDEXTEN>("PDEXTEN",
                      {item("KEYWORD", &PDEXTEN::keyword), item("PDXVALUE", &PDEXTEN::PDXVALUE)}),
      record<PDKUSAGE>("PDKUSAGE", {item("RESERVED", &PDKUSAGE::reserved)}),
  };
  // clang-format off
  area.sets = {
      {"PDSNAMES", SYSTEM,        "PDSCHEMA", Sorted,       {"PDSCNAME"},         Automatic},
      {"PDRECS",   {"PDSCHEMA"},  "PDRECTAB", Sorted,       {"PDRNAME"},          Automatic},
      {"PDSETS",   {"PDSCHEMA"},  "PDSETIDX", Sorted,       {"PDSNAME"},          Automatic},
      {"PDARES",   {"PDSCHEMA"},  "PDFLAREA", Sorted,       {"PDFNAME"},          Manual},
      {"PDRREFS",  SYSTEM,        "PDRECTAB", Sorted,       {"PDRREF"},           Automatic},
      {"PDSREFS",  SYSTEM,        "PDSETIDX", Sorted,       {"PDSREF"},           Automatic},
      {"PDFREFS",  SYSTEM,        "PDFLAREA", Sorted,       {"PDFREF"},           Automatic},
      {"PDGREFS",  SYSTEM,        "PDGROUP",  Sorted,       {"PDGREF"},           Automatic},
      {"PDGROUPS", {"PDRECTAB"},  "PDGROUP",  AfterCurrent, {},                   Automatic},
      {"PDGNAMES", {"PDRECTAB"},  "PDGROUP",  Sorted,       {"PDGNAME"},          Automatic},
      {"PDRFROM",  {"PDRECTAB"},  "PDSETIDX", Last,         {},                   Manual},
      {"PDRTO",    {"PDRECTAB"},  "PDSETIDX", Last,         {},                   Manual},
      {"PDAREC",   {"PDFLAREA"},  "PDRECTAB", Last,         {},                   Manual},
      {"PDASET",   {"PDFLAREA"},  "PDSETIDX", Last,         {},                   Manual},
      {"PDEXTENS", schemaObjects, "PDEXTEN",  Sorted,       {"KEYWORD"},          Automatic},
      {"PDSK",     {"PDSETIDX"},  "PDKUSAGE", Last,         {},                   Automatic},
      {"PDGK",     {"PDGROUP"},   "PDKUSAGE", Last,         {},                   Automatic},
  };
  // clang-format on
  return area;
}

// RLNTYPE sorts on RLNSET before RLNAME, which keeps raw and optimised relations in separate runs,
// each in name order; with the keys swapped the two would be mixed. RAWSYN and RLNSYN have the
// same shape, and usageSetOf picks between them by RLNSET, so these names must match the strings
// it returns. RFEORDER has no key because the order of its members is the order of the field list:
// 45 fields need two RFE records, such as one of 30 and one of 15.
SchemaDefinition relationsArea() {
  SchemaDefinition area;
  // Each RFE item after RFITEMS stands for a whole array, and the four flag arrays rely on the
  // ItemForm of FieldFlag above.
  area.records = {
      record<RELATION>(
          "RELATION", {item("RLNSET", &RELATION::RLNSET), item("RLNAME", &RELATION::RLNAME),
                       item("RLREF", &RELATION::RLREF), item("RLSTATE", &RELATION::RLSTATE),
                       item("RLNORMLV", &RELATION::RLNORMLV), item("RLKEYCNT", &RELATION::RLKEYCNT),
                       item("RLFLDCNT", &RELATION::RLFLDCNT)}),
      record<RFE>("RFE", {item("RFITEMS", &RFE::RFITEMS), item("REFERENCE", &RFE::references),
                          item("NAME", &RFE::names), item("NUMBER", &RFE::numbers),
                          item("KEY_FLAG", &RFE::keyFlags), item("GROUP", &RFE::groups),
                          item("OPTIONAL", &RFE::optionalFlags), item("MARK", &RFE::marks)}),
  };
  // clang-format off
  area.sets = {
      {"RLNTYPE",  SYSTEM,        "RELATION", Sorted,       {"RLNSET", "RLNAME"}, Automatic},
      {"RLNREFS",  SYSTEM,        "RELATION", Sorted,       {"RLREF"},            Automatic},
      {"RLNFROM",  {"RELATION"},  "RELATION", Last,         {},                   ManyOwners},
      {"RLNTO",    {"RELATION"},  "RELATION", Last,         {},                   ManyOwners},
      {"RAWSYN",   {"DSYNONYM"},  "RELATION", Last,         {},                   ManyOwners},
      {"RLNSYN",   {"DSYNONYM"},  "RELATION", Last,         {},                   ManyOwners},
      {"RFEORDER", {"RELATION"},  "RFE",      AfterCurrent, {},                   Automatic},
  };
  // clang-format on
  return area;
}

// A record's id holds the place of its type in this order, so a new order needs a new version.
SchemaDefinition wholeSchema() {
  // Places shift when a type is inserted as well as when types are swapped. Counted from zero,
  // SYSPARAM, DESCLINE, LDSDIAG and ENTITY have places 0 to 3, so a third type in systemArea would
  // move ENTITY to 4 and all later types with it. A type added at the end of relationsArea moves
  // none.
  SchemaDefinition schema = {.version = 1};
  // The areas live in the braced list until the loop ends. Its elements are const, so their
  // contents are copied out and cannot be moved.
  for (const SchemaDefinition& area :
       {systemArea(), ldsArea(), inventoryArea(), dfdArea(), pdsArea(), relationsArea()}) {
    std::ranges::copy(area.records, std::back_inserter(schema.records));
    // A set may name a type whose area comes later, as EDISYN does with DSYNONYM, since names are
    // only strings at this point.
    std::ranges::copy(area.sets, std::back_inserter(schema.sets));
  }
  return schema;
}

}  // namespace

const SchemaDefinition& repositorySchema() {
  // Built on the first call and not at program start; threads that arrive meanwhile wait for it to
  // finish. If building throws, the next call tries again. Callers may keep the reference, as the
  // object lasts until the program ends.
  static const SchemaDefinition schema = wholeSchema();
  return schema;
}

}  // namespace talmerion
