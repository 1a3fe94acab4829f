#pragma once

// Logical data structures: diagrams, their entities and relationships, and the items of an entity.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "schema/reference.h"
#include "schema/values.h"

namespace talmerion {

// A number of occurrences, kept as it was typed; empty when it is not known.
using Volume = CountedString<9>;

inline constexpr int MAX_VOLUME_LENGTH = 8;

// Whether a volume field would take the text: digits, and for an average also ".".
bool isVolume(std::string_view text);
bool isAverageVolume(std::string_view text);

// Neighbouring items of an entity form a composite-key group, marked by one character.
inline constexpr char NO_GROUP = ' ';
inline constexpr char FIRST_GROUP = '1';
inline constexpr char LAST_GROUP = '9';

constexpr bool isGroup(char group) { return group >= FIRST_GROUP && group <= LAST_GROUP; }

// The bit of ENEDCOMP that says a group is in use; 0 for any other character.
constexpr std::uint16_t groupBit(char group) {
  return isGroup(group) ? static_cast<std::uint16_t>(1U << (group - FIRST_GROUP)) : 0;
}

// The lowest group whose bit is not set; NO_GROUP when all nine are in use.
constexpr char lowestFreeGroup(std::uint16_t used) {
  for (char group = FIRST_GROUP; group <= LAST_GROUP; ++group)
    if ((used & groupBit(group)) == 0) return group;
  return NO_GROUP;
}

struct LDSDIAG {
  Name LDNAME;
  DateText LDSAMEND;  // the last change to anything on the diagram
};
static_assert(sizeof(LDSDIAG) == 42);

struct ENTITY {
  Reference ENREF;
  Name ENNAME;
  std::int16_t ENLENGTH = 0;
  CountedString<17> ENVOLPER;  // the period that the next three volumes are counted over
  Volume ENINS;
  Volume ENAMEND;
  Volume ENDELETE;
  Volume ENRECS;
  DateText ENDATE;
  std::uint16_t ENEDCOMP = 0;  // the groupBit of every group in use
  std::array<char, 4> spare{};
  alignas(2) char ENOPMAS = NO;     // an operational master: an access path, not a record
  alignas(2) char entryPoint = NO;  // reached directly by its key
};
static_assert(sizeof(ENTITY) == 118 && offsetof(ENTITY, ENNAME) == 6 &&
              offsetof(ENTITY, ENLENGTH) == 38 && offsetof(ENTITY, ENVOLPER) == 40 &&
              offsetof(ENTITY, ENINS) == 58 && offsetof(ENTITY, ENAMEND) == 68 &&
              offsetof(ENTITY, ENDELETE) == 78 && offsetof(ENTITY, ENRECS) == 88 &&
              offsetof(ENTITY, ENDATE) == 98 && offsetof(ENTITY, ENEDCOMP) == 108 &&
              offsetof(ENTITY, ENOPMAS) == 114 && offsetof(ENTITY, entryPoint) == 116);

// A relationship between its owner in RELFROM, the master, and its owner in RELTO, the detail.
// The volumes count details per master.
struct RELSHIP {
  Reference REREF;
  Name RENAME;
  Volume minimum;
  Volume maximum;
  Volume average;
  TextLine comment;
  CountedString<17> role;
  std::array<char, 4> spare{};
  alignas(2) char optional = NO;
  alignas(2) char RESINGLE = NO;  // one-to-one
};
static_assert(sizeof(RELSHIP) == 160 && offsetof(RELSHIP, RENAME) == 6 &&
              offsetof(RELSHIP, minimum) == 38 && offsetof(RELSHIP, maximum) == 48 &&
              offsetof(RELSHIP, average) == 58 && offsetof(RELSHIP, comment) == 68 &&
              offsetof(RELSHIP, role) == 134 && offsetof(RELSHIP, optional) == 156 &&
              offsetof(RELSHIP, RESINGLE) == 158);

// An item of an entity: the link from its owner in EDIORDER to the name that owns it in EDISYN.
struct EDIXR {
  TextLine comment;
  CountedString<27> EDROLE;
  Reference EDREF;           // the sequence number, unique within the entity
  std::int16_t EDWORK1 = 0;  // scratch space of the schema generator
  alignas(2) char EDKEY = NO;
  alignas(2) char EDCOMP = NO_GROUP;
  alignas(2) char EDOPTNL = NO;
  alignas(2) char reserved = NO;
};
static_assert(sizeof(EDIXR) == 110 && offsetof(EDIXR, EDROLE) == 66 &&
              offsetof(EDIXR, EDREF) == 94 && offsetof(EDIXR, EDWORK1) == 100 &&
              offsetof(EDIXR, EDKEY) == 102 && offsetof(EDIXR, EDCOMP) == 104 &&
              offsetof(EDIXR, EDOPTNL) == 106 && offsetof(EDIXR, reserved) == 108);

// The value of ENEDCOMP for an entity with these items.
std::uint16_t groupsInUse(std::span<const EDIXR> items);

struct ItemFault {
  std::size_t index;
  std::string rule;
};

// The first of an entity's items that breaks a rule: key items lead, and the items of a group stand
// together, number at least two, and are all inside or all outside the key.
std::optional<ItemFault> firstKeyOrGroupFault(std::span<const EDIXR> items);

}  // namespace talmerion
